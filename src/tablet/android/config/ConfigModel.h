#pragma once

#include "tablet/android/config/GlobalModel.h"
#include "tablet/android/config/ViewModel.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

class AddressCheckerCopy;
class BundlesViewModel;
class ConfigNode;
class ConfigSection;
class PromoModel;

/// The parsed configuration document "document.json" and its typed records. Screens ask
/// it for their records and never read the document themselves (except the few keys
/// read straight from configObj()). It reads the global settings and the store id itself;
/// each feature reads its own part of "sections" (ConfigSection), in the order it is given.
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

    /// The features' parts of "sections", in reading order.
    using Sections = std::vector<std::shared_ptr<const ConfigSection>>;

    /// Takes the content folder location once (AssetPathManager::getAssetsPath() in the
    /// app) and the parts it reads (ConfigSections::all() in the app).
    ConfigModel(QString assetsPath, Sections sections);

    /// Reads the whole document, in order: the global settings, each of the sections, then
    /// the store id.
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
    /// The parts this model reads, for a scratch model that checks a document alike.
    const Sections& sections() const { return _sections; }

    // Where the sections put their records as they read them.
    void setPromoModel(std::shared_ptr<PromoModel> promo) { _promo = std::move(promo); }
    void setTvModel(std::shared_ptr<ViewModel> tv) { _tv = std::move(tv); }
    void setCirraMobileAppModel(std::shared_ptr<ViewModel> app) { _mobileApp = std::move(app); }
    void setAddressCheckerModel(std::shared_ptr<ViewModel> section) { _addressChecker = std::move(section); }
    void setAddressCheckerCopy(std::shared_ptr<AddressCheckerCopy> copy)
    {
        _addressCheckerCopy = std::move(copy);
    }
    void setInternetModel(std::shared_ptr<ViewModel> internet) { _internet = std::move(internet); }
    void setBundlesModel(std::shared_ptr<BundlesViewModel> bundles) { _bundles = std::move(bundles); }

private:
    friend class AppContext;
    static inline ConfigModel* s_current = nullptr;
    void readGlobal(const ConfigNode& global);
    void readStoreId();

    QString _assetsPath;
    Sections _sections;
    QJsonObject _configObj;
    GlobalModel _global;
    // The features' records; their sections give them their empty state.
    std::shared_ptr<PromoModel> _promo;
    std::shared_ptr<ViewModel> _tv;
    std::shared_ptr<ViewModel> _mobileApp;
    std::shared_ptr<ViewModel> _addressChecker;
    std::shared_ptr<AddressCheckerCopy> _addressCheckerCopy;
    std::shared_ptr<ViewModel> _internet;
    std::shared_ptr<BundlesViewModel> _bundles;
    QString _storeId = DEFAULT_STOREID;
    QString _deviceId = QStringLiteral("development machine");
};
