#pragma once

#include "tablet/android/page/AbstractBulletsContainerView.h"

/// The bullet list of the Wi-Fi gateway demonstration.
class InternetKelvraGatewayBullets : public AbstractBulletsContainerView {
    Q_OBJECT
public:
    using AbstractBulletsContainerView::AbstractBulletsContainerView;
};
