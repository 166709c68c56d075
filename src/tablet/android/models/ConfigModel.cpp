#include "tablet/android/models/ConfigModel.h"

#include "managers/AssetPathManager.h"
#include "platform/KeyValueStore.h"
#include "tablet/android/models/ConfigFields.h"
#include "tablet/android/models/ConfigNode.h"
#include "tablet/android/models/ConfigReadError.h"
#include "tablet/android/models/InternetKelvraGatewayModels.h"
#include "tablet/android/models/InternetMultipleDevicesModel.h"
#include "tablet/android/models/InternetSpeedMatchModel.h"
#include "tablet/android/models/TVLiveStreamingModel.h"
#include "tablet/android/models/TvKeepSeriesModel.h"
#include "tablet/android/models/TvMultiRoomViewingModel.h"
#include "tablet/android/models/TvRecordMultiShowsModel.h"
#include "tablet/android/models/TvRecordShowsModel.h"
#include "tablet/android/models/TvRemoteControlModel.h"
#include "tablet/android/models/ViewIDs.h"

namespace {
using Bullet = ViewDetailsBulletModel;
const ConfigFields<Bullet> bulletFields{
    ConfigFields<Bullet>::text(QStringLiteral("title"), &Bullet::title),
    ConfigFields<Bullet>::text(QStringLiteral("subhead"), &Bullet::subhead),
};
/// Bullets that start a part of their detail's demonstration carry its id.
const ConfigFields<Bullet> bulletWithIdFields{
    ConfigFields<Bullet>::text(QStringLiteral("id"), &Bullet::id),
    ConfigFields<Bullet>::text(QStringLiteral("title"), &Bullet::title),
    ConfigFields<Bullet>::text(QStringLiteral("subhead"), &Bullet::subhead),
};

using G = ConfigFields<GlobalModel>;
const G globalFields{
    G::text(QStringLiteral("backBtnLabel"), &GlobalModel::backBtnLabel),
    G::text(QStringLiteral("bundlesBtnLabel"), &GlobalModel::bundlesBtnLabel),
    G::text(QStringLiteral("newLabel"), &GlobalModel::newLabel),
    G::path(QStringLiteral("homePageVideo"), &GlobalModel::homePageVideo),
    G::paths(QStringLiteral("video_1_src"), &GlobalModel::video_1_src),
    G::paths(QStringLiteral("video_2_src"), &GlobalModel::video_2_src),
    G::paths(QStringLiteral("video_3_src"), &GlobalModel::video_3_src),
    G::text(QStringLiteral("promoButtonDescCopy"), &GlobalModel::promoButtonDescCopy),
    G::text(QStringLiteral("promoButtonCtaCopy"), &GlobalModel::promoButtonCtaCopy),
    G::path(QStringLiteral("promoImage"), &GlobalModel::promoImage),
    G::boolean(QStringLiteral("showFPS"), &GlobalModel::showFPS),
    G::integer(QStringLiteral("secondsOfGoBackTimeOutDelay"), &GlobalModel::secondsOfGoBackTimeOutDelay),
    G::text(QStringLiteral("homepage_legal"), &GlobalModel::legal),
    G::number(QStringLiteral("interaction_trigger_delay"), &GlobalModel::interactionTriggerDelay),
    G::integer(QStringLiteral("seconds_to_check_if_video_stuck"), &GlobalModel::secondsToCheckIfVideoStuck),
    G::optionalText(QStringLiteral("upgradeMessage"), &GlobalModel::upgradeMessage),
    G::optionalText(QStringLiteral("upgradeCta"), &GlobalModel::upgradeCta),
    G::optionalText(QStringLiteral("upgradeUrl"), &GlobalModel::upgradeUrl),
    G::optionalPath(QStringLiteral("upgradeNewAppIcon"), &GlobalModel::upgradeNewAppIcon),
};

using P = ConfigFields<PromoModel>;
const P promoFields{
    P::path(QStringLiteral("featureImage"), &PromoModel::featureImage),
    P::boolean(QStringLiteral("ctaON"), &PromoModel::ctaON),
    P::text(QStringLiteral("header"), &PromoModel::header),
    P::text(QStringLiteral("desc"), &PromoModel::desc),
    P::text(QStringLiteral("footer"), &PromoModel::footer),
};

/// The demonstration records of a "tv" or "mobile_app" detail, all three required;
/// other kinds have none.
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

using D = ConfigFields<ViewDetailsModel>;
/// A TV or mobile-app detail: the logo is always there, the video may be absent.
const D tvDetailFields{
    D::text(QStringLiteral("id"), &ViewDetailsModel::id),
    D::text(QStringLiteral("detailsTitle"), &ViewDetailsModel::detailsTitle),
    D::text(QStringLiteral("desc"), &ViewDetailsModel::desc),
    D::text(QStringLiteral("header"), &ViewDetailsModel::header),
    D::text(QStringLiteral("legal"), &ViewDetailsModel::legal),
    D::path(QStringLiteral("detailsLogo"), &ViewDetailsModel::detailsLogo),
    D::pathIfPresent(QStringLiteral("featureVideo"), &ViewDetailsModel::featureVideo),
    D::objects(QStringLiteral("bullets"), &ViewDetailsModel::bulletList, bulletWithIdFields),
    D::custom(readInteractions),
};
/// An internet or address-checker detail: the video is always there, the logos may be absent.
const D viewDetailFields{
    D::text(QStringLiteral("id"), &ViewDetailsModel::id),
    D::text(QStringLiteral("detailsTitle"), &ViewDetailsModel::detailsTitle),
    D::pathIfPresent(QStringLiteral("detailsLogo"), &ViewDetailsModel::detailsLogo),
    D::pathIfPresent(QStringLiteral("cirraKelvraLogo"), &ViewDetailsModel::cirraKelvraLogo),
    D::text(QStringLiteral("desc"), &ViewDetailsModel::desc),
    D::text(QStringLiteral("header"), &ViewDetailsModel::header),
    D::path(QStringLiteral("featureVideo"), &ViewDetailsModel::featureVideo),
    D::text(QStringLiteral("legal"), &ViewDetailsModel::legal),
    // Only the gateway detail's bullets select parts of its demonstration by id.
    D::custom([](const ConfigNode& node, ViewDetailsModel& detail) {
        const bool withIds =
            detail.id == ViewIDs::INTERNET_POWERFUL_WIFI && node.has(QStringLiteral("interactionData"));
        for (const ConfigNode& bullet : node.objects(QStringLiteral("bullets")))
            detail.bulletList.push_back((withIds ? bulletWithIdFields : bulletFields).read(bullet));
    }),
    // The demonstration records of the three internet details the page knows by id.
    D::custom([](const ConfigNode& node, ViewDetailsModel& detail) {
        if (!node.has(QStringLiteral("interactionData")))
            return;
        const ConfigNode data = node.object(QStringLiteral("interactionData"));
        if (detail.id == ViewIDs::INTERNET_FASTER_UPLOADS) {
            detail.internetSpeedMatchModel = InternetSpeedMatchModel::read(data);
        } else if (detail.id == ViewIDs::INTERNET_MULTIPLE_DEVICES) {
            detail.internetMultipleDevicesModel = InternetMultipleDevicesModel::read(data);
        } else if (detail.id == ViewIDs::INTERNET_POWERFUL_WIFI) {
            detail.internetStrongerWifiModel = InternetKelvraGatewayStrongerWifiModel::read(data);
            detail.internetParentalControlModel = InternetKelvraGatewayParentalControlModel::read(data);
            detail.internetGuestWifiModel = InternetKelvraGatewayGuestWifiModel::read(data);
        }
    }),
};

using S = ConfigFields<ViewModel>;
const S tvSectionFields{
    S::text(QStringLiteral("id"), &ViewModel::id),
    S::text(QStringLiteral("title"), &ViewModel::title),
    S::sharedObjects(QStringLiteral("details"), &ViewModel::vDetails, tvDetailFields),
};
const S viewSectionFields{
    S::text(QStringLiteral("id"), &ViewModel::id),
    S::text(QStringLiteral("title"), &ViewModel::title),
    S::sharedObjects(QStringLiteral("details"), &ViewModel::vDetails, viewDetailFields),
};
} // namespace

