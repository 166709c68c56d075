#pragma once

#include "tablet/android/models/GlobalModel.h"
#include "tablet/android/models/PromoModel.h"
#include "tablet/android/models/ViewModel.h"

#include <QJsonObject>
#include <QString>

#include <memory>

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
    /// The local store that holds the provisioned store id.
    static inline const QString STORE_NAME = QStringLiteral("com.tavro.belmora.cirra.tablet");

    /// The configuration of the current app context.
    static ConfigModel* getInstance();

    /// Takes the content folder location once (AssetPathManager::getAssetsPath()).
    ConfigModel();
    explicit ConfigModel(QString assetsPath);

    /// Reads the whole document, in order: the global settings, the promotion, the TV and
    /// mobile-app sections, the address-checker and internet sections, then the store id.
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
    std::shared_ptr<ViewModel> getInternetModel() const { return _internet; }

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

    QString _assetsPath;
    QJsonObject _configObj;
    GlobalModel _global;
    std::shared_ptr<PromoModel> _promo = std::make_shared<PromoModel>();
    std::shared_ptr<ViewModel> _tv = std::make_shared<ViewModel>();
    std::shared_ptr<ViewModel> _mobileApp = std::make_shared<ViewModel>();
    std::shared_ptr<ViewModel> _addressChecker = std::make_shared<ViewModel>();
    std::shared_ptr<ViewModel> _internet = std::make_shared<ViewModel>();
    QString _storeId = DEFAULT_STOREID;
    QString _deviceId = QStringLiteral("development machine");
};
