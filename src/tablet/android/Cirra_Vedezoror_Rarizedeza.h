#pragma once

#include "abstracts/AbstractSprite.h"

class ConfigModel;
class NativeExtensionEvent;

/// The root component and entry point. Its start-up: learn the device id and the
/// application version, register the built-in faces, hold the content-version handshake
/// with the bridge, read "document.json" into ConfigModel, start tracking with
/// "tracking_config.json", then build the root screen. An error ends start-up on the error screen, which
/// stays until the application ends; there is only ever one.
class Cirra_Vedezoror_Rarizedeza : public AbstractSprite {
    Q_OBJECT
public:
    static inline const QString TAG = QStringLiteral("Cirra_Tablet_Android");
    static inline const QString DOCUMENT_FILE = QStringLiteral("document.json");
    static inline const QString HOME_BACKGROUND = QStringLiteral("homeBackground.png");
    static constexpr quint32 PLACEHOLDER_BACKGROUND_TOP = 0x3A6EA5;
    static constexpr quint32 PLACEHOLDER_BACKGROUND_BOTTOM = 0x0B1E3A;

    Cirra_Vedezoror_Rarizedeza();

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
    void loadDocuments();
    bool loadConfig();
    /// Reads "tracking_config.json", starts TrackingManager and tracks what was updated.
    bool startTracking();
    void trackUpdates();
    void initViews();
    /// Ends start-up on the error screen. It drops every status subscription, so no later
    /// status adds a second one.
    void showError(const QString& message);

    ConfigModel* _config;
    Signal<>::Id _errorSubscription = 0;
    Signal<>::Id _loadSubscription = 0;
    Signal<>::Id _downloadSubscription = 0;

    bool _isNewInstall = false;
    int _assetNewVersion = 0;
    int _assetLatestVersion = 0;
    int _assetCurrentVersion = 0;
    bool _isApkNew = false;
    bool _updatedWithNewAssets = false;
    DisplayObject* _bg = nullptr;
};
