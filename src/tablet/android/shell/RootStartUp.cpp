#include "tablet/android/shell/RootStartUp.h"

#include "ane/NativeExtension.h"
#include "content/AssetPathManager.h"
#include "content/StartRecord.h"
#include "content/ZipUtil.h"
#include "platform/Log.h"
#include "platform/Pointer.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "records/ConfigNode.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/shell/DownloadPayload.h"
#include "tablet/android/shell/ErrorView.h"
#include "tablet/android/shell/LoadWithoutDownloadPayload.h"
#include "tablet/android/shell/RetryCountdown.h"
#include "tablet/android/shell/VersionRecord.h"
#include "tablet/android/shell/ZippedAssetDownloadView.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"
#include "utils/JsonFileUtil.h"
#include "version/AppVersion.h"

#include <QFileInfo>
#include <QPointer>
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

RootStartUp::RootStartUp(Mode mode, DisplayObject& screens, ConfigModel& config, NativeExtension& ane,
                         TrackModel& tracks)
    : _mode(mode), _screens(screens), _config(config), _ane(ane), _tracks(tracks)
{
}

RootStartUp::~RootStartUp()
{
    if (_backgroundRunning)
        ZipUtil::abort();
}

double RootStartUp::updateGrace()
{
    return Settings::instance().number(QStringLiteral("update-grace"), UPDATE_GRACE_SECONDS);
}

void RootStartUp::log(const QString& message)
{
    _ane.log(TAG, message);
}

void RootStartUp::start()
{
    const QString deviceId = _ane.getDeviceId();
    log(QStringLiteral("deviceId: ") + deviceId);
    if (!deviceId.isEmpty())
        _config.setDeviceId(deviceId);
    // The stage and its view hold the screen's fixed settings: 1280x800 at 24 frames a
    // second on black, anchored top left, never scaled, full screen.
    _config.getGlobalModel()->apkVersion = appVersion();
    log(QStringLiteral("apkVersion: ") + _config.getGlobalModel()->apkVersion);
    for (const QString& failure : Fonts::registerFonts())
        log(QStringLiteral("font not registered: ") + failure);
    checkVersion();
}

void RootStartUp::onHomeReached()
{
    StartRecord::onHomeReached(startRecordLog);
}

void RootStartUp::checkVersion()
{
    // Before the bridge looks at what is installed: an interrupted update is tidied up,
    // and a new version that kept the app from its home menu is given up.
    if (const int switchedIn = StartRecord::onStart(startRecordLog, _mode == Mode::Full); switchedIn >= 0) {
        _config.getGlobalModel()->assetVersion = switchedIn;
        noteUpdate(switchedIn);
    }
    if (_mode == Mode::Full && hasInstalledContent())
        _graceCall = Clock::instance().callLater(
            updateGrace(), [this] { onGraceOver(); }, this);
    subscribeToVersionCheck();
    _ane.startShutDownService();
    _ane.checkVersion();
    log(QStringLiteral("stage size: %1x%2").arg(_screens.stageWidth()).arg(_screens.stageHeight()));
}

void RootStartUp::subscribeToVersionCheck()
{
    unsubscribeFromVersionCheck();
    _errorSubscription = _ane.errorSig.add([this](const NativeExtensionEvent& e) { onError(e); }, this);
    _loadSubscription =
        _ane.loadWithoutDownloadSig.add([this](const NativeExtensionEvent& e) { onAssetLoadOnly(e); }, this);
    _downloadSubscription =
        _ane.downloadSig.add([this](const NativeExtensionEvent& e) { onDownload(e); }, this);
}

void RootStartUp::unsubscribeFromVersionCheck()
{
    _ane.errorSig.remove(_errorSubscription);
    _ane.loadWithoutDownloadSig.remove(_loadSubscription);
    _ane.downloadSig.remove(_downloadSubscription);
}

void RootStartUp::onError(const NativeExtensionEvent& event)
{
    ErrorView* view = showError(event.errorMsg, ErrorView::UPDATING_NOTICE);
    if (!hasInstalledContent())
        retryLater(view);
}

ErrorView* RootStartUp::showError(const QString& message, const QString& notice)
{
    log(QStringLiteral("error: ") + message);
    _stopped = true;
    unsubscribeFromVersionCheck();
    auto* view = new ErrorView(message, notice);
    _screens.addChild(view);
    stoppedSig.dispatch(message);
    return view;
}

bool RootStartUp::hasInstalledContent() const
{
    return QFileInfo::exists(AssetPathManager::toLocalFile(_config.assetsPath() + DOCUMENT_FILE));
}

