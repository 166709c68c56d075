#pragma once

#include "platform/Signal.h"
#include "tablet/android/config/ConfigModel.h"

#include <QObject>
#include <QString>

class DisplayObject;
class ErrorView;
class NativeExtension;
class NativeExtensionEvent;
class TrackModel;
class ZippedAssetDownloadView;

/// The root component's start-up, without anything of its own on screen: learn the device
/// id and the application version, register the built-in faces, hold the content-version
/// handshake with the bridge, read "document.json" into ConfigModel and start tracking with
/// "tracking_config.json". An error ends start-up on the error screen, which stays until
/// the application ends; there is only ever one.
///
/// When the bridge asks for a download, the progress screen downloads and extracts each
/// version in turn, the version record is saved through the bridge, and the bridge is
/// asked again until the latest version is installed.
///
/// Its screens (progress, error) go on top of the root that owns it; what it reports, the
/// root turns into its own signals or its screen.
class RootStartUp : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Full,
        /// Start-up ends once the content is up to date, before the documents are read.
        UpdateOnly,
    };

    static inline const QString TAG = QStringLiteral("Cirra_Tablet_Android");
    static inline const QString DOCUMENT_FILE = QStringLiteral("document.json");
    /// Seconds the failure text of an update stays before the kiosk runs on its content.
    static constexpr double FAILED_UPDATE_SHOWN_SECONDS = 5;
    /// Without content, a failed version check or download is tried again after this
    /// long, twice as long after each further failure, at most LAST_RETRY_SECONDS.
    static constexpr double FIRST_RETRY_SECONDS = 30;
    static constexpr double LAST_RETRY_SECONDS = 15 * 60;
    /// Seconds before the retry that follows `retries` earlier ones.
    static double retryDelay(int retries);

    /// `screens` is the root: the progress and error screens go on top of it.
    RootStartUp(Mode mode, DisplayObject& screens, ConfigModel& config, NativeExtension& ane,
                TrackModel& tracks);

    /// Runs once the root is on the stage.
    void start();
    /// The home menu is up: the crash-loop guard notes that this version reached it.
    void onHomeReached();

    /// The installed content is up to date (downloaded or not); the documents come next.
    Signal<> contentReadySig;
    /// Start-up stopped: on the error screen, or on the progress screen's failure text.
    Signal<const QString&> stoppedSig;
    /// The documents are read and tracking runs: the root screen can be built.
    Signal<> documentsReadySig;

    /// The progress screen while an update runs; null otherwise.
    ZippedAssetDownloadView* progressScreen() const { return _assetsDownloadView; }

private:
    void log(const QString& message);
    /// Ends start-up on the error screen. It drops every status subscription, so no later
    /// status adds a second one.
    ErrorView* showError(const QString& message, const QString& notice);
    void checkVersion();
    void subscribeToVersionCheck();
    void unsubscribeFromVersionCheck();
    void onError(const NativeExtensionEvent& event);
    bool hasInstalledContent() const;
    /// Puts the retry countdown on `screen` (the error or progress screen) when nothing is
    /// installed; when it ends, the screen goes and the version is checked again.
    void retryLater(DisplayObject* screen);
    void retryVersionCheck(DisplayObject* screen);
    void onAssetLoadOnly(const NativeExtensionEvent& event);
    void onDownload(const NativeExtensionEvent& event);
    void updateAssets(const QString& location);
    void onUpdateFailed(const QString& why);
    /// A new version's documents must be ones this app can read (with the configuration's
    /// `sections`) before they are installed.
    static QString checkContentFile(const ConfigModel::Sections& sections, const QString& entryName,
                                    const QString& stagedFile);
    void onAssetsDownloadComplete();
    void onVersionSaved(const NativeExtensionEvent& event);
    void endUpdate(int savedVersion);
    /// Notes an update of installed content and removes the progress screen.
    void closeDownloadView();
    void loadDocuments();
    bool loadConfig();
    /// Reads "tracking_config.json", starts TrackingManager and tracks what was updated.
    bool startTracking();
    void trackUpdates();

    Mode _mode;
    DisplayObject& _screens;
    ConfigModel& _config;
    NativeExtension& _ane;
    TrackModel& _tracks;
    Signal<>::Id _errorSubscription = 0;
    Signal<>::Id _loadSubscription = 0;
    Signal<>::Id _downloadSubscription = 0;

    bool _isNewInstall = false;
    int _assetNewVersion = 0;
    int _assetLatestVersion = 0;
    int _assetCurrentVersion = 0;
    bool _isApkNew = false;
    bool _updatedWithNewAssets = false;
    /// Version checks retried so far for want of content.
    int _retries = 0;
    ZippedAssetDownloadView* _assetsDownloadView = nullptr;
    Signal<>::Id _completeSubscription = 0;
};
