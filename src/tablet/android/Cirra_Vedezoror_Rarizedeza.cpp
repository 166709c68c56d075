#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"

#include "ane/NativeExtension.h"
#include "content/AssetPathManager.h"
#include "content/StartRecord.h"
#include "content/ZipUtil.h"
#include "fps/fpsBox.h"
#include "platform/FrameStats.h"
#include "platform/Log.h"
#include "platform/Pointer.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "records/ConfigNode.h"
#include "tablet/android/Fonts.h"
#include "tablet/android/address/AddressCheckPageView.h"
#include "tablet/android/bundles/components/BundlesAvailabilityBtn.h"
#include "tablet/android/bundles/models/BundlesTapTable.h"
#include "tablet/android/bundles/models/BundlesViewInitPropModel.h"
#include "tablet/android/bundles/views/BundlesView.h"
#include "tablet/android/bundles/views/ChannelsOverviewView.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/home/HomePageView.h"
#include "tablet/android/kit/OnScreenKeyboard.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/promo/PromoBtn.h"
#include "tablet/android/promo/PromoView.h"
#include "tablet/android/shell/AboutView.h"
#include "tablet/android/shell/DeviceOSVersion.h"
#include "tablet/android/shell/DownloadPayload.h"
#include "tablet/android/shell/ErrorView.h"
#include "tablet/android/shell/LoadWithoutDownloadPayload.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/RetryCountdown.h"
#include "tablet/android/shell/TimeOutController.h"
#include "tablet/android/shell/UpgradeAppView.h"
#include "tablet/android/shell/VersionRecord.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tablet/android/shell/ZippedAssetDownloadView.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"
#include "utils/JsonFileUtil.h"
#include "version/AppVersion.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {
/// The crash-loop guard's lines go under its own tag, beside the start-up's.
void startRecordLog(const QString& line)
{
    Log::write(StartRecord::TAG, line);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

Cirra_Vedezoror_Rarizedeza::Cirra_Vedezoror_Rarizedeza(StartMode mode)
    : _mode(mode), _config(ConfigModel::getInstance())
{
    setObjectName(QStringLiteral("Cirra_Vedezoror_Rarizedeza"));
}

void Cirra_Vedezoror_Rarizedeza::log(const QString& message)
{
    _ane->log(TAG, message);
}

void Cirra_Vedezoror_Rarizedeza::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    const QString deviceId = _ane->getDeviceId();
    log(QStringLiteral("deviceId: ") + deviceId);
    if (!deviceId.isEmpty())
        _config->setDeviceId(deviceId);
    // The stage and its view hold the screen's fixed settings: 1280x800 at 24 frames a
    // second on black, anchored top left, never scaled, full screen.
    _config->getGlobalModel()->apkVersion = appVersion();
    log(QStringLiteral("apkVersion: ") + _config->getGlobalModel()->apkVersion);
    startFonts();
}

void Cirra_Vedezoror_Rarizedeza::startFonts()
{
    for (const QString& failure : Fonts::registerFonts())
        log(QStringLiteral("font not registered: ") + failure);
    checkVersion();
}

void Cirra_Vedezoror_Rarizedeza::checkVersion()
{
    // Before the bridge looks at what is installed: an interrupted update is tidied up,
    // and a new version that kept the app from its home menu is given up.
    StartRecord::onStart(startRecordLog, _mode == StartMode::Full);
    subscribeToVersionCheck();
    _ane->startShutDownService();
    _ane->checkVersion();
    log(QStringLiteral("stage size: %1x%2").arg(stageWidth()).arg(stageHeight()));
}

void Cirra_Vedezoror_Rarizedeza::subscribeToVersionCheck()
{
    unsubscribeFromVersionCheck();
    _errorSubscription = _ane->errorSig.add([this](const NativeExtensionEvent& e) { onError(e); }, this);
    _loadSubscription =
        _ane->loadWithoutDownloadSig.add([this](const NativeExtensionEvent& e) { onAssetLoadOnly(e); }, this);
    _downloadSubscription =
        _ane->downloadSig.add([this](const NativeExtensionEvent& e) { onDownload(e); }, this);
}

void Cirra_Vedezoror_Rarizedeza::unsubscribeFromVersionCheck()
{
    _ane->errorSig.remove(_errorSubscription);
    _ane->loadWithoutDownloadSig.remove(_loadSubscription);
    _ane->downloadSig.remove(_downloadSubscription);
}

void Cirra_Vedezoror_Rarizedeza::onError(const NativeExtensionEvent& event)
{
    ErrorView* view = showError(event.errorMsg, ErrorView::UPDATING_NOTICE);
    if (!hasInstalledContent())
        retryLater(view);
}

