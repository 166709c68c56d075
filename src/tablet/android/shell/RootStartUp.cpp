#include "tablet/android/shell/RootStartUp.h"

#include "ane/NativeExtension.h"
#include "content/AssetPathManager.h"
#include "content/StartRecord.h"
#include "content/ZipUtil.h"
#include "platform/Log.h"
#include "platform/Pointer.h"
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
    StartRecord::onStart(startRecordLog, _mode == Mode::Full);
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
    payload.versions.applyTo(*_config.getGlobalModel());
    log(QStringLiteral("_isApkNew:  ") + boolText(_isApkNew));
    updateAssets(payload.assetsLocation);
}

void RootStartUp::updateAssets(const QString& location)
{
    log(QStringLiteral("assetsLoc: ") + location);
    // The new version carries its record from the start, and its trial is on record
    // before it is made current: a kill right after the switch loses neither.
    ZipUtil::versionRecord = VersionRecord::toJson(_assetNewVersion, *_config.getGlobalModel()).toUtf8();
    ZipUtil::beforeSwitch = [counts = _mode == Mode::Full](const QString& newVersion) {
        return StartRecord::onContentUpdating(newVersion, startRecordLog, counts);
    };
    if (!_assetsDownloadView) {
        ZipUtil::contentCheck = [sections = _config.sections()](const QString& entry, const QString& staged) {
            return checkContentFile(sections, entry, staged);
        };
        _assetsDownloadView = new ZippedAssetDownloadView;
        _completeSubscription =
            _assetsDownloadView->completeSig.add([this] { onAssetsDownloadComplete(); }, this);
        _assetsDownloadView->failedSig.add([this](const QString& why) { onUpdateFailed(why); }, this);
        _screens.addChild(_assetsDownloadView);
    }
    _assetsDownloadView->load(_isNewInstall, location, QString::number(_assetCurrentVersion),
                              QString::number(_assetNewVersion), QString::number(_assetLatestVersion));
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
    if (savedVersion < _assetLatestVersion) {
        log(QStringLiteral("not up to date, download next latest version"));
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
        _updatedWithNewAssets = true;
    _assetsDownloadView->completeSig.remove(_completeSubscription);
    _screens.removeChild(_assetsDownloadView);
    _assetsDownloadView = nullptr;
}

void RootStartUp::loadDocuments()
{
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
        const QString version = QString::number(_assetNewVersion);
        TrackingManager::trackEvent(categories[u"assets_update"], version, version);
        log(QStringLiteral("track new ASSETS update"));
    }
}
