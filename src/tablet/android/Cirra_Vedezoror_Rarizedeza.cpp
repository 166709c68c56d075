#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"
#include "tablet/android/bundles/models/BundlesViewModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/promo/PromoModel.h"

#include "ane/NativeExtension.h"
#include "fps/fpsBox.h"
#include "platform/Clock.h"
#include "platform/FrameStats.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/PictureDecoder.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/HomePageView.h"
#include "tablet/android/address/AddressCheckPageView.h"
#include "tablet/android/bundles/components/BundlesAvailabilityBtn.h"
#include "tablet/android/bundles/models/BundlesTapTable.h"
#include "tablet/android/bundles/models/BundlesViewInitPropModel.h"
#include "tablet/android/bundles/views/BundlesView.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/OnScreenKeyboard.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/promo/PromoBtn.h"
#include "tablet/android/promo/PromoView.h"
#include "tablet/android/shell/AboutView.h"
#include "tablet/android/shell/DeviceOSVersion.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/TimeOutController.h"
#include "tablet/android/shell/UpgradeAppView.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <cmath>
#include <utility>

Cirra_Vedezoror_Rarizedeza::Cirra_Vedezoror_Rarizedeza(StartMode mode)
    : _config(ConfigModel::getInstance()),
      _startUp(std::make_unique<RootStartUp>(mode, *this, *_config, *_ane, *trackModel))
{
    setObjectName(QStringLiteral("Cirra_Vedezoror_Rarizedeza"));
    _startUp->contentReadySig.add([this] { contentReadySig.dispatch(); }, this);
    _startUp->stoppedSig.add([this](const QString& why) { stoppedSig.dispatch(why); }, this);
    _startUp->documentsReadySig.add([this] { initViews(); }, this);
    // The home background takes longer to decode than the rest of start-up takes to reach
    // the home menu: its decoding starts now, beside the start-up.
    if (mode == StartMode::Full && BuiltinPictures::isEmbedded(HOME_BACKGROUND))
        PictureDecoder::instance().prefetch(BuiltinPictures::path(HOME_BACKGROUND));
}

Cirra_Vedezoror_Rarizedeza::~Cirra_Vedezoror_Rarizedeza() = default;

void Cirra_Vedezoror_Rarizedeza::log(const QString& message)
{
    _ane->log(TAG, message);
}

void Cirra_Vedezoror_Rarizedeza::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _startUp->start();
}

ZippedAssetDownloadView* Cirra_Vedezoror_Rarizedeza::assetsDownloadView() const
{
    return _startUp->progressScreen();
}

// The home background, decoded on the picture decoder's thread (asked for as start-up
// began), so the home menu never waits for it: it comes with the step that shows the menu.
// A drawn stand-in takes its place when the built-in picture is missing or unreadable.
void Cirra_Vedezoror_Rarizedeza::makeBackground()
{
    auto* picture = new PictureLoader(true);
    _bg = picture;
    _bg->setVisible(false);
    addChild(_bg);
    if (!BuiltinPictures::isEmbedded(HOME_BACKGROUND)) {
        addPlaceholderBackground();
        return;
    }
    picture->failed.addOnce([this](const QString&) { addPlaceholderBackground(); }, this);
    picture->load(BuiltinPictures::path(HOME_BACKGROUND));
}

void Cirra_Vedezoror_Rarizedeza::addPlaceholderBackground()
{
    auto* placeholder = new DisplayObject;
    placeholder->graphics().beginGradientFill(
        Graphics::GradientType::Linear, {PLACEHOLDER_BACKGROUND_TOP, PLACEHOLDER_BACKGROUND_BOTTOM}, {1, 1},
        {0, 255}, QRectF(0, 0, stageWidth(), stageHeight()), M_PI / 2);
    placeholder->graphics().drawRect(0, 0, stageWidth(), stageHeight());
    placeholder->graphics().endFill();
    placeholder->graphicsChanged();
    _bg->addChild(placeholder);
}

