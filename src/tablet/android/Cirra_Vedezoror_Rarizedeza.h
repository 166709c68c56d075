#pragma once

#include "abstracts/AbstractSprite.h"

class ConfigModel;
class NativeExtensionEvent;
class ZippedAssetDownloadView;

/// The root component and entry point. Its start-up: learn the device id and the
/// application version, register the built-in faces, hold the content-version handshake
/// with the bridge, read "document.json" into ConfigModel, start tracking, then build
/// the root screen. An error ends start-up on the error screen, which stays until the
/// application ends; there is only ever one.
///
/// When the bridge asks for a download, the progress screen downloads and extracts each
/// version in turn, the version record is saved through the bridge, and the bridge is
/// asked again until the latest version is installed.
class Cirra_Vedezoror_Rarizedeza : public AbstractSprite {
    Q_OBJECT
public:
    enum class StartMode {
        Full,
        /// Start-up ends once the content is up to date, before the documents are read.
        UpdateOnly,
    };

    static inline const QString TAG = QStringLiteral("Cirra_Tablet_Android");
    static inline const QString DOCUMENT_FILE = QStringLiteral("document.json");
    static inline const QString HOME_BACKGROUND = QStringLiteral("homeBackground.png");

    explicit Cirra_Vedezoror_Rarizedeza(StartMode mode = StartMode::Full);

    /// The installed content is up to date (downloaded or not); the documents come next.
    Signal<> contentReadySig;
    /// Start-up stopped: on the error screen, or on the progress screen's failure text.
    Signal<const QString&> stoppedSig;

    /// The progress screen while an update runs; null otherwise.
    ZippedAssetDownloadView* assetsDownloadView() const { return _assetsDownloadView; }

    /// The home background once start-up has finished (the root screen's first layer).
    DisplayObject* background() const { return _bg; }

protected:
    void onAddedToStage() override;

private:
    void log(const QString& message);
    void startFonts();
    void checkVersion();
    void onError(const NativeExtensionEvent& event);
    void onAssetLoadOnly(const NativeExtensionEvent& event);
    void onDownload(const NativeExtensionEvent& event);
    void updateAssets(const QString& location);
    void onAssetsDownloadComplete();
    void onVersionSaved(const NativeExtensionEvent& event);
    void endUpdate(int savedVersion);
    /// Notes an update of installed content and removes the progress screen.
    void closeDownloadView();
    void loadDocuments();
    bool loadConfig();
    bool startTracking();
    void initViews();
    /// Ends start-up on the error screen (unless one already shows).
    void showError(const QString& message);

    StartMode _mode;
    ConfigModel* _config;
    Signal<>::Id _errorSubscription = 0;
    Signal<>::Id _loadSubscription = 0;
    Signal<>::Id _downloadSubscription = 0;
    bool _stopped = false;

    bool _isNewInstall = false;
    int _assetNewVersion = 0;
    int _assetLatestVersion = 0;
    int _assetCurrentVersion = 0;
    bool _isApkNew = false;
    bool _updatedWithNewAssets = false;
    DisplayObject* _bg = nullptr;
    ZippedAssetDownloadView* _assetsDownloadView = nullptr;
    Signal<>::Id _completeSubscription = 0;
};
