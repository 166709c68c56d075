#pragma once

#include "tablet/android/page/AbstractBulletsContainerView.h"

/// The bullet list of the TV page's "tv" detail.
class TVCirraKelvraBullets : public AbstractBulletsContainerView {
    Q_OBJECT
public:
    using AbstractBulletsContainerView::AbstractBulletsContainerView;
};
