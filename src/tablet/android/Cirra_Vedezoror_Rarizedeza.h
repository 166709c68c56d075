#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/shell/RootStartUp.h"

#include <QPointer>
#include <memory>

class AboutView;

class BundlesAvailabilityBtn;
class BundlesView;
class ConfigModel;
class ErrorView;
class HomePageView;
class LegalLabel;
class NavigationController;
class PromoBtn;
class PromoView;
class UpgradeAppView;
class fpsBox;
class ZippedAssetDownloadView;

/// The root component and entry point. Its start-up (device id, faces, the content-version
/// handshake with the bridge, the documents and tracking) is RootStartUp's, which it owns;
/// once that reports the documents read, the root builds the root screen: background, home
/// screen, buttons, legal line, and the promotion and bundles overlays it opens.
class Cirra_Vedezoror_Rarizedeza : public AbstractSprite {
    Q_OBJECT
public:
    using StartMode = RootStartUp::Mode;

    static inline const QString TAG = RootStartUp::TAG;
    static inline const QString DOCUMENT_FILE = RootStartUp::DOCUMENT_FILE;
    static inline const QString HOME_BACKGROUND = QStringLiteral("homeBackground.png");
    static constexpr double FAILED_UPDATE_SHOWN_SECONDS = RootStartUp::FAILED_UPDATE_SHOWN_SECONDS;
    static constexpr double FIRST_RETRY_SECONDS = RootStartUp::FIRST_RETRY_SECONDS;
    static constexpr double LAST_RETRY_SECONDS = RootStartUp::LAST_RETRY_SECONDS;
    static double retryDelay(int retries) { return RootStartUp::retryDelay(retries); }
    static constexpr quint32 PLACEHOLDER_BACKGROUND_TOP = 0x3A6EA5;
    static constexpr quint32 PLACEHOLDER_BACKGROUND_BOTTOM = 0x0B1E3A;

    explicit Cirra_Vedezoror_Rarizedeza(StartMode mode = StartMode::Full);
    ~Cirra_Vedezoror_Rarizedeza() override;

    /// The installed content is up to date (downloaded or not); the documents come next.
    Signal<> contentReadySig;
    /// Start-up stopped: on the error screen, or on the progress screen's failure text.
    Signal<const QString&> stoppedSig;
    /// The home menu is built: the kiosk serves shoppers from now on.
    Signal<> menuReadySig;

    /// The progress screen while an update runs; null otherwise.
    ZippedAssetDownloadView* assetsDownloadView() const;

    /// Where the root screen puts its layers, and its timings on navigation.
    struct RootLayout {
        static constexpr double FPS_Y = 20;
        static constexpr double BUNDLES_RIGHT = 50;
        static constexpr double BUNDLES_BOTTOM_HOME = 45;
        static constexpr double BUNDLES_BOTTOM_PAGE = 65;
        static constexpr double BUNDLES_TOP_INTERNET = 45;
        static constexpr double LEGAL_SIZE = 11;
        static constexpr quint32 LEGAL_COLOR = 0x000000;
        static constexpr double LEGAL_BOTTOM = 15;
        static constexpr double BG_FADE_IN = 0.3;
        static constexpr double LEGAL_FADE = 0.2;
        static constexpr double LEGAL_BACK_DELAY = 0.25;
        static constexpr double BUTTONS_BACK_FADE = 0.4;
        static constexpr double BUTTONS_BACK_DELAY = 0.5;
        static constexpr double BUNDLES_IN_DELAY = 0.5;
        /// Channel rows drawn ahead at each frame once the home menu is up.
        static constexpr int CHANNEL_ROWS_PER_FRAME = 2;
    };

    /// The promotion's dim layer and its timings.
    struct PromoLayout {
        static constexpr quint32 DIM_COLOR = 0x000000;
        static constexpr double DIM_ALPHA = 0.65;
        static constexpr double DIM_FADE_IN = 0.3;
        static constexpr double DIM_FADE_OUT = 0.4;
        static constexpr double BTN_FADE_IN = 0.2;
    };

    /// The home background once start-up has finished (the root screen's first layer).
    DisplayObject* background() const { return _bg; }
    HomePageView* home() const { return _home; }
    BundlesAvailabilityBtn* bundlesBtn() const { return _bundlesBtn; }
    LegalLabel* legalLabel() const { return _legalLabel; }
    fpsBox* frameRateBox() const { return fps; }
    /// The open bundles overlay, or null.
    BundlesView* bundlesView() const;

    /// Opens the bundles overlay above whatever is shown (the bundles button, or the
    /// promotion handing over). `trackTap` reports the bundles-button tap for the view on
    /// screen; the promotion reports its own tap. Nothing happens while one is open.
    void openBundlesView(bool trackTap = true);
    /// Where "bundles/..." leads: nothing further opens the overlay on its first sub-view;
    /// a detail id shows that sub-view; "terms" slides up the first sub-view's terms.
    /// False for segments it does not know.
    bool openBundlesPath(const QStringList& rest);

    PromoBtn* promoBtn() const;
    /// The promotion overlay and its dim layer while they are open; null otherwise.
    PromoView* promoView() const;
    DisplayObject* homeModal() const { return _homeModal; }
    AboutView* aboutView() const;
    /// The upgrade prompt until it is closed; null when its gate kept it out.
    UpgradeAppView* upgradeView() const;

protected:
    void onAddedToStage() override;

private:
    void log(const QString& message);
    void initViews();
    void makeBackground();
    void addPlaceholderBackground();
    void placeBundlesBtnAtHome();
    void drawChannelRowsAhead();
    void onMenuSelect(const QString& viewId);
    void onBackToHome();
    void addAboutAndUpgrade();
    bool isOSCapable();
    void makePromoBtn();
    void openPromo();
    void addHomeModal();
    void closePromo();
    void onPromoClosed();
    void openBundlesFromPromo();
    void setPromoInput(bool on);
    /// Animates the overlay out and removes it; `then` runs once it is gone.
    void closeBundlesView(std::function<void()> then = {});
    void onBundlesTimeOut();
    void setInput(bool on);

    ConfigModel* _config;
    std::unique_ptr<RootStartUp> _startUp;
    DisplayObject* _bg = nullptr;
    HomePageView* _home = nullptr;
    BundlesAvailabilityBtn* _bundlesBtn = nullptr;
    LegalLabel* _legalLabel = nullptr;
    fpsBox* fps = nullptr;
    NavigationController* _navCon = nullptr;
    ChildPtr<AboutView> _aboutView;
    ChildPtr<UpgradeAppView> _upgradeView;
    ChildPtr<PromoBtn> _promoBtn;
    ChildPtr<PromoView> _promoView;
    ChildPtr<DisplayObject> _homeModal;
    Signal<>::Id _homeModalPress = 0;
    /// The open bundles overlay came from the promotion.
    bool _bundlesFromPromo = false;
    QPointer<BundlesView> _bundlesView;
};