// The stack, bottom to top: background, home screen, promotion button, frame-rate
// overlay, bundles button, legal line, about screen, upgrade prompt.
void Cirra_Vedezoror_Rarizedeza::initViews()
{
    log(QStringLiteral("initviews"));
    const GlobalModel& global = *_config->getGlobalModel();
    makeBackground();
    makePromoBtn();
    if (global.showFPS) {
        fps = new fpsBox(stage(), global.apkVersion);
        fps->setPosition(0, RootLayout::FPS_Y);
        addChild(fps);
    }
    _bundlesBtn = new BundlesAvailabilityBtn(global.bundlesBtnLabel);
    placeBundlesBtnAtHome();
    _bundlesBtn->click.add([this](PointerEvent&) { openBundlesView(); }, this);
    addChild(_bundlesBtn);

    _home = new HomePageView;
    _home->ready.addOnce(
        [this] {
            FrameStats::instance().mark(QStringLiteral("menu_ready"));
            _startUp->onHomeReached();
            _bg->setAlpha(0);
            _bg->setVisible(true);
            Tween::to(_bg, RootLayout::BG_FADE_IN, TweenVars().alpha(1));
            drawChannelRowsAhead();
            menuReadySig.dispatch();
        },
        this);
    _home->openPaths().add(ViewIDs::PROMO, [this](const QStringList& rest) {
        if (!rest.isEmpty() || _promoView)
            return false;
        openPromo();
        return true;
    });
    _home->openPaths().add(QStringLiteral("about"), [this](const QStringList& rest) {
        if (!rest.isEmpty())
            return false;
        _aboutView->show();
        return true;
    });
    // The bundles overlay is the root screen's own: its paths open it here.
    _home->openPaths().add(ViewIDs::BUNDLES_CHANNELS,
                           [this](const QStringList& rest) { return openBundlesPath(rest); });
    addChildAt(_home, getChildIndex(_bg) + 1);

    _legalLabel = new LegalLabel(global.legal, RootLayout::LEGAL_SIZE, RootLayout::LEGAL_COLOR);
    _legalLabel->setPosition((stageWidth() - _legalLabel->width()) / 2,
                             stageHeight() - RootLayout::LEGAL_BOTTOM - _legalLabel->height());
    addChild(_legalLabel);

    _navCon = NavigationController::getInstance();
    _navCon->actionMenuSelectSig.add([this](const QString& id) { onMenuSelect(id); }, this);
    _navCon->actionBackToHomeSig.add([this] { onBackToHome(); }, this);
    addAboutAndUpgrade();
    if (OnScreenKeyboard::wanted())
        addChild(new OnScreenKeyboard);
    TrackingManager::trackPageview(trackModel->pageNames[QStringLiteral("home_screen")]);
    // A path to open goes last, once everything that answers navigation listens, so it
    // looks and tracks as a shopper's taps would (and what it opens lies above the stack).
    if (const QString path = Settings::instance().value(QStringLiteral("open")); !path.isEmpty())
        _home->openPaths().open(path);
}

// The channel grid stacks ready row pictures. They are drawn a few a frame from the home
// menu's start (the menu takes no taps while it fades in), so that neither the start nor
// the opening of the grid waits for them; a grid opened sooner draws the rest itself.
void Cirra_Vedezoror_Rarizedeza::drawChannelRowsAhead()
{
    const std::shared_ptr<BundlesViewModel> bundles = _config->getBundlesModel();
    if (!bundles)
        return;
    for (const auto& detail : bundles->vDetails) {
        const auto* overview = dynamic_cast<const ChannelOverviewModel*>(detail.get());
        if (overview && overview->drawRowsAhead(RootLayout::CHANNEL_ROWS_PER_FRAME)) {
            Clock::instance().callLater(
                Clock::FRAME_DURATION, [this] { drawChannelRowsAhead(); }, this);
            return;
        }
    }
}

void Cirra_Vedezoror_Rarizedeza::placeBundlesBtnAtHome()
{
    // A 200x60 button on a 1280x800 stage lands at 1030, 695.
    _bundlesBtn->setPosition(stageWidth() - _bundlesBtn->width() - RootLayout::BUNDLES_RIGHT,
                             stageHeight() - _bundlesBtn->height() - RootLayout::BUNDLES_BOTTOM_HOME);
}

void Cirra_Vedezoror_Rarizedeza::onMenuSelect(const QString& viewId)
{
    Tween::to(_legalLabel, RootLayout::LEGAL_FADE, TweenVars().alpha(0));
    const double y = viewId == ViewIDs::INTERNET_VIEW
                         ? RootLayout::BUNDLES_TOP_INTERNET
                         : stageHeight() - _bundlesBtn->height() - RootLayout::BUNDLES_BOTTOM_PAGE;
    _bundlesBtn->setPosition(stageWidth() - _bundlesBtn->width() - RootLayout::BUNDLES_RIGHT, y);
    Tween::killTweensOf(_promoBtn);
    _promoBtn->setVisible(false);
}

