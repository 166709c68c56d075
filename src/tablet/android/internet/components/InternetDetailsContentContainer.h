#pragma once

#include "tablet/android/page/DetailsContentContainer.h"

/// The detail panel of the internet page: the speed tier's branded logo (or the detail's
/// logo) on top, then the header and description; no logo, no text.
class InternetDetailsContentContainer : public DetailsContentContainer {
    Q_OBJECT
public:
    static constexpr double PANEL_Y = 65;

    explicit InternetDetailsContentContainer(std::shared_ptr<ViewDetailsModel> model);

protected:
    void onAddedToStage() override;
    void loadComplete() override;
    void initTitle() override;
};
