#include "tablet/android/internet/views/InternetView.h"

#include "platform/FrameStats.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/internet/components/CustomSpeedCta.h"
#include "tablet/android/internet/components/CustomSpeedPopup.h"
#include "tablet/android/internet/components/InternetDetailsContentContainer.h"
#include "tablet/android/internet/components/InternetKelvraGatewayBullets.h"
#include "tablet/android/internet/components/InternetMultipleDevicesPrompt.h"
#include "tablet/android/internet/models/InternetKelvraGatewayModels.h"
#include "tablet/android/internet/models/InternetMultipleDevicesModel.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/internet/views/InternetInteractiveKelvraGatewayView.h"
#include "tablet/android/internet/views/InternetInteractiveMultipleDevicesView.h"
#include "tablet/android/internet/views/InternetInteractiveSpeedMatchView.h"
#include "tablet/android/internet/views/InternetMediaView.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/page/BottomNav.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

InternetView::InternetView(std::shared_ptr<ViewModel> model) : AbstractPageView(std::move(model))
{
    setObjectName(QStringLiteral("InternetView"));
}

InternetView::~InternetView() = default;

AbstractPageInteractiveView* InternetView::demonstration() const
{
    return interactiveView;
}

DetailsContentContainer* InternetView::panel() const
{
    return contentContainer;
}

AbstractPageMediaView* InternetView::media() const
{
    return mediaView;
}

BackBtn* InternetView::backButton() const
{
    return backBtn;
}

LegalLabel* InternetView::legal() const
{
    return legalLabel;
}

void InternetView::onAddedToStage()
{
    // The page builds its own frame: a bottom navigation instead of the details toggle.
    AbstractSprite::onAddedToStage();
    auto* band = addChild(new DisplayObject);
    band->graphics().beginFill(0xFFFFFF);
    band->graphics().drawRect(0, stageHeight() - BAND_HEIGHT, stageWidth(), BAND_HEIGHT);
    band->graphicsChanged();

    _bottomNav = new BottomNav(model->id, model->vDetails, true);
    _bottomNav->setAlpha(0);
    _bottomNav->toggleSig.add([this](std::shared_ptr<ViewDetailsModel> d) { onDetailsToggle(d); }, this);
    addChild(_bottomNav);
    _bottomNav->setPosition((stageWidth() - BottomNav::NAV_WIDTH) / 2, stageHeight() - BAND_HEIGHT);

    backBtn = new BackBtn(ConfigModel::getInstance()->getGlobalModel()->backBtnLabel);
    backBtn->setAlpha(0);
    backBtn->setPosition(BACK_BTN_X, _bottomNav->y() + BACK_BTN_DROP);
    backBtn->click.add([this](PointerEvent& e) { onBackBtnClick(e); }, this);
    addChild(backBtn);

    if (!model->vDetails.empty())
        onDetailsToggle(model->vDetails.front());
}

void InternetView::setInput(bool on)
{
    if (Stage* screen = stage())
        screen->setInputEnabled(on, QStringLiteral("InternetView"));
}

void InternetView::unlockSoon()
{
    Tween::delayedCall(
        UNLOCK_DELAY,
        [this] {
            setInput(true);
            // Benchmarks measure the settled page from here.
            FrameStats::instance().mark(QStringLiteral("internet_settled"));
            if (!_openSteps.empty()) {
                const std::function<void()> step = _openSteps.front();
                _openSteps.erase(_openSteps.begin());
                step();
            }
        },
        this);
}

std::shared_ptr<ViewDetailsModel> InternetView::detailFor(const ViewModel& section, const QString& segment)
{
    for (const auto& detail : section.vDetails)
        if (detail->id == segment || detail->id == section.id + QLatin1Char('_') + segment)
            return detail;
    return nullptr;
}

bool InternetView::knowsPath(const ViewModel& section, const QStringList& rest)
{
    if (rest.isEmpty())
        return true;
    const auto detail = detailFor(section, rest.front());
    if (!detail || rest.size() > 2)
        return false;
    if (rest.size() == 1)
        return true;
    if (detail->id == ViewIDs::INTERNET_FASTER_UPLOADS)
        return rest[1] == CUSTOM_SPEED_PATH && detail->internetSpeedMatchModel;
    if (detail->id == ViewIDs::INTERNET_POWERFUL_WIFI)
        return std::any_of(detail->bulletList.begin(), detail->bulletList.end(),
                           [&](const ViewDetailsBulletModel& b) { return b.id == rest[1]; });
    return false;
}

void InternetView::openPath(const QStringList& rest)
{
    if (rest.isEmpty() || !knowsPath(*model, rest))
        return;
    const auto detail = detailFor(*model, rest.front());
    // Each step waits until the page has settled from the one before, as a shopper would.
    if (detail != _currentDetailsModel)
        _openSteps.push_back([this, id = detail->id] { _bottomNav->select(id); });
    if (rest.size() < 2)
        return;
    if (detail->id == ViewIDs::INTERNET_FASTER_UPLOADS)
        _openSteps.push_back([this] { openCustomSpeedPopup(); });
    else
        _openSteps.push_back([this, bullet = rest[1]] {
            if (auto* gateway = qobject_cast<InternetInteractiveKelvraGatewayView*>(interactiveView))
                gateway->bullets()->selectSig.dispatch(bullet);
        });
}