ConfigModel* ConfigModel::getInstance()
{
    // Outside any app context (tests of lower layers) one instance of its own answers.
    if (!s_current) {
        static ConfigModel fallback;
        return &fallback;
    }
    return s_current;
}

// The folder is looked up at construction, so the first getInstance() call fixes the prefix of all
// paths resolved by this instance.
ConfigModel::ConfigModel() : ConfigModel(AssetPathManager::getAssetsPath()) {}

ConfigModel::ConfigModel(QString assetsPath) : _assetsPath(std::move(assetsPath)) {}

bool ConfigModel::setConfigObj(const QJsonObject& document, QString* fault)
{
    // Stored before anything is parsed, so configObj() returns the new document even when the
    // reading then fails.
    _configObj = document;
    try {
        const ConfigNode root(document, _assetsPath);
        // Each step takes effect as it completes. If "sections.tv" is missing, for example, the
        // global settings and promotion are already new, while the TV and later records and the
        // store id keep their former values.
        readGlobal(root.object(QStringLiteral("global")));
        const ConfigNode sections = root.object(QStringLiteral("sections"));
        readPromo(sections.object(QStringLiteral("promo")));
        // The pointer is replaced, not the record's content: a caller that kept an earlier
        // shared_ptr still holds the former record.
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

void ConfigModel::readGlobal(const ConfigNode& global)
{
    globalFields.read(global, _global);
}

void ConfigModel::readPromo(const ConfigNode& promo)
{
    _promo = promoFields.readShared(promo);
}

std::shared_ptr<ViewModel> ConfigModel::parseTvData(const ConfigNode& section) const
{
    return tvSectionFields.readShared(section);
}

std::shared_ptr<ViewModel> ConfigModel::parseViewData(const ConfigNode& section) const
{
    return viewSectionFields.readShared(section);
}

void ConfigModel::readStoreId()
{
    const KeyValueStore store(STORE_NAME);
    // Falls back only when the key is absent; a stored empty id is used as it is.
    _storeId = store.contains(QStringLiteral("storeId")) ? store.value(QStringLiteral("storeId")).toString()
                                                         : DEFAULT_STOREID;
}
