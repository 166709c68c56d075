#pragma once

#include "platform/Stage.h"
#include "tablet/android/bundles/models/BundlesViewInitPropModel.h"
#include "tablet/android/bundles/views/BundlesViewTermsAndConditionView.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/AbstractPageView.h"
#include "tablet/android/page/BottomNav.h"

#include <functional>
#include <memory>

class BundlesViewModel;

/// The full-screen bundles-and-offers overlay: one sub-view at a time (offers grid,
/// channel overview, custom TV, address check), chosen in a bottom navigation; the terms
/// panel along the bottom; its own back button, which asks the host to close the overlay;
/// and the global legal line. It builds its own frame: the page frame's build does not run.
///
/// Every sub-view change switches pointer input off for half a second; every movement of
/// the terms panel switches it off until the movement ends.
///
/// A sub-view built from pictures is built once they are decoded (its terms document
/// too), a few frames after it was chosen: no frame waits for the decoding, and the
/// sub-view appears whole. Until then currentSubView() is null.
class BundlesView : public AbstractPageView {
    Q_OBJECT
public:
    static constexpr quint32 BACKGROUND = 0xFFFFFF;
    static constexpr double BACK_X = 80;
    static constexpr double BACK_BELOW_NAV = 10;
    static constexpr double LEGAL_RIGHT_OF_BACK = 7;
    static constexpr double LEGAL_BELOW_BACK = 60;
    /// Room between the end of the small print and the terms link.
    static constexpr double LEGAL_LINK_GAP = 20;
    static constexpr double SWITCH_LOCK = 0.5;
    static constexpr double FADE = 0.3;
    static constexpr double NAV_RISE = 40;
    static constexpr double LEGAL_RISE = 80;
    static constexpr double LEGAL_DELAY = 0.2;
    static constexpr double FRAME_FADE_IN = 0.5;
    static constexpr double FRAME_FADE_IN_DELAY = 0.4;
    static inline const QString TAG = QStringLiteral("BundlesView");

    /// Makes the sub-view of the address-check detail ("can_i_get_cirra"): a feature of its
    /// own, which the composition hands in.
    using SubViewMaker = std::function<DisplayObject*()>;

    BundlesView(std::shared_ptr<BundlesViewModel> model, BundlesViewInitPropModel initModel,
                SubViewMaker makeAddressCheck);

    /// Whether "bundles/<rest>" leads somewhere in `section`: nothing further (the first
    /// sub-view), a detail id, "terms", or the channel overview and one letter.
    static bool knowsPath(const BundlesViewModel& section, const QStringList& rest);
    /// Goes where `rest`, a path knowsPath() accepts, leads, as taps would: the sub-view of
    /// a detail id, the first sub-view's terms slid up, a press on the channel overview's
    /// letter. False when the letter has no button.
    bool openPath(const QStringList& rest);

    void animateIn(double delay = 0, std::function<void()> callback = {}) override;
    void animateOut(std::function<void()> callback = {}) override;
    void onBackBtnClick(PointerEvent& event) override;

    double width() const override { return Stage::DEFAULT_WIDTH; }

    /// Shows the sub-view `id` as its bottom-navigation button would; false when the
    /// section has no such detail.
    bool select(const QString& id);
    /// Slides the current sub-view's terms up as its link would, once the document has
    /// loaded.
    void openTerms();
    /// Reports that the inactivity time-out closes the overlay, with the sub-view on screen
    /// as the action and the label key "time_out".
    void trackTimeOut();

    /// The sub-view on screen (null before the first and for a section without details).
    DisplayObject* currentSubView() const { return _current; }
    const std::shared_ptr<ViewDetailsModel>& currentDetail() const { return _currentDetailsModel; }
    BundlesViewTermsAndConditionView* termsPanel() const { return _termsConditions; }
    BottomNav* bottomNav() const { return _bottomNav; }
    BackBtn* backButton() const;
    BundlesMiscLegalLabel* legalMisc() const { return _legalMisc; }

    /// The shopper asks to close the overlay.
    Signal<> removeBundlesViewSig;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void fillBackground();
    void makeTermsPanel();
    void makeBottomNav();
    void makeBackAndLegal();
    void showDetail(const std::shared_ptr<ViewDetailsModel>& detail);
    void addSubView(const ViewDetailsModel& detail, bool first);
    /// What the sub-view of `detail` and its terms document are drawn from.
    static QStringList picturesOf(const ViewDetailsModel& detail);
    /// The sub-view of `detail`'s id and, for those with a terms document, loads it.
    DisplayObject* makeSubView(const ViewDetailsModel& detail, bool first);
    void onTermsToggle();
    void setInput(bool on);

    std::shared_ptr<BundlesViewModel> _bundles;
    BundlesViewInitPropModel _init;
    SubViewMaker _makeAddressCheck;
    ChildPtr<DisplayObject> _container;
    ChildPtr<BundlesViewTermsAndConditionView> _termsConditions;
    ChildPtr<BottomNav> _bottomNav;
    ChildPtr<BundlesMiscLegalLabel> _legalMisc;
    ChildPtr<DisplayObject> _current;
    bool _isFirstTime = true;
    bool _animatedIn = false;
    /// The latest sub-view chosen; one whose pictures come after a later choice is not built.
    quint64 _detailTicket = 0;
};
