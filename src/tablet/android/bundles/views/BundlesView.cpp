#include "tablet/android/bundles/views/BundlesView.h"

#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/media/PictureDecoder.h"
#include "tablet/android/bundles/components/TermsAndCondsBtn.h"
#include "tablet/android/bundles/models/BundlesAndOffersModel.h"
#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/bundles/models/BundlesViewModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/bundles/models/CustomTvModel.h"
#include "tablet/android/bundles/views/BundlesOffersGridView.h"
#include "tablet/android/bundles/views/BundlesViewTermsAndConditionView.h"
#include "tablet/android/bundles/views/ChannelsOverviewView.h"
#include "tablet/android/bundles/views/CustomTvView.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/page/BottomNav.h"
#include "tablet/android/shell/TimeOutController.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <algorithm>

namespace {
constexpr double BOTTOM_SPACE = BundlesGridConfigModel::BOTTOM_SPACE;
const QString TERMS = QStringLiteral("terms");
} // namespace

BundlesView::BundlesView(std::shared_ptr<BundlesViewModel> model, BundlesViewInitPropModel initModel,
                         SubViewMaker makeAddressCheck)
    : AbstractPageView(model), _bundles(std::move(model)), _init(initModel),
      _makeAddressCheck(std::move(makeAddressCheck))
{
    Q_ASSERT_X(_makeAddressCheck, "BundlesView", "the address check's maker is missing");
    setObjectName(TAG);
}

bool BundlesView::knowsPath(const BundlesViewModel& section, const QStringList& rest)
{
    const QString segment = rest.value(0);
    const bool known =
        segment.isEmpty() || segment == TERMS ||
        std::ranges::any_of(section.vDetails, [&segment](const auto& d) { return d->id == segment; });
    // Only the channel overview takes one more segment: a letter to jump to.
    const bool letter = rest.size() == 2 && segment == ViewIDs::CHANNEL_OVERVIEW && rest[1].size() == 1;
    return known && (rest.size() <= 1 || letter);
}

bool BundlesView::openPath(const QStringList& rest)
{
    const QString segment = rest.value(0);
    if (segment == TERMS)
        openTerms();
    else if (!segment.isEmpty())
        select(segment);
    if (rest.size() < 2)
        return true;
    auto* overview = qobject_cast<ChannelsOverviewView*>(currentSubView());
    return overview && overview->jumpTo(rest[1]);
}

void BundlesView::onAddedToStage()
{
    // The page frame's own build does not run: the overlay builds its own frame.
    AbstractSprite::onAddedToStage();
    fillBackground();
    _container = addChild(new DisplayObject);
    auto* band = addChild(new DisplayObject);
    band->graphics().beginFill(BACKGROUND);
    band->graphics().drawRect(0, stageHeight() - BOTTOM_SPACE, stageWidth(), BOTTOM_SPACE);
    band->graphics().endFill();
    band->graphicsChanged();
    makeTermsPanel();
    makeBottomNav();
    makeBackAndLegal();
}

void BundlesView::fillBackground()
{
    graphics().beginFill(BACKGROUND);
    graphics().drawRect(0, 0, stageWidth(), stageHeight());
    graphics().endFill();
    graphicsChanged();
}

void BundlesView::makeTermsPanel()
{
    _termsConditions = new BundlesViewTermsAndConditionView(_bundles);
    _termsConditions->setY(stageHeight() - BOTTOM_SPACE);
    _termsConditions->toggle.add([this] { onTermsToggle(); }, this);
    addChild(_termsConditions);
}

void BundlesView::makeBottomNav()
{
    _bottomNav = new BottomNav(_bundles->id, _bundles->vDetails, false);
    _bottomNav->setAlpha(0);
    _bottomNav->setPosition((stageWidth() - BottomNav::NAV_WIDTH) / 2, stageHeight() - BOTTOM_SPACE);
    _bottomNav->toggleSig.add([this](std::shared_ptr<ViewDetailsModel> d) { showDetail(d); }, this);
    addChild(_bottomNav);
    if (_bundles->vDetails.empty())
        Log::write(TAG, QStringLiteral("the bundles section has no details: "
                                       "showing the navigation and back button only"));
    else
        showDetail(_bundles->vDetails.front());
}

