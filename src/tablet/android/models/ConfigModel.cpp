#include "tablet/android/models/ConfigModel.h"

#include "managers/AssetPathManager.h"
#include "platform/KeyValueStore.h"
#include "tablet/android/models/ConfigNode.h"
#include "tablet/android/models/ConfigReadError.h"
#include "tablet/android/models/TVLiveStreamingModel.h"
#include "tablet/android/models/TvKeepSeriesModel.h"
#include "tablet/android/models/TvMultiRoomViewingModel.h"
#include "tablet/android/models/TvRecordMultiShowsModel.h"
#include "tablet/android/models/TvRecordShowsModel.h"
#include "tablet/android/models/TvRemoteControlModel.h"
#include "tablet/android/models/ViewIDs.h"

namespace {
std::unique_ptr<ConfigModel>& instanceSlot()
{
    static std::unique_ptr<ConfigModel> instance;
    return instance;
}

std::vector<ViewDetailsBulletModel> readBullets(const ConfigNode& detail, bool withIds)
{
    std::vector<ViewDetailsBulletModel> bullets;
    for (const ConfigNode& node : detail.objects(QStringLiteral("bullets"))) {
        ViewDetailsBulletModel bullet;
        if (withIds)
            bullet.id = node.text(QStringLiteral("id"));
        bullet.title = node.text(QStringLiteral("title"));
        bullet.subhead = node.text(QStringLiteral("subhead"));
        bullets.push_back(std::move(bullet));
    }
    return bullets;
}

/// The demonstration records of a "tv" or "mobile_app" detail; other kinds have none.
void readInteractions(const ConfigNode& node, ViewDetailsModel& detail)
{
    if (detail.id == ViewIDs::CIRRA_TV) {
        const ConfigNode data = node.object(QStringLiteral("interactionData"));
        detail.tvRecordMultiShowsModel =
            TvRecordMultiShowsModel::read(data.object(QStringLiteral("recordMultipleShows")));
        detail.tvKeepSeriesModel = TvKeepSeriesModel::read(data.object(QStringLiteral("keepSeries")));
        detail.tvMultiroomModel =
            TvMultiRoomViewingModel::read(data.object(QStringLiteral("multiroomViewing")));
    } else if (detail.id == ViewIDs::CIRRA_MOBILE_APP) {
        const ConfigNode data = node.object(QStringLiteral("interactionData"));
        detail.tvRecordShowsModel = TvRecordShowsModel::read(data.object(QStringLiteral("recordShows")));
        detail.tvRemoteControlModel =
            TvRemoteControlModel::read(data.object(QStringLiteral("remoteControl")));
        detail.tvLiveStreamingModel =
            TVLiveStreamingModel::read(data.object(QStringLiteral("liveStreaming")));
    }
}

std::shared_ptr<ViewModel> newSection(const ConfigNode& section)
{
    auto model = std::make_shared<ViewModel>();
    model->id = section.text(QStringLiteral("id"));
    model->title = section.text(QStringLiteral("title"));
    return model;
}
} // namespace

ConfigModel* ConfigModel::getInstance()
{
    auto& instance = instanceSlot();
    if (!instance)
        instance = std::make_unique<ConfigModel>();
    return instance.get();
}

void ConfigModel::resetInstance()
{
    instanceSlot() = std::make_unique<ConfigModel>();
}

ConfigModel::ConfigModel() : ConfigModel(AssetPathManager::getAssetsPath()) {}

ConfigModel::ConfigModel(QString assetsPath) : _assetsPath(std::move(assetsPath)) {}

bool ConfigModel::setConfigObj(const QJsonObject& document, QString* fault)
{
    _configObj = document;
    try {
        const ConfigNode root(document, _assetsPath);
        readGlobal(root.object(QStringLiteral("global")));
        const ConfigNode sections = root.object(QStringLiteral("sections"));
        readPromo(sections.object(QStringLiteral("promo")));
        _tv = parseTvData(sections.object(QStringLiteral("tv")));
        _mobileApp = parseTvData(sections.object(QStringLiteral("cirra_mobile_app")));
        _addressChecker = parseViewData(sections.object(QStringLiteral("addressChecker")));
        _internet = parseViewData(sections.object(QStringLiteral("internet")));
        // The bundles section's reader goes here, before the store id.
        readStoreId();
        return true;
    } catch (const ConfigReadError& error) {
        if (fault)
            *fault = error.message;
        return false;
    }
}