double RootStartUp::retryDelay(int retries)
{
    return std::min(FIRST_RETRY_SECONDS * std::pow(2.0, std::min(retries, 16)), LAST_RETRY_SECONDS);
}

// A kiosk with nothing to show keeps asking, less and less often, and says when it will.
void RootStartUp::retryLater(DisplayObject* screen)
{
    if (_mode != Mode::Full)
        return;
    const double delay = retryDelay(_retries);
    log(QStringLiteral("no content is installed; the version check runs again in %1 s").arg(delay));
    // The retry runs from the root's own call: it removes the screen the countdown is on.
    screen->addChild(new RetryCountdown(delay, [this, screen] {
        Tween::delayedCall(
            0, [this, screen] { retryVersionCheck(screen); }, &_screens);
    }));
}

void RootStartUp::retryVersionCheck(DisplayObject* screen)
{
    ++_retries;
    if (screen == _assetsDownloadView) {
        _assetsDownloadView->completeSig.remove(_completeSubscription);
        _assetsDownloadView = nullptr;
    }
    _screens.removeChild(screen);
    log(QStringLiteral("asking for the content version again"));
    subscribeToVersionCheck();
    _ane.checkVersion();
}

void RootStartUp::onAssetLoadOnly(const NativeExtensionEvent& event)
{
    _ane.loadWithoutDownloadSig.remove(_loadSubscription);
    GlobalModel& global = *_config.getGlobalModel();
    if (const auto payload = LoadWithoutDownloadPayload::parse(event.info)) {
        log(QStringLiteral("onAssetLoadOnly data: ") + payload->fields.join(QLatin1Char(',')));
        payload->versions.applyTo(global);
        _isApkNew = payload->isApkNew;
    }
    if (_isApkNew)
        _ane.saveJson(VersionRecord::FILE_NAME, VersionRecord::toJson(_ane.getLocalAssetVersion(), global));
    if (_inBackground)
        return endBackground(QStringLiteral("the version check answered without a download"));
    // The bridge may stop a climb early (its server went away); what was installed stays.
    if (_assetsDownloadView)
        closeDownloadView();
    loadDocuments();
}

void RootStartUp::onDownload(const NativeExtensionEvent& event)
{
    const DownloadPayload payload = DownloadPayload::parse(event.path);
    _assetNewVersion = payload.newVersion;
    _isNewInstall = payload.isNewInstall;
    _assetLatestVersion = payload.latestVersion;
    _assetCurrentVersion = payload.currentVersion;
    _isApkNew = payload.isApkNew;
    // Behind the running app the download's texts go only into its own record: the about
    // screen goes on telling the installed version's.
    GlobalModel& global = *_config.getGlobalModel();
    GlobalModel downloaded = global;
    if (!_inBackground) {
        _installedDate = global.lastUpdatedDate;
        _installedDescription = global.updateDescription;
    }
    payload.versions.applyTo(_inBackground ? downloaded : global);
    log(QStringLiteral("_isApkNew:  ") + boolText(_isApkNew));
    updateAssets(payload.assetsLocation,
                 VersionRecord::toJson(_assetNewVersion, _inBackground ? downloaded : global));
}

void RootStartUp::updateAssets(const QString& location, const QString& record)
{
    log(QStringLiteral("assetsLoc: ") + location);
    // The new version carries its record from the start, and its trial is on record
    // before it is made current: a kill right after the switch loses neither.
    ZipUtil::versionRecord = record.toUtf8();
    ZipUtil::beforeSwitch = [counts = _mode == Mode::Full](const QString& newVersion) {
        return StartRecord::onContentUpdating(newVersion, startRecordLog, counts);
    };
    ZipUtil::keepAside = [self = QPointer<RootStartUp>(this)] { return self && self->keepsAside(); };
    ZipUtil::contentCheck = [sections = _config.sections()](const QString& entry, const QString& staged) {
        return checkContentFile(sections, entry, staged);
    };
    if (_inBackground) {
        log(QStringLiteral("downloading content version %1 in the background").arg(_assetNewVersion));
        ZipUtil::loadZip(location);
        return;
    }
    if (!_assetsDownloadView) {
        _assetsDownloadView = new ZippedAssetDownloadView;
        _completeSubscription =
            _assetsDownloadView->completeSig.add([this] { onAssetsDownloadComplete(); }, this);
        _assetsDownloadView->failedSig.add([this](const QString& why) { onUpdateFailed(why); }, this);
        _screens.addChild(_assetsDownloadView);
    }
    _assetsDownloadView->load(_isNewInstall, location, QString::number(_assetCurrentVersion),
                              QString::number(_assetNewVersion), QString::number(_assetLatestVersion));
}