void BundlesView::makeBackAndLegal()
{
    backBtn = new BackBtn(ConfigModel::getInstance()->getGlobalModel()->backBtnLabel);
    backBtn->setAlpha(0);
    backBtn->setPosition(BACK_X, _bottomNav->y() + BACK_BELOW_NAV);
    backBtn->click.add([this](PointerEvent& e) { onBackBtnClick(e); }, this);
    addChild(backBtn);
    // The small print wraps before the terms link at the bottom right rather than running
    // under it: the link is as wide as its text, so a long legal line meets it.
    const double legalX = backBtn->x() + LEGAL_RIGHT_OF_BACK;
    const double linkX = stageWidth() - TermsAndCondsBtn(_bundles->termsConditionsTitle).width() -
                         BundlesViewTermsAndConditionView::LINK_RIGHT;
    _legalMisc = new BundlesMiscLegalLabel(
        ConfigModel::getInstance()->getGlobalModel()->legal, LabelStyles::BUNDLES_MISC_LEGAL.size,
        LabelStyles::BUNDLES_MISC_LEGAL.color, linkX - LEGAL_LINK_GAP - legalX);
    _legalMisc->setPosition(legalX, backBtn->y() + LEGAL_BELOW_BACK);
    addChild(_legalMisc);
}

void BundlesView::setInput(bool on)
{
    if (Stage* screen = stage())
        screen->setInputEnabled(on, TAG);
}

void BundlesView::showDetail(const std::shared_ptr<ViewDetailsModel>& detail)
{
    setInput(false);
    _bottomNav->handleButtonToggle(detail->id);
    _currentDetailsModel = detail;
    if (_current)
        _container->removeChild(_current);
    _current = nullptr;
    const bool first = std::exchange(_isFirstTime, false);
    const quint64 ticket = ++_detailTicket;
    PictureDecoder::instance().whenDecoded(picturesOf(*detail), this, [this, ticket, detail, first] {
        if (ticket == _detailTicket && isOnStage())
            addSubView(*detail, first);
    });
    Tween::delayedCall(
        SWITCH_LOCK, [this] { setInput(true); }, this);
}

void BundlesView::addSubView(const ViewDetailsModel& detail, bool first)
{
    _current = makeSubView(detail, first);
    _container->addChild(_current);
    // The first sub-view fades in with the overlay, also when it comes after the entrance
    // began.
    if (first && _animatedIn)
        Tween::to(_current, FADE, TweenVars().alpha(1));
}

QStringList BundlesView::picturesOf(const ViewDetailsModel& detail)
{
    if (const auto* offers = dynamic_cast<const BundlesAndOffersModel*>(&detail))
        return BundlesOffersGridView::picturesOf(*offers) << offers->legalSrc;
    if (const auto* custom = dynamic_cast<const CustomTvModel*>(&detail))
        return CustomTvView::picturesOf(*custom) << custom->legalSrc;
    // The channel overview draws no pictures; its terms document is hidden until the panel
    // slides up and comes when it is decoded.
    return {};
}

DisplayObject* BundlesView::makeSubView(const ViewDetailsModel& detail, bool first)
{
    DisplayObject* view = nullptr;
    QString legal;
    bool scrollable = false;
    if (const auto* offers = dynamic_cast<const BundlesAndOffersModel*>(&detail)) {
        view =
            new BundlesOffersGridView(std::static_pointer_cast<BundlesAndOffersModel>(_currentDetailsModel));
        legal = offers->legalSrc;
        scrollable = offers->legalScrollable;
    } else if (const auto* channels = dynamic_cast<const ChannelOverviewModel*>(&detail)) {
        view = new ChannelsOverviewView(std::static_pointer_cast<ChannelOverviewModel>(_currentDetailsModel));
        legal = channels->legalSrc;
        scrollable = channels->legalScrollable;
    } else if (const auto* custom = dynamic_cast<const CustomTvModel*>(&detail)) {
        view = new CustomTvView(std::static_pointer_cast<CustomTvModel>(_currentDetailsModel));
        legal = custom->legalSrc;
        scrollable = custom->legalScrollable;
    } else if (dynamic_cast<const CanIGetCirraModel*>(&detail)) {
        // The address check is a page of its own: fully opaque from the start, and the terms
        // panel keeps the document it had.
        return _makeAddressCheck();
    } else {
        return new AbstractSprite;
    }
    if (first)
        view->setAlpha(_init.initAlpha);
    _termsConditions->load(legal, !scrollable);
    return view;
}