void ConfigModel::readGlobal(const ConfigNode& g)
{
    _global.backBtnLabel = g.text(QStringLiteral("backBtnLabel"));
    _global.bundlesBtnLabel = g.text(QStringLiteral("bundlesBtnLabel"));
    _global.newLabel = g.text(QStringLiteral("newLabel"));
    _global.homePageVideo = g.path(QStringLiteral("homePageVideo"));
    _global.video_1_src = g.paths(QStringLiteral("video_1_src"));
    _global.video_2_src = g.paths(QStringLiteral("video_2_src"));
    _global.video_3_src = g.paths(QStringLiteral("video_3_src"));
    _global.promoButtonDescCopy = g.text(QStringLiteral("promoButtonDescCopy"));
    _global.promoButtonCtaCopy = g.text(QStringLiteral("promoButtonCtaCopy"));
    _global.promoImage = g.path(QStringLiteral("promoImage"));
    _global.showFPS = g.boolean(QStringLiteral("showFPS"));
    _global.secondsOfGoBackTimeOutDelay = g.integer(QStringLiteral("secondsOfGoBackTimeOutDelay"));
    _global.legal = g.text(QStringLiteral("homepage_legal"));
    _global.interactionTriggerDelay = g.number(QStringLiteral("interaction_trigger_delay"));
    _global.secondsToCheckIfVideoStuck = g.integer(QStringLiteral("seconds_to_check_if_video_stuck"));
    _global.upgradeMessage = g.optionalText(QStringLiteral("upgradeMessage"));
    _global.upgradeCta = g.optionalText(QStringLiteral("upgradeCta"));
    _global.upgradeUrl = g.optionalText(QStringLiteral("upgradeUrl"));
    _global.upgradeNewAppIcon = g.optionalPath(QStringLiteral("upgradeNewAppIcon"));
}

void ConfigModel::readPromo(const ConfigNode& p)
{
    auto promo = std::make_shared<PromoModel>();
    promo->featureImage = p.path(QStringLiteral("featureImage"));
    promo->ctaON = p.boolean(QStringLiteral("ctaON"));
    promo->header = p.text(QStringLiteral("header"));
    promo->desc = p.text(QStringLiteral("desc"));
    promo->footer = p.text(QStringLiteral("footer"));
    _promo = std::move(promo);
}

std::shared_ptr<ViewModel> ConfigModel::parseTvData(const ConfigNode& section) const
{
    auto model = newSection(section);
    for (const ConfigNode& d : section.objects(QStringLiteral("details"))) {
        auto detail = std::make_shared<ViewDetailsModel>();
        detail->id = d.text(QStringLiteral("id"));
        detail->detailsTitle = d.text(QStringLiteral("detailsTitle"));
        detail->desc = d.text(QStringLiteral("desc"));
        detail->header = d.text(QStringLiteral("header"));
        detail->legal = d.text(QStringLiteral("legal"));
        detail->detailsLogo = d.path(QStringLiteral("detailsLogo"));
        detail->featureVideo = d.pathIfPresent(QStringLiteral("featureVideo"));
        detail->bulletList = readBullets(d, true);
        readInteractions(d, *detail);
        model->vDetails.push_back(std::move(detail));
    }
    return model;
}

std::shared_ptr<ViewModel> ConfigModel::parseViewData(const ConfigNode& section) const
{
    auto model = newSection(section);
    for (const ConfigNode& d : section.objects(QStringLiteral("details"))) {
        auto detail = std::make_shared<ViewDetailsModel>();
        detail->id = d.text(QStringLiteral("id"));
        detail->detailsTitle = d.text(QStringLiteral("detailsTitle"));
        detail->detailsLogo = d.pathIfPresent(QStringLiteral("detailsLogo"));
        detail->cirraKelvraLogo = d.pathIfPresent(QStringLiteral("cirraKelvraLogo"));
        detail->desc = d.text(QStringLiteral("desc"));
        detail->header = d.text(QStringLiteral("header"));
        detail->featureVideo = d.path(QStringLiteral("featureVideo"));
        detail->legal = d.text(QStringLiteral("legal"));
        // Only the gateway detail's bullets select parts of its demonstration by id.
        const bool bulletIds =
            detail->id == QLatin1String("internet_powerful_wifi") && d.has(QStringLiteral("interactionData"));
        detail->bulletList = readBullets(d, bulletIds);
        model->vDetails.push_back(std::move(detail));
    }
    return model;
}

void ConfigModel::readStoreId()
{
    const KeyValueStore store(STORE_NAME);
    _storeId = store.contains(QStringLiteral("storeId")) ? store.value(QStringLiteral("storeId")).toString()
                                                         : DEFAULT_STOREID;
}