void InternetView::onDetailsToggle(const std::shared_ptr<ViewDetailsModel>& detail)
{
    _bottomNav->handleButtonToggle(detail->id);
    setInput(false);
    setDetailsTo(detail);
    if (isFirstTime) {
        buildDetail(detail);
        isFirstTime = false;
    } else {
        takeAwayDetail(detail);
    }
    if (legalLabel)
        legalLabel->setPosition(LEGAL_X, stageHeight() - LEGAL_BOTTOM - legalLabel->height());
}

void InternetView::takeAwayDetail(const std::shared_ptr<ViewDetailsModel>& next)
{
    if (contentContainer)
        Tween::to(contentContainer, 0.4, TweenVars().x(contentContainer->x() - 60).alpha(0));
    removePrompt();
    if (_customSpeedCta) {
        Tween::killTweensOf(_customSpeedCta);
        _customSpeedCta->setVisible(false);
        _customSpeedCta->setAlpha(0);
    }
    if (interactiveView)
        interactiveView->detailsAnimateOut([this, next] { buildDetail(next); });
    else
        buildDetail(next);
}

void InternetView::buildDetail(const std::shared_ptr<ViewDetailsModel>& detail)
{
    const bool first = isFirstTime;
    setInput(false);
    for (DisplayObject* old :
         {static_cast<DisplayObject*>(mediaView), static_cast<DisplayObject*>(interactiveView),
          static_cast<DisplayObject*>(contentContainer)})
        if (old)
            removeChild(old);
    if (_multipleDevices)
        _multipleDevices->devicesChangeSig.removeGuarded(this);
    mediaView = nullptr;
    interactiveView = nullptr;
    _speedMatch = nullptr;
    _multipleDevices = nullptr;
    contentContainer = nullptr;

    if (!detail->featureVideo.isEmpty()) {
        mediaView = new InternetMediaView(detail);
        // The band lies over the demonstration's upper part: it must not take its presses.
        mediaView->setMouseEnabled(false);
        mediaView->setMouseChildren(false);
        addChildAt(mediaView, 0);
    }
    removePrompt();
    contentContainer = new InternetDetailsContentContainer(detail);
    contentContainer->setX(PANEL_X);
    addChild(contentContainer);
    if (!first)
        Tween::from(contentContainer, 0.4, TweenVars().x(PANEL_X - 50).alpha(0).ease(Ease::quadOut));

    std::shared_ptr<TapCtaModel> tapCta;
    interactiveView = makeDemonstration(detail, &tapCta);
    if (interactiveView) {
        addChildAt(interactiveView, 0);
        TrackingManager::trackPageview(trackModel->pageNames[detail->id]);
    }
    if (_speedMatch)
        showCustomSpeedCta(*detail);

    if (!interactiveView) {
        // Nothing to bring in: the panel shows alone and the shopper can go on at once
        // (on the first show the page's entrance turns input on).
        if (!first)
            setInput(true);
    } else if (!first) {
        interactiveView->detailsAnimateIn([this] { unlockSoon(); });
    } else if (!_speedMatch) {
        // Only the speed match sets itself up in the page's entrance; the others come in
        // through their detail entrance on the first show too.
        interactiveView->detailsAnimateIn({});
    }
    addTapCta(tapCta);
    if (_multipleDevices) {
        _multipleDevices->devicesChangeSig.add(
            [this, copy = detail->internetMultipleDevicesModel->promptCopy](int total) {
                if (!_multipleDevicesPrompt)
                    return;
                // The maximum message's translucent disc lies over the prompt: the total
                // would show through it, so the message takes the prompt's place.
                if (_multipleDevices && _multipleDevices->maxDeviceMsg())
                    _multipleDevicesPrompt->hide();
                else
                    _multipleDevicesPrompt->show(total, copy);
            },
            this);
        _multipleDevicesPrompt = new InternetMultipleDevicesPrompt;
        _multipleDevicesPrompt->setPosition(PROMPT_X, PROMPT_Y);
        addChild(_multipleDevicesPrompt);
    }
    if (mediaView)
        mediaView->playVideo(detail->featureVideo);
}