ErrorView* Cirra_Vedezoror_Rarizedeza::showError(const QString& message, const QString& notice)
{
    log(QStringLiteral("error: ") + message);
    unsubscribeFromVersionCheck();
    auto* view = new ErrorView(message, notice);
    addChild(view);
    stoppedSig.dispatch(message);
    return view;
}

bool Cirra_Vedezoror_Rarizedeza::hasInstalledContent() const
{
    return QFileInfo::exists(AssetPathManager::toLocalFile(_config->assetsPath() + DOCUMENT_FILE));
}

double Cirra_Vedezoror_Rarizedeza::retryDelay(int retries)
{
    return std::min(FIRST_RETRY_SECONDS * std::pow(2.0, std::min(retries, 16)), LAST_RETRY_SECONDS);
}

// A kiosk with nothing to show keeps asking, less and less often, and says when it will.
void Cirra_Vedezoror_Rarizedeza::retryLater(DisplayObject* screen)
{
    if (_mode != StartMode::Full)
        return;
    const double delay = retryDelay(_retries);
    log(QStringLiteral("no content is installed; the version check runs again in %1 s").arg(delay));
    // The retry runs from the root's own call: it removes the screen the countdown is on.
    screen->addChild(new RetryCountdown(delay, [this, screen] {
        Tween::delayedCall(
            0, [this, screen] { retryVersionCheck(screen); }, this);
    }));
}

void Cirra_Vedezoror_Rarizedeza::retryVersionCheck(DisplayObject* screen)
{
    ++_retries;
    if (screen == _assetsDownloadView) {
        _assetsDownloadView->completeSig.remove(_completeSubscription);
        _assetsDownloadView = nullptr;
    }
    removeChild(screen);
    log(QStringLiteral("asking for the content version again"));
    subscribeToVersionCheck();
    _ane->checkVersion();
}

void Cirra_Vedezoror_Rarizedeza::onAssetLoadOnly(const NativeExtensionEvent& event)
{
    _ane->loadWithoutDownloadSig.remove(_loadSubscription);
    GlobalModel& global = *_config->getGlobalModel();
    if (const auto payload = LoadWithoutDownloadPayload::parse(event.info)) {
        log(QStringLiteral("onAssetLoadOnly data: ") + payload->fields.join(QLatin1Char(',')));
        payload->versions.applyTo(global);
        _isApkNew = payload->isApkNew;
    }
    if (_isApkNew)
        _ane->saveJson(VersionRecord::FILE_NAME, VersionRecord::toJson(_ane->getLocalAssetVersion(), global));
    // The bridge may stop a climb early (its server went away); what was installed stays.
    if (_assetsDownloadView)
        closeDownloadView();
    loadDocuments();
}

void Cirra_Vedezoror_Rarizedeza::onDownload(const NativeExtensionEvent& event)
{
    const DownloadPayload payload = DownloadPayload::parse(event.path);
    _assetNewVersion = payload.newVersion;
    _isNewInstall = payload.isNewInstall;
    _assetLatestVersion = payload.latestVersion;
    _assetCurrentVersion = payload.currentVersion;
    _isApkNew = payload.isApkNew;
    payload.versions.applyTo(*_config->getGlobalModel());
    log(QStringLiteral("_isApkNew:  ") + boolText(_isApkNew));
    updateAssets(payload.assetsLocation);
}

void Cirra_Vedezoror_Rarizedeza::updateAssets(const QString& location)
{
    log(QStringLiteral("assetsLoc: ") + location);
    if (!_assetsDownloadView) {
        ZipUtil::contentCheck = &Cirra_Vedezoror_Rarizedeza::checkContentFile;
        _assetsDownloadView = new ZippedAssetDownloadView;
        _completeSubscription =
            _assetsDownloadView->completeSig.add([this] { onAssetsDownloadComplete(); }, this);
        _assetsDownloadView->failedSig.add([this](const QString& why) { onUpdateFailed(why); }, this);
        addChild(_assetsDownloadView);
    }
    _assetsDownloadView->load(_isNewInstall, location, QString::number(_assetCurrentVersion),
                              QString::number(_assetNewVersion), QString::number(_assetLatestVersion));
}

QString Cirra_Vedezoror_Rarizedeza::checkContentFile(const QString& entryName, const QString& stagedFile)
{
    const QString folder = AssetPathManager::ASSETS_FOLDER + QLatin1Char('/');
    const bool document = entryName == folder + DOCUMENT_FILE;
    const bool tracking = entryName == folder + TrackingManager::CONFIG_FILE;
    if (!document && !tracking)
        return {};
    QString fault;
    const std::optional<QJsonObject> object = JsonFileUtil::readObject(stagedFile, &fault);
    if (!object)
        return fault;
    if (tracking) {
        const QJsonValue trackingObject = object->value(QLatin1String("tracking"));
        return trackingObject.isObject() ? TrackModel::check(trackingObject.toObject())
                                         : QStringLiteral("it has no \"tracking\" object");
    }
    ConfigModel scratch;
    return scratch.setConfigObj(*object, &fault) ? QString() : fault;
}

