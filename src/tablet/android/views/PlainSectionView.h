#pragma once

#include "tablet/android/views/AbstractPageView.h"

class AbstractBulletsContainerView;

/// A section page with the common frame, the current detail's panel and its bullets,
/// and no demonstration: what the home menu opens for a section without a page of its
/// own.
class PlainSectionView : public AbstractPageView {
    Q_OBJECT
public:
    static constexpr double PANEL_X = 50;
    static constexpr double PANEL_Y = 60;
    static constexpr double BULLETS_X = 70;
    static constexpr double BULLETS_Y = 380;
    static constexpr double BULLETS_IN_DELAY = 0.3;

    using AbstractPageView::AbstractPageView;

    void setDetailsTo(const std::shared_ptr<ViewDetailsModel>& detail) override;
    AbstractBulletsContainerView* bullets() const;
    DetailsContentContainer* panel() const;

protected:
private:
    ChildPtr<AbstractBulletsContainerView> _bullets;
};