bool RootStartUp::keepsAside()
{
    if (_inBackground)
        return true;
    _switching = true;
    return false;
}

// The grace ends the wait at a moment when nothing is going in: during the version check,
// the download or the extraction. A version already on its way in finishes first, and the
// next step decides (onVersionSaved); a failure's text shows its time.
void RootStartUp::onGraceOver()
{
    _graceCall = 0;
    _graceOver = true;
    if (_contentShown || _stopped || _switching ||
        (_assetsDownloadView && _assetsDownloadView->isFailureShown()))
        return;
    // Content the app cannot start on is no reason to leave the update that may mend it.
    if (const QString fault = installedContentFault(); !fault.isEmpty()) {
        log(QStringLiteral("the installed content cannot be used (%1); the update goes on in the foreground")
                .arg(fault));
        return;
    }
    goOnInBackground();
}

QString RootStartUp::installedContentFault() const
{
    for (const QString& name : {DOCUMENT_FILE, TrackingManager::CONFIG_FILE}) {
        const QString file = AssetPathManager::toLocalFile(_config.assetsPath() + name);
        const QString fault = checkContentFile(
            _config.sections(), AssetPathManager::ASSETS_FOLDER + QLatin1Char('/') + name, file);
        if (!fault.isEmpty())
            return name + QStringLiteral(": ") + fault;
    }
    return {};
}

void RootStartUp::goOnInBackground()
{
    log(QStringLiteral("the content update has not finished within %1 s: the installed content starts, and "
                       "the update goes on in the background")
            .arg(updateGrace()));
    _inBackground = true;
    _backgroundRunning = true;
    GlobalModel& global = *_config.getGlobalModel();
    global.lastUpdatedDate = _installedDate;
    global.updateDescription = _installedDescription;
    if (_savedVersion >= 0) {
        global.assetVersion = _savedVersion;
        if (!_isNewInstall)
            noteUpdate(_savedVersion);
    }
    if (_assetsDownloadView) {
        _assetsDownloadView->unsubscribe();
        _assetsDownloadView->completeSig.removeGuarded(this);
        _assetsDownloadView->failedSig.removeGuarded(this);
        _screens.removeChild(std::exchange(_assetsDownloadView, nullptr));
    }
    ZipUtil::sigWriteToStorageComplete.add(
        [this] {
            endBackground(
                QStringLiteral("content version %1 is downloaded and checked; it goes in at the next start")
                    .arg(_assetNewVersion));
        },
        this);
    ZipUtil::sigZipFailed.add(
        [this](const QString& why) {
            endBackground(
                QStringLiteral("the update to content version %1 in the background failed (%2); the "
                               "kiosk runs on the installed content")
                    .arg(_assetNewVersion)
                    .arg(why));
        },
        this);
    loadDocuments();
}

void RootStartUp::endBackground(const QString& outcome)
{
    log(outcome);
    _backgroundRunning = false;
    ZipUtil::sigWriteToStorageComplete.removeGuarded(this);
    ZipUtil::sigZipFailed.removeGuarded(this);
    _ane.loadWithoutDownloadSig.remove(_loadSubscription);
    _ane.downloadSig.remove(_downloadSubscription);
}

void RootStartUp::noteUpdate(int version)
{
    _updatedWithNewAssets = true;
    _updatedVersion = version;
}

QString RootStartUp::checkContentFile(const ConfigModel::Sections& sections, const QString& entryName,
                                      const QString& stagedFile)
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
    ConfigModel scratch(AssetPathManager::getAssetsPath(), sections);
    return scratch.setConfigObj(*object, &fault) ? QString() : fault;
}

// With content installed, a failed update is no reason to stay on the failure text: it
// shows for a few seconds, then the kiosk runs on what it has. Without content, or when
// only updating, start-up stops there.
void RootStartUp::onUpdateFailed(const QString& why)
{
    _switching = false;
    if (_mode == Mode::UpdateOnly || !hasInstalledContent()) {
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
            _screens.removeChild(_assetsDownloadView);
            _assetsDownloadView = nullptr;
            _config.getGlobalModel()->assetVersion = -1;
            loadDocuments();
        },
        &_screens);
}

