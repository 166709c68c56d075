#pragma once

#include "tablet/android/page/AbstractBulletsContainerView.h"

/// The bullet list of the mobile-app page's "mobile_app" detail.
class TVCirraMobileBullets : public AbstractBulletsContainerView {
    Q_OBJECT
public:
    using AbstractBulletsContainerView::AbstractBulletsContainerView;
};