bool BundlesView::select(const QString& id)
{
    return _currentDetailsModel && (_currentDetailsModel->id == id || _bottomNav->select(id));
}

void BundlesView::openTerms()
{
    if (_termsConditions->link())
        onTermsToggle();
    else
        _termsConditions->documentReady.addOnce([this] { onTermsToggle(); }, this);
}

void BundlesView::onBackBtnClick(PointerEvent&)
{
    removeBundlesViewSig.dispatch();
    const QString action = _currentDetailsModel ? _currentDetailsModel->id : QString();
    TrackingManager::trackEvent(trackModel->eventCategories[_bundles->id], trackModel->eventActions[action],
                                trackModel->eventLabels[QStringLiteral("back")]);
}

void BundlesView::trackTimeOut()
{
    const QString action = _currentDetailsModel ? _currentDetailsModel->id : QString();
    TrackingManager::trackEvent(trackModel->eventCategories[_bundles->id], trackModel->eventActions[action],
                                trackModel->eventLabels[QStringLiteral("time_out")]);
}

void BundlesView::onTermsToggle()
{
    setInput(false);
    DisplayObject* frame[] = {_bottomNav, backBtn, _legalMisc};
    if (_bottomNav->isVisible()) {
        for (DisplayObject* part : frame) {
            Tween::killTweensOf(part);
            part->setVisible(false);
            part->setAlpha(0);
        }
        const QString action = _currentDetailsModel ? _currentDetailsModel->id : QString();
        TrackingManager::trackEvent(trackModel->eventCategories[QStringLiteral("bundles_channels")],
                                    trackModel->eventActions[action],
                                    trackModel->eventLabels[QStringLiteral("terms_and_conditions")]);
    } else {
        for (DisplayObject* part : frame)
            Tween::to(part, FRAME_FADE_IN, TweenVars().autoAlpha(1).delay(FRAME_FADE_IN_DELAY));
        TrackingManager::trackEvent(trackModel->eventCategories[QStringLiteral("bundles_channels")],
                                    trackModel->eventActions[QStringLiteral("terms_and_conditions")],
                                    trackModel->eventLabels[QStringLiteral("back")]);
    }
    _termsConditions->doToggle([this] { setInput(true); });
}

void BundlesView::animateIn(double delay, std::function<void()> callback)
{
    _animatedIn = true;
    if (_current)
        Tween::to(_current, FADE, TweenVars().alpha(1));
    Tween::to(_bottomNav, FADE, TweenVars().alpha(1).delay(delay));
    Tween::from(_bottomNav, FADE, TweenVars().y(_bottomNav->y() + NAV_RISE).delay(delay));
    Tween::from(_legalMisc, FADE, TweenVars().y(_legalMisc->y() + LEGAL_RISE).delay(delay + LEGAL_DELAY));
    AbstractPageView::animateIn(delay, std::move(callback));
}

void BundlesView::animateOut(std::function<void()> callback)
{
    Tween::to(this, FADE, TweenVars().alpha(0).onComplete(std::move(callback)));
    AbstractPageView::animateOut();
}

BackBtn* BundlesView::backButton() const
{
    return backBtn;
}

// The overlay's inactivity countdown ends with it.
void BundlesView::onRemovedFromStage()
{
    TimeOutController::getInstance()->killTimeOutCounter();
    AbstractPageView::onRemovedFromStage();
}