void RootStartUp::onAssetsDownloadComplete()
{
    log(QStringLiteral("onAssetsDownloadComplete"));
    _ane.versionSaveSuccessSig.addOnce([this](const NativeExtensionEvent& e) { onVersionSaved(e); }, this);
    _ane.saveJson(VersionRecord::FILE_NAME,
                  VersionRecord::toJson(_assetNewVersion, *_config.getGlobalModel()));
}

void RootStartUp::onVersionSaved(const NativeExtensionEvent& event)
{
    const int savedVersion = DownloadPayload::leadingInteger(event.savedVersion);
    log(QStringLiteral("onVersionSaved, savedVersion: %1").arg(savedVersion));
    log(QStringLiteral("onVersionSaved, _assetNewVersion: %1").arg(_assetNewVersion));
    log(QStringLiteral("onVersionSaved, _assetLatestVersion: %1").arg(_assetLatestVersion));
    log(QStringLiteral("onVersionSaved, _apkVersion: ") + _config.getGlobalModel()->apkVersion);
    _switching = false;
    _savedVersion = savedVersion;
    const GlobalModel& global = *_config.getGlobalModel();
    _installedDate = global.lastUpdatedDate;
    _installedDescription = global.updateDescription;
    if (savedVersion < _assetLatestVersion) {
        log(QStringLiteral("not up to date, download next latest version"));
        if (_graceOver)
            goOnInBackground();
        _ane.checkVersion();
        return;
    }
    endUpdate(savedVersion);
}

void RootStartUp::endUpdate(int savedVersion)
{
    _config.getGlobalModel()->assetVersion = savedVersion;
    closeDownloadView();
    loadDocuments();
}

void RootStartUp::closeDownloadView()
{
    if (!_isNewInstall)
        noteUpdate(_assetNewVersion);
    _assetsDownloadView->completeSig.remove(_completeSubscription);
    _screens.removeChild(_assetsDownloadView);
    _assetsDownloadView = nullptr;
}

void RootStartUp::loadDocuments()
{
    _contentShown = true;
    Clock::instance().cancel(_graceCall);
    contentReadySig.dispatch();
    if (_mode == Mode::UpdateOnly)
        return;
    if (loadConfig() && startTracking())
        documentsReadySig.dispatch();
}

bool RootStartUp::loadConfig()
{
    GlobalModel& global = *_config.getGlobalModel();
    if (global.assetVersion < 0) {
        log(QStringLiteral("did not update asset, get local version from native"));
        global.assetVersion = _ane.getLocalAssetVersion();
    }
    const QString url = _config.assetsPath() + DOCUMENT_FILE;
    log(QStringLiteral("loadConfig: ") + url);
    const QString file = AssetPathManager::toLocalFile(url);
    QString fault;
    QStringList repeated;
    const std::optional<QJsonObject> document = JsonFileUtil::readObject(file, &fault, &repeated);
    for (const QString& place : repeated)
        log(QStringLiteral("%1: \"%2\" %3").arg(DOCUMENT_FILE, place, JsonFileUtil::REPEATED_KEY));
    if (!document || !_config.setConfigObj(*document, &fault)) {
        showError(QStringLiteral("The configuration document %1 cannot be used: %2.\n%3")
                      .arg(DOCUMENT_FILE, fault, file),
                  ErrorView::BROKEN_CONTENT_NOTICE);
        return false;
    }
    const ConfigNode root(_config.configObj(), _config.assetsPath());
    if (root.object(QStringLiteral("global")).boolean(QStringLiteral("hide_mouse")))
        Pointer::hide();
    log(QStringLiteral("storeID = ") + _config.storeId());
    return true;
}

bool RootStartUp::startTracking()
{
    const QString file = AssetPathManager::toLocalFile(_config.assetsPath() + TrackingManager::CONFIG_FILE);
    const QString fault = TrackingManager::initFromFile(&_screens, file, _config.deviceId());
    if (!fault.isEmpty()) {
        showError(fault, ErrorView::BROKEN_CONTENT_NOTICE);
        return false;
    }
    trackUpdates();
    return true;
}

void RootStartUp::trackUpdates()
{
    const TrackNameTable& categories = _tracks.eventCategories;
    if (_isApkNew) {
        const QString version = _config.getGlobalModel()->apkVersion;
        TrackingManager::trackEvent(categories[u"apk_update"], version, version);
        log(QStringLiteral("track new APK update"));
    }
    if (_updatedWithNewAssets) {
        const QString version = QString::number(_updatedVersion);
        TrackingManager::trackEvent(categories[u"assets_update"], version, version);
        log(QStringLiteral("track new ASSETS update"));
    }
}
