#pragma once

#include "tablet/android/page/AbstractPageView.h"

class AbstractBulletsContainerView;
class TvViewInteractiveView;

/// The TV page: for its current detail the TV detail panel, the radio bullets, the
/// separator above the bottom bar, the legal line and the interaction host with one
/// demonstration at a time. Tapping a bullet switches the host to that demonstration;
/// input stays off from the tap until the new demonstration is ready.
///
/// Layering, bottom to top: host, panel, back button, bullets, legal line, separator,
/// details toggle.
class TvView : public AbstractPageView {
    Q_OBJECT
public:
    static constexpr double PANEL_X = 68;
    static constexpr double BULLETS_X = 68;
    static constexpr double BULLETS_Y = 400;
    static constexpr double SEPARATOR_WIDTH = 1192;
    static constexpr quint32 SEPARATOR_COLOR = 0xCCCCCC;
    /// The page's bottom margin of 65 plus 70.
    static constexpr double SEPARATOR_BOTTOM = 135;
    static constexpr double LEGAL_X = 50;
    static constexpr double LEGAL_BOTTOM = 60;
    static constexpr double PANEL_IN_SHIFT = 50;
    static constexpr double PANEL_OUT_SHIFT = 60;
    static constexpr double PANEL_DURATION = 0.4;
    static constexpr double PANEL_IN_DELAY = 0.4;
    static constexpr double BULLETS_IN_DELAY = 0.5;
    static constexpr double BASE_IN_DELAY = 0.3;
    static constexpr double SEPARATOR_IN_DELAY = 0.2;
    static constexpr double SEPARATOR_SHIFT = 100;
    static constexpr double SEPARATOR_DURATION = 0.3;
    static constexpr double OUT_DURATION = 0.2;

    explicit TvView(std::shared_ptr<ViewModel> model);

    void setDetailsTo(const std::shared_ptr<ViewDetailsModel>& detail) override;
    void animateIn(double delay = 0.4, std::function<void()> callback = {}) override;
    /// Fades the page's parts and runs the host's exit and the base exit; `callback` once
    /// all have finished.
    void animateOut(std::function<void()> callback = {}) override;
    void stopAllVideos() override;
    /// Whether the first detail of `section` has a bullet `id` (what `--open` may ask for).
    static bool hasBullet(const ViewModel& section, const QString& id);
    /// Taps the bullet `id` as a shopper would once the demonstration being set up is ready
    /// (at once when it is); a bullet that is not on the page is ignored.
    void selectBulletWhenReady(const QString& id);

    TvViewInteractiveView* host() const;
    DetailsContentContainer* panel() const;
    AbstractBulletsContainerView* bullets() const;
    DisplayObject* separator() const { return _separator; }
    LegalLabel* legal() const;

protected:
    /// The detail id whose bullets this page lists and whose demonstrations it runs.
    virtual QString detailKind() const;
    virtual AbstractBulletsContainerView* makeBullets(const ViewDetailsModel& detail) const;
    virtual void placeLegalLabel();
    /// Asks the host for demonstration `id` and unlocks input once it is ready.
    void setInteractionContentTo(const QString& id);

private:
    void buildDetail();
    void onBulletSelect(const QString& id);
    void onInteractionReady(const QString& id);
    void lockInput(bool locked);

    std::shared_ptr<ViewDetailsModel> _previousDetailsModel;
    QString _pendingBullet;
    bool _interactionReady = false;
    ChildPtr<AbstractBulletsContainerView> _bullets;
    ChildPtr<DisplayObject> _separator;
};