AbstractPageInteractiveView* InternetView::makeDemonstration(const std::shared_ptr<ViewDetailsModel>& shared,
                                                             std::shared_ptr<TapCtaModel>* tapCta)
{
    const ViewDetailsModel& detail = *shared;
    if (detail.id == ViewIDs::INTERNET_FASTER_UPLOADS && detail.internetSpeedMatchModel) {
        *tapCta = detail.internetSpeedMatchModel->tapCtaModel;
        _speedMatch = new InternetInteractiveSpeedMatchView(shared);
        _speedMatch->setPosition(437, 218);
        return _speedMatch;
    }
    if (detail.id == ViewIDs::INTERNET_MULTIPLE_DEVICES && detail.internetMultipleDevicesModel) {
        *tapCta = detail.internetMultipleDevicesModel->tapCtaModel;
        _multipleDevices = new InternetInteractiveMultipleDevicesView(shared);
        return _multipleDevices;
    }
    if (detail.id == ViewIDs::INTERNET_POWERFUL_WIFI && detail.internetStrongerWifiModel &&
        detail.internetParentalControlModel && detail.internetGuestWifiModel) {
        *tapCta = detail.internetStrongerWifiModel->tapCtaModel;
        return new InternetInteractiveKelvraGatewayView(shared);
    }
    return nullptr;
}

void InternetView::showCustomSpeedCta(const ViewDetailsModel& detail)
{
    if (!_customSpeedCta) {
        _customSpeedCta = new CustomSpeedCta(detail.internetSpeedMatchModel->customSpeed);
        _customSpeedCta->click.add([this](PointerEvent&) { openCustomSpeedPopup(); }, this);
        _customSpeedCta->setPosition(PANEL_X, CTA_Y);
        addChild(_customSpeedCta);
    }
    _customSpeedCta->setVisible(true);
    _customSpeedCta->setAlpha(0);
    Tween::to(_customSpeedCta, 0.4, TweenVars().alpha(1).delay(1));
}

void InternetView::removePrompt()
{
    if (_multipleDevicesPrompt)
        removeChild(_multipleDevicesPrompt);
    _multipleDevicesPrompt = nullptr;
}

void InternetView::openCustomSpeedPopup()
{
    Stage* screen = stage();
    if (!screen || !_speedMatch || _customSpeedPopup || !_currentDetailsModel->internetSpeedMatchModel)
        return;
    _customSpeedPopup = new CustomSpeedPopup(_currentDetailsModel->internetSpeedMatchModel->customSpeed,
                                             _speedMatch->currentLeftVideoIdx());
    _customSpeedPopup->compareSig.add([this](int index) { onCompare(index); }, this);
    screen->addChild(_customSpeedPopup);
    TrackingManager::trackEvent(trackModel->eventCategories[QStringLiteral("internet")],
                                trackModel->eventActions[ViewIDs::INTERNET_FASTER_UPLOADS],
                                trackModel->eventLabels[QStringLiteral("compare_it_to_cirra")]);
}

void InternetView::onCompare(int index)
{
    closePopup();
    if (_speedMatch)
        _speedMatch->updateLeftVideo(index);
}

void InternetView::closePopup()
{
    if (!_customSpeedPopup)
        return;
    _customSpeedPopup->compareSig.removeGuarded(this);
    if (_customSpeedPopup->parentObject())
        _customSpeedPopup->parentObject()->removeChild(_customSpeedPopup);
    _customSpeedPopup = nullptr;
}

void InternetView::animateIn(double delay, std::function<void()> callback)
{
    if (mediaView)
        Tween::from(mediaView, 0.4, TweenVars().alpha(0).delay(delay + 0.5));
    if (interactiveView)
        interactiveView->animateIn(0.2, {});
    AbstractPageView::animateIn(delay + 0.3);
    const auto arrived = [this, callback] {
        unlockSoon();
        if (callback)
            callback();
    };
    if (contentContainer)
        Tween::from(contentContainer, 0.4,
                    TweenVars()
                        .alpha(0)
                        .x(contentContainer->x() - 50)
                        .delay(delay + 0.5)
                        .ease(Ease::quadOut)
                        .onComplete(arrived));
    else
        Tween::delayedCall(delay + 0.9, arrived, this);
    Tween::to(_bottomNav, 0.3, TweenVars().alpha(1).delay(delay));
    Tween::from(_bottomNav, 0.3, TweenVars().y(_bottomNav->y() + 40).delay(delay));
}

void InternetView::animateOut(std::function<void()> callback)
{
    closePopup();
    if (contentContainer)
        Tween::to(contentContainer, 0.4, TweenVars().alpha(0).ease(Ease::quadOut));
    if (mediaView)
        Tween::to(mediaView, 0.4, TweenVars().alpha(0));
    removePrompt();
    if (_multipleDevices)
        _multipleDevices->devicesChangeSig.removeGuarded(this);
    if (_customSpeedCta)
        Tween::to(_customSpeedCta, 0.4, TweenVars().autoAlpha(0));
    if (interactiveView)
        interactiveView->animateOut(0, {});
    Tween::to(_bottomNav, 0.4, TweenVars().alpha(0).y(_bottomNav->y() + 40).onComplete(std::move(callback)));
    AbstractPageView::animateOut();
}

void InternetView::onRemovedFromStage()
{
    // The popup lies on the stage, not on this page.
    closePopup();
    AbstractPageView::onRemovedFromStage();
}
