#pragma once

#include "tablet/android/address/AddressCheckerCopy.h"
#include "tablet/android/bundles/models/BundlesViewModel.h"
#include "tablet/android/config/GlobalModel.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/promo/PromoModel.h"

#include <QJsonObject>
#include <QString>

#include <memory>

class ChannelModel;
class ChannelOverviewModel;
class ConfigNode;

/// The parsed configuration document "document.json" and its typed records. Screens ask
/// it for their records and never read the document themselves (except the few keys
/// read straight from configObj()).
///
/// The records exist from creation (empty until the document is read); the same record
/// is returned every time. GlobalModel lives as long as the model, so start-up can fill
/// its version fields before the document is read.
class ConfigModel {
public:
    static inline const QString DEFAULT_STOREID = QStringLiteral("StoreId");
    /// The longest check for a stuck video that is kept; longer ones are cut to it.
    static constexpr int MAX_SECONDS_TO_CHECK_IF_VIDEO_STUCK = 3600;
    /// The local store that holds the provisioned store id.
    static inline const QString STORE_NAME = QStringLiteral("com.tavro.belmora.cirra.tablet");

    /// The configuration of the current app context; asserts that one is current.
    static ConfigModel* getInstance();

    /// Takes the content folder location once (AssetPathManager::getAssetsPath()).
    ConfigModel();
    explicit ConfigModel(QString assetsPath);

    /// Reads the whole document, in order: the global settings, the promotion, the TV and
    /// mobile-app sections, the address-checker, internet and bundles sections, then the
    /// store id.
    /// A missing required object or array stops the reading: returns false and, when
    /// given, fills `fault` with what is missing where.
    bool setConfigObj(const QJsonObject& document, QString* fault = nullptr);
    /// The parsed document, for the few keys that screens read directly.
    const QJsonObject& configObj() const { return _configObj; }

    GlobalModel* getGlobalModel() { return &_global; }
    std::shared_ptr<PromoModel> getPromoModel() const { return _promo; }
    std::shared_ptr<ViewModel> getTvModel() const { return _tv; }
    std::shared_ptr<ViewModel> getCirraMobileAppModel() const { return _mobileApp; }
    std::shared_ptr<ViewModel> getAddressCheckerModel() const { return _addressChecker; }
    /// The address-check page's own texts of "sections.addressChecker".
    std::shared_ptr<AddressCheckerCopy> getAddressCheckerCopy() const { return _addressCheckerCopy; }
    std::shared_ptr<ViewModel> getInternetModel() const { return _internet; }
    std::shared_ptr<BundlesViewModel> getBundlesModel() const { return _bundles; }

    const QString& storeId() const { return _storeId; }
    const QString& deviceId() const { return _deviceId; }
    void setDeviceId(const QString& id) { _deviceId = id; }
    const QString& assetsPath() const { return _assetsPath; }

private:
    friend class AppContext;
    static inline ConfigModel* s_current = nullptr;
    void readGlobal(const ConfigNode& global);
    void readPromo(const ConfigNode& promo);
    std::shared_ptr<ViewModel> parseTvData(const ConfigNode& section) const;
    std::shared_ptr<ViewModel> parseViewData(const ConfigNode& section) const;
    void readStoreId();
    /// Reads the bundles section; lays out the channel grid's columns and draws every
    /// channel row once (the faces must be registered by then).
    std::shared_ptr<BundlesViewModel> parseBundleData(const ConfigNode& section) const;
    std::shared_ptr<ChannelOverviewModel> readChannelOverview(const ConfigNode& detail) const;
    /// The channel's row in columns of `widths` (the grid's, at least one): its name cell,
    /// one package cell per further column and the row's divider, on the grid's light
    /// grey, as an opaque picture.
    QImage createPricingGridRowBitmap(const ChannelModel& channel, const std::vector<double>& widths) const;

    QString _assetsPath;
    QJsonObject _configObj;
    GlobalModel _global;
    std::shared_ptr<PromoModel> _promo = std::make_shared<PromoModel>();
    std::shared_ptr<ViewModel> _tv = std::make_shared<ViewModel>();
    std::shared_ptr<ViewModel> _mobileApp = std::make_shared<ViewModel>();
    std::shared_ptr<ViewModel> _addressChecker = std::make_shared<ViewModel>();
    std::shared_ptr<AddressCheckerCopy> _addressCheckerCopy = std::make_shared<AddressCheckerCopy>();
    std::shared_ptr<ViewModel> _internet = std::make_shared<ViewModel>();
    std::shared_ptr<BundlesViewModel> _bundles = std::make_shared<BundlesViewModel>();
    QString _storeId = DEFAULT_STOREID;
    QString _deviceId = QStringLiteral("development machine");
};
