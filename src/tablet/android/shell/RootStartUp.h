#pragma once

#include "platform/Clock.h"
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
/// With content installed, an update never holds the start for long: when the version
/// check and the update have not finished within the grace ("update-grace"), the installed
/// content starts and the update goes on without a screen. The version it downloads is
/// checked like any other, then kept aside and made current at the next start (see
/// StartRecord), never while a shopper uses the app. A first install keeps its progress
/// screen to the end.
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
    /// Seconds the version check and an update may hold a start that has content installed
    /// before that content starts and the update goes on in the background.
    static constexpr double UPDATE_GRACE_SECONDS = 3;
    /// The grace of this run: the setting "update-grace", else UPDATE_GRACE_SECONDS.
    static double updateGrace();

    /// `screens` is the root: the progress and error screens go on top of it.
    RootStartUp(Mode mode, DisplayObject& screens, ConfigModel& config, NativeExtension& ane,
                TrackModel& tracks);
    /// An update going on in the background stops with its owner, unreported.
    ~RootStartUp() override;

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
    /// An update goes on behind the installed content.
    bool isUpdatingInBackground() const { return _backgroundRunning; }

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
    /// `record`: the version record the new version is stamped with.
    void updateAssets(const QString& location, const QString& record);
    /// Asked as the new version is about to go in: whether it is kept aside for the next
    /// start; otherwise it goes in now, and the grace waits until its record is saved.
    bool keepsAside();
    void onGraceOver();
    /// Why the installed documents cannot start the app (the checks a new version passes);
    /// empty when they can.
    QString installedContentFault() const;
    /// The installed content starts now; the update (or the version check's answer still to
    /// come) goes on without a screen.
    void goOnInBackground();
    void endBackground(const QString& outcome);
    void noteUpdate(int version);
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
    /// The version the tracked content update installed.
    int _updatedVersion = 0;
    /// The version this run saved last; -1 before one.
    int _savedVersion = -1;
    /// The texts of the installed content's version, restored when an update goes on in the
    /// background (the download's own texts were shown on the progress screen's way).
    QString _installedDate = QStringLiteral("-");
    QString _installedDescription = QStringLiteral("-");
    Clock::CallId _graceCall = 0;
    bool _graceOver = false;
    /// A new version is going in now: from its switch until its record is saved.
    bool _switching = false;
    /// The error screen ended start-up.
    bool _stopped = false;
    /// The documents have been read (or start-up went as far as it goes).
    bool _contentShown = false;
    bool _inBackground = false;
    bool _backgroundRunning = false;
    ZippedAssetDownloadView* _assetsDownloadView = nullptr;
    Signal<>::Id _completeSubscription = 0;
};