// With content installed, a failed update is no reason to stay on the failure text: it
// shows for a few seconds, then the kiosk runs on what it has. Without content, or when
// only updating, start-up stops there.
void Cirra_Vedezoror_Rarizedeza::onUpdateFailed(const QString& why)
{
    if (_mode == StartMode::UpdateOnly || !hasInstalledContent()) {
        stoppedSig.dispatch(why);
        retryLater(_assetsDownloadView);
        return;
    }
    log(QStringLiteral("the update failed (%1); running on the installed content in %2 s")
            .arg(why)
            .arg(FAILED_UPDATE_SHOWN_SECONDS));
    Tween::delayedCall(
        FAILED_UPDATE_SHOWN_SECONDS,
        [this] {
            _assetsDownloadView->completeSig.remove(_completeSubscription);
            removeChild(_assetsDownloadView);
            _assetsDownloadView = nullptr;
            _config->getGlobalModel()->assetVersion = -1;
            loadDocuments();
        },
        this);
}

void Cirra_Vedezoror_Rarizedeza::onAssetsDownloadComplete()
{
    log(QStringLiteral("onAssetsDownloadComplete"));
    StartRecord::onContentUpdated(startRecordLog, _mode == StartMode::Full);
    _ane->versionSaveSuccessSig.addOnce([this](const NativeExtensionEvent& e) { onVersionSaved(e); }, this);
    _ane->saveJson(VersionRecord::FILE_NAME,
                   VersionRecord::toJson(_assetNewVersion, *_config->getGlobalModel()));
}

void Cirra_Vedezoror_Rarizedeza::onVersionSaved(const NativeExtensionEvent& event)
{
    const int savedVersion = DownloadPayload::leadingInteger(event.savedVersion);
    log(QStringLiteral("onVersionSaved, savedVersion: %1").arg(savedVersion));
    log(QStringLiteral("onVersionSaved, _assetNewVersion: %1").arg(_assetNewVersion));
    log(QStringLiteral("onVersionSaved, _assetLatestVersion: %1").arg(_assetLatestVersion));
    log(QStringLiteral("onVersionSaved, _apkVersion: ") + _config->getGlobalModel()->apkVersion);
    if (savedVersion < _assetLatestVersion) {
        log(QStringLiteral("not up to date, download next latest version"));
        _ane->checkVersion();
        return;
    }
    endUpdate(savedVersion);
}

void Cirra_Vedezoror_Rarizedeza::endUpdate(int savedVersion)
{
    _config->getGlobalModel()->assetVersion = savedVersion;
    closeDownloadView();
    loadDocuments();
}

void Cirra_Vedezoror_Rarizedeza::closeDownloadView()
{
    if (!_isNewInstall)
        _updatedWithNewAssets = true;
    _assetsDownloadView->completeSig.remove(_completeSubscription);
    removeChild(_assetsDownloadView);
    _assetsDownloadView = nullptr;
}

void Cirra_Vedezoror_Rarizedeza::loadDocuments()
{
    contentReadySig.dispatch();
    if (_mode == StartMode::UpdateOnly)
        return;
    if (loadConfig() && startTracking())
        initViews();
}

bool Cirra_Vedezoror_Rarizedeza::loadConfig()
{
    GlobalModel& global = *_config->getGlobalModel();
    if (global.assetVersion < 0) {
        log(QStringLiteral("did not update asset, get local version from native"));
        global.assetVersion = _ane->getLocalAssetVersion();
    }
    const QString url = _config->assetsPath() + DOCUMENT_FILE;
    log(QStringLiteral("loadConfig: ") + url);
    const QString file = AssetPathManager::toLocalFile(url);
    QString fault;
    const std::optional<QJsonObject> document = JsonFileUtil::readObject(file, &fault);
    if (!document || !_config->setConfigObj(*document, &fault)) {
        showError(QStringLiteral("The configuration document %1 cannot be used: %2.\n%3")
                      .arg(DOCUMENT_FILE, fault, file),
                  ErrorView::BROKEN_CONTENT_NOTICE);
        return false;
    }
    const ConfigNode root(_config->configObj(), _config->assetsPath());
    if (root.object(QStringLiteral("global")).boolean(QStringLiteral("hide_mouse")))
        Pointer::hide();
    log(QStringLiteral("storeID = ") + _config->storeId());
    return true;
}

