#pragma once

#include "tablet/android/page/DetailsContentContainer.h"

/// The detail panel of the TV and mobile-app pages: the logo stands for the title.
class TvDetailsContentContainer : public DetailsContentContainer {
    Q_OBJECT
public:
    static constexpr double PANEL_Y = 63;

    using DetailsContentContainer::DetailsContentContainer;

protected:
    void initTitle() override;
    void loadComplete() override;
};
