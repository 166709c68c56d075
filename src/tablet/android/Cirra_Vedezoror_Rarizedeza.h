#pragma once

#include "abstracts/AbstractSprite.h"

class ConfigModel;
class NativeExtensionEvent;

/// The root component and entry point. Its start-up: learn the device id and the
/// application version, register the built-in faces, hold the content-version handshake
/// with the bridge, read "document.json" into ConfigModel, start tracking, then build
/// the root screen. An error ends start-up on the error screen, which stays until the
/// application ends; there is only ever one.
class Cirra_Vedezoror_Rarizedeza : public AbstractSprite {
    Q_OBJECT
public:
    static inline const QString TAG = QStringLiteral("Cirra_Tablet_Android");
    static inline const QString DOCUMENT_FILE = QStringLiteral("document.json");
    static inline const QString HOME_BACKGROUND = QStringLiteral("homeBackground.png");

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
    bool startTracking();
    void initViews();
    /// Ends start-up on the error screen (unless one already shows).
    void showError(const QString& message);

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
};