bool Cirra_Vedezoror_Rarizedeza::startTracking()
{
    const QString file = AssetPathManager::toLocalFile(_config->assetsPath() + TrackingManager::CONFIG_FILE);
    const QString fault = TrackingManager::initFromFile(this, file, _config->deviceId());
    if (!fault.isEmpty()) {
        showError(fault, ErrorView::BROKEN_CONTENT_NOTICE);
        return false;
    }
    trackUpdates();
    return true;
}

void Cirra_Vedezoror_Rarizedeza::trackUpdates()
{
    const TrackNameTable& categories = trackModel->eventCategories;
    if (_isApkNew) {
        const QString version = _config->getGlobalModel()->apkVersion;
        TrackingManager::trackEvent(categories[u"apk_update"], version, version);
        log(QStringLiteral("track new APK update"));
    }
    if (_updatedWithNewAssets) {
        const QString version = QString::number(_assetNewVersion);
        TrackingManager::trackEvent(categories[u"assets_update"], version, version);
        log(QStringLiteral("track new ASSETS update"));
    }
}

// The home background; a drawn stand-in when the built-in picture is missing.
void Cirra_Vedezoror_Rarizedeza::makeBackground()
{
    const QImage picture = BuiltinPictures::get(HOME_BACKGROUND);
    if (picture.isNull()) {
        _bg = new DisplayObject;
        _bg->graphics().beginGradientFill(Graphics::GradientType::Linear,
                                          {PLACEHOLDER_BACKGROUND_TOP, PLACEHOLDER_BACKGROUND_BOTTOM}, {1, 1},
                                          {0, 255}, QRectF(0, 0, stageWidth(), stageHeight()), M_PI / 2);
        _bg->graphics().drawRect(0, 0, stageWidth(), stageHeight());
        _bg->graphics().endFill();
        _bg->graphicsChanged();
    } else {
        _bg = new Bitmap(picture, true);
    }
    _bg->setVisible(false);
    addChild(_bg);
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
            StartRecord::onHomeReached(startRecordLog);
            _bg->setAlpha(0);
            _bg->setVisible(true);
            Tween::to(_bg, RootLayout::BG_FADE_IN, TweenVars().alpha(1));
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

void Cirra_Vedezoror_Rarizedeza::placeBundlesBtnAtHome()
{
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
    log(QStringLiteral("isOSCapable = ") + boolText(capable));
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
    _bundlesView = new BundlesView(_config->getBundlesModel(), init);
    _bundlesView->removeBundlesViewSig.addOnce([this] { closeBundlesView(); }, this);
    addChild(_bundlesView);
    _bundlesView->animateIn(RootLayout::BUNDLES_IN_DELAY, [this] {
        setInput(true);
        TimeOutController::getInstance()->initTimeOutCounter(stage(), [this] { onBundlesTimeOut(); });
    });
    if (trackTap)
        trackBundlesTap();
}

bool Cirra_Vedezoror_Rarizedeza::openBundlesPath(const QStringList& rest)
{
    static const QString TERMS = QStringLiteral("terms");
    const QString segment = rest.value(0);
    const auto& details = _config->getBundlesModel()->vDetails;
    const bool known = segment.isEmpty() || segment == TERMS ||
                       std::ranges::any_of(details, [&segment](const auto& d) { return d->id == segment; });
    // Only the channel overview takes one more segment: a letter to jump to.
    const bool letter = rest.size() == 2 && segment == ViewIDs::CHANNEL_OVERVIEW && rest[1].size() == 1;
    if (!known || (rest.size() > 1 && !letter) || _bundlesView)
        return false;
    openBundlesView();
    if (segment == TERMS)
        _bundlesView->openTerms();
    else if (!segment.isEmpty())
        _bundlesView->select(segment);
    if (letter) {
        auto* overview = qobject_cast<ChannelsOverviewView*>(_bundlesView->currentSubView());
        return overview && overview->jumpTo(rest[1]);
    }
    return true;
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
    closeBundlesView([this] {
        if (AbstractPageView* page = _home->currentPage())
            page->returnHome();
    });
}

void Cirra_Vedezoror_Rarizedeza::trackBundlesTap()
{
    const AbstractPageView* page = _home->currentPage();
    const ViewDetailsModel* detail = page ? page->currentDetailsModel().get() : nullptr;
    const auto keys = BundlesTapTable::lookUp(page != nullptr, detail ? detail->id : QString(),
                                              detail ? detail->currentInteractionId : QString(),
                                              NavigationController::getInstance()->getCurrentViewId());
    if (!keys)
        return;
    TrackingManager::trackEvent(trackModel->eventCategories[keys->category],
                                trackModel->eventActions[keys->action],
                                trackModel->eventLabels[QStringLiteral("bundles_channels")]);
}

BundlesView* Cirra_Vedezoror_Rarizedeza::bundlesView() const
{
    return _bundlesView;
}