void Cirra_Vedezoror_Rarizedeza::onBackToHome()
{
    Tween::to(_legalLabel, RootLayout::LEGAL_FADE, TweenVars().alpha(1).delay(RootLayout::LEGAL_BACK_DELAY));
    _bundlesBtn->setAlpha(0);
    placeBundlesBtnAtHome();
    Tween::to(_bundlesBtn, RootLayout::BUTTONS_BACK_FADE,
              TweenVars().alpha(1).delay(RootLayout::BUTTONS_BACK_DELAY));
    _promoBtn->setAlpha(0);
    Tween::to(_promoBtn, RootLayout::BUTTONS_BACK_FADE,
              TweenVars().autoAlpha(1).delay(RootLayout::BUTTONS_BACK_DELAY));
}

void Cirra_Vedezoror_Rarizedeza::addAboutAndUpgrade()
{
    _aboutView = new AboutView;
    addChild(_aboutView);
    if (isOSCapable() && !_config->getGlobalModel()->upgradeMessage.isEmpty()) {
        _upgradeView = new UpgradeAppView;
        addChild(_upgradeView);
    }
}

bool Cirra_Vedezoror_Rarizedeza::isOSCapable()
{
    const QString os = _ane->getDeviceOS();
    const DeviceOSVersion version = DeviceOSVersion::parse(os);
    log(QStringLiteral("DEVICE OS IS = ") + os);
    log(QStringLiteral("DEVICE MAJOR IS = %1").arg(version.major));
    log(QStringLiteral("DEVICE MINOR IS = %1").arg(version.minor));
    const bool capable = version.isCapable();
    log(QStringLiteral("isOSCapable = ") + (capable ? QStringLiteral("true") : QStringLiteral("false")));
    return capable;
}

AboutView* Cirra_Vedezoror_Rarizedeza::aboutView() const
{
    return _aboutView;
}

UpgradeAppView* Cirra_Vedezoror_Rarizedeza::upgradeView() const
{
    return _upgradeView;
}

PromoBtn* Cirra_Vedezoror_Rarizedeza::promoBtn() const
{
    return _promoBtn;
}

PromoView* Cirra_Vedezoror_Rarizedeza::promoView() const
{
    return _promoView;
}

void Cirra_Vedezoror_Rarizedeza::makePromoBtn()
{
    _promoBtn = new PromoBtn;
    _promoBtn->click.add([this](PointerEvent&) { openPromo(); }, this);
    addChild(_promoBtn);
}

void Cirra_Vedezoror_Rarizedeza::setPromoInput(bool on)
{
    if (Stage* screen = stage())
        screen->setInputEnabled(on, QStringLiteral("promotion overlay"));
}

// The dim layer over everything; its own presses close the promotion, its contents take none.
void Cirra_Vedezoror_Rarizedeza::addHomeModal()
{
    _homeModal = new DisplayObject;
    _homeModal->graphics().beginFill(PromoLayout::DIM_COLOR, PromoLayout::DIM_ALPHA);
    _homeModal->graphics().drawRect(0, 0, stageWidth(), stageHeight());
    _homeModal->graphics().endFill();
    _homeModal->graphicsChanged();
    _homeModal->setMouseChildren(false);
    _homeModal->setAlpha(0);
    addChild(_homeModal);
    Tween::to(_homeModal, PromoLayout::DIM_FADE_IN, TweenVars().alpha(1));
    _home->stopAllVideos();
}

void Cirra_Vedezoror_Rarizedeza::openPromo()
{
    if (_promoView || !_home)
        return;
    addHomeModal();
    _homeModalPress = _homeModal->mouseDown.add([this](PointerEvent&) { closePromo(); }, this);
    Tween::killTweensOf(_promoBtn);
    _promoBtn->setVisible(false);
    setPromoInput(false);
    _promoView = new PromoView(_config->getPromoModel());
    _promoView->animateIn(0, [this] { setPromoInput(true); });
    _promoView->removePromoViewSig.addOnce([this] { closePromo(); }, this);
    _promoView->launchBundles.addOnce([this] { openBundlesFromPromo(); }, this);
    addChild(_promoView);
    _navCon->setViewId(ViewIDs::PROMO);
    TrackingManager::trackEvent(trackModel->eventCategories[ViewIDs::HOME],
                                trackModel->eventActions[ViewIDs::HOME],
                                trackModel->eventLabels[ViewIDs::PROMO]);
}

// A close press on the promotion or a press on the dim layer; either closes it once.
void Cirra_Vedezoror_Rarizedeza::closePromo()
{
    _homeModal->mouseDown.remove(_homeModalPress);
    _promoView->removePromoViewSig.removeGuarded(this);
    _promoView->launchBundles.removeGuarded(this);
    _promoView->animateOut();
    _promoBtn->setAlpha(0);
    setPromoInput(false);
    Tween::to(_homeModal, PromoLayout::DIM_FADE_OUT,
              TweenVars().autoAlpha(0).onComplete([this] { onPromoClosed(); }));
    _navCon->setViewId(ViewIDs::HOME);
}

