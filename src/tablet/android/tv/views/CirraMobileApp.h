#pragma once

#include "tablet/android/tv/views/TvView.h"

/// The mobile-app page: the TV page's frame with the mobile bullet list, the host's
/// drawn phone and the legal line under the back button.
class CirraMobileApp : public TvView {
    Q_OBJECT
public:
    static constexpr double LEGAL_SHIFT = 5;

    using TvView::TvView;

protected:
    QString detailKind() const override;
    AbstractBulletsContainerView* makeBullets(const ViewDetailsModel& detail) const override;
    void placeLegalLabel() override;
};