void Cirra_Vedezoror_Rarizedeza::onPromoClosed()
{
    removeChild(_homeModal);
    removeChild(_promoView);
    setPromoInput(true);
    if (_navCon->getCurrentViewId() == ViewIDs::HOME)
        _home->resumeAllVideos();
    _promoBtn->setVisible(true);
    Tween::to(_promoBtn, PromoLayout::BTN_FADE_IN, TweenVars().alpha(1));
}

// The overlay and its dim layer go at once; the view id stays "promo" while the bundles
// overlay is open.
void Cirra_Vedezoror_Rarizedeza::openBundlesFromPromo()
{
    removeChild(_homeModal);
    removeChild(_promoView);
    _home->stopAllVideos();
    _bundlesFromPromo = true;
    openBundlesView(false);
}

void Cirra_Vedezoror_Rarizedeza::setInput(bool on)
{
    if (Stage* screen = stage())
        screen->setInputEnabled(on, QStringLiteral("bundles overlay"));
}

void Cirra_Vedezoror_Rarizedeza::openBundlesView(bool trackTap)
{
    if (_bundlesView || !_home)
        return;
    BundlesViewInitPropModel init;
    init.initAlpha = 0;
    _bundlesBtn->setVisible(false);
    setInput(false);
    _home->stopAllVideos();
    if (_navCon->getCurrentViewId() == ViewIDs::HOME) {
        Tween::killTweensOf(_promoBtn);
        _promoBtn->setVisible(false);
    }
    _bundlesView = new BundlesView(_config->getBundlesModel(), init, [] {
        return new AddressCheckPageView(ConfigModel::getInstance()->getAddressCheckerModel());
    });
    _bundlesView->removeBundlesViewSig.addOnce([this] { closeBundlesView(); }, this);
    addChild(_bundlesView);
    _bundlesView->animateIn(RootLayout::BUNDLES_IN_DELAY, [this] {
        setInput(true);
        TimeOutController::getInstance()->initTimeOutCounter(stage(), [this] { onBundlesTimeOut(); });
    });
    if (trackTap)
        BundlesTapTable::track(_home->currentPage());
}

bool Cirra_Vedezoror_Rarizedeza::openBundlesPath(const QStringList& rest)
{
    if (!BundlesView::knowsPath(*_config->getBundlesModel(), rest) || _bundlesView)
        return false;
    openBundlesView();
    return _bundlesView->openPath(rest);
}

void Cirra_Vedezoror_Rarizedeza::closeBundlesView(std::function<void()> then)
{
    if (!_bundlesView)
        return;
    setInput(false);
    _bundlesBtn->setVisible(true);
    _promoBtn->setAlpha(0);
    // Opened from the promotion, the overlay closes onto the home screen: without this the
    // id would stay "promo" and later bundles taps at home would go untracked.
    if (std::exchange(_bundlesFromPromo, false))
        _navCon->setViewId(ViewIDs::HOME);
    const QPointer<BundlesView> view = _bundlesView;
    view->animateOut([this, view, then = std::move(then)] {
        if (view)
            removeChild(view);
        _bundlesView.clear();
        setInput(true);
        // Whatever lies beneath plays again: the home screen's videos or the open page's.
        _home->resumeAllVideos();
        if (_home->currentPage())
            _home->startTimeOut();
        if (const QString id = _navCon->getCurrentViewId(); id == ViewIDs::HOME || id == ViewIDs::PROMO) {
            _promoBtn->setVisible(true);
            Tween::to(_promoBtn, RootLayout::BUTTONS_BACK_FADE, TweenVars().alpha(1));
        }
        if (then)
            then();
    });
}

// The time-out closes the overlay and, when a page lies beneath, goes home from it.
void Cirra_Vedezoror_Rarizedeza::onBundlesTimeOut()
{
    // A typed address never stays on screen for the next shopper, not even while the
    // overlay fades out.
    if (auto* address = qobject_cast<AddressCheckPageView*>(_bundlesView->currentSubView()))
        address->clearForm();
    // One time-out, one event: the overlay's, since it is what the shopper left.
    _bundlesView->trackTimeOut();
    closeBundlesView([this] {
        if (AbstractPageView* page = _home->currentPage())
            page->returnHome(false);
    });
}

BundlesView* Cirra_Vedezoror_Rarizedeza::bundlesView() const
{
    return _bundlesView;
}
