#include "tablet/android/config/ConfigModel.h"

#include "content/AssetPathManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/media/Bitmap.h"
#include "records/ConfigFields.h"
#include "records/ConfigNode.h"
#include "records/ConfigReadError.h"
#include "tablet/android/bundles/components/BundlesGridTopBar.h"
#include "tablet/android/bundles/components/ChannelOverviewGridCell.h"
#include "tablet/android/bundles/models/BundlesAndOffersModel.h"
#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/bundles/models/CustomTvModel.h"
#include "tablet/android/internet/models/InternetKelvraGatewayModels.h"
#include "tablet/android/internet/models/InternetMultipleDevicesModel.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tablet/android/tv/models/TVLiveStreamingModel.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"
#include "tablet/android/tv/models/TvMultiRoomViewingModel.h"
#include "tablet/android/tv/models/TvRecordMultiShowsModel.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"
#include "tablet/android/tv/models/TvRemoteControlModel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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

/// Sensible ranges of the global timings, in seconds: the inactivity time-out between five
/// seconds and a day (one that is not a number is the usual minute and a half), the back
/// press's wait up to ten seconds.
constexpr ConfigNode::Range GO_BACK_DELAY{5, 24 * 3600, 90};
constexpr ConfigNode::Range INTERACTION_DELAY{0, 10, 0};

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
    G::integer(QStringLiteral("secondsOfGoBackTimeOutDelay"), &GlobalModel::secondsOfGoBackTimeOutDelay,
               GO_BACK_DELAY),
    G::text(QStringLiteral("homepage_legal"), &GlobalModel::legal),
    G::number(QStringLiteral("interaction_trigger_delay"), &GlobalModel::interactionTriggerDelay,
              INTERACTION_DELAY),
    // Counted in frames by the players: a value past an hour would overflow, and a negative
    // one means nothing.
    G::integer(QStringLiteral("seconds_to_check_if_video_stuck"), &GlobalModel::secondsToCheckIfVideoStuck,
               {0, ConfigModel::MAX_SECONDS_TO_CHECK_IF_VIDEO_STUCK, 0}),
    G::optionalText(QStringLiteral("upgradeMessage"), &GlobalModel::upgradeMessage),
    G::optionalText(QStringLiteral("upgradeCta"), &GlobalModel::upgradeCta),
    G::optionalText(QStringLiteral("upgradeUrl"), &GlobalModel::upgradeUrl),
    G::optionalPath(QStringLiteral("upgradeNewAppIcon"), &GlobalModel::upgradeNewAppIcon),
    G::text(QStringLiteral("webserviceURL"), &GlobalModel::webserviceURL),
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
/// An internet or address-checker detail: the video and the logos may be absent (the
/// internet page then leaves its video band empty).
const D viewDetailFields{
    D::text(QStringLiteral("id"), &ViewDetailsModel::id),
    D::text(QStringLiteral("detailsTitle"), &ViewDetailsModel::detailsTitle),
    D::pathIfPresent(QStringLiteral("detailsLogo"), &ViewDetailsModel::detailsLogo),
    D::pathIfPresent(QStringLiteral("cirraKelvraLogo"), &ViewDetailsModel::cirraKelvraLogo),
    D::text(QStringLiteral("desc"), &ViewDetailsModel::desc),
    D::text(QStringLiteral("header"), &ViewDetailsModel::header),
    D::pathIfPresent(QStringLiteral("featureVideo"), &ViewDetailsModel::featureVideo),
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

using AF = ConfigFields<AddressFormCopy>;
const AF addressFormFields{
    AF::text(QStringLiteral("title"), &AddressFormCopy::title),
    AF::text(QStringLiteral("desc"), &AddressFormCopy::desc),
    AF::text(QStringLiteral("streetDefault"), &AddressFormCopy::streetDefault),
    AF::text(QStringLiteral("zipcodeDefault"), &AddressFormCopy::zipcodeDefault),
    AF::text(QStringLiteral("unitTypeDefault"), &AddressFormCopy::unitTypeDefault),
    AF::custom([](const ConfigNode& node, AddressFormCopy& form) {
        if (node.has(QStringLiteral("unit_type")))
            form.unitTypes = node.texts(QStringLiteral("unit_type"));
    }),
    AF::text(QStringLiteral("requiredField"), &AddressFormCopy::requiredField),
    AF::text(QStringLiteral("verify"), &AddressFormCopy::verify),
    AF::text(QStringLiteral("clear_form"), &AddressFormCopy::clearForm),
    AF::text(QStringLiteral("invalid_address"), &AddressFormCopy::invalidAddress),
};

using MM = ConfigFields<MultipleMatchCopy>;
const MM multipleMatchFields{
    MM::text(QStringLiteral("title"), &MultipleMatchCopy::title),
    MM::text(QStringLiteral("desc"), &MultipleMatchCopy::desc),
    MM::text(QStringLiteral("reenterAddress"), &MultipleMatchCopy::reenterAddress),
    MM::text(QStringLiteral("next"), &MultipleMatchCopy::next),
};

using AR = ConfigFields<AddressResultCopy>;
const AR addressResultFields{
    AR::text(QStringLiteral("title"), &AddressResultCopy::title),
    AR::text(QStringLiteral("subtitle"), &AddressResultCopy::subtitle),
    AR::text(QStringLiteral("desc"), &AddressResultCopy::desc),
    AR::text(QStringLiteral("disclaimer"), &AddressResultCopy::disclaimer),
    AR::path(QStringLiteral("brandImage"), &AddressResultCopy::brandImage),
};

// Every part is optional, so a document without the address check still reads; the page
// then shows empty texts.
using AC = ConfigFields<AddressCheckerCopy>;
const AC addressCheckerCopyFields{
    AC::object(QStringLiteral("addressForm"), &AddressCheckerCopy::addressForm, addressFormFields,
               ConfigNeed::Optional),
    AC::object(QStringLiteral("multipleMatch"), &AddressCheckerCopy::multipleMatch, multipleMatchFields,
               ConfigNeed::Optional),
    AC::object(QStringLiteral("congratulations"), &AddressCheckerCopy::congratulations, addressResultFields,
               ConfigNeed::Optional),
    AC::object(QStringLiteral("notavailable"), &AddressCheckerCopy::notAvailable, addressResultFields,
               ConfigNeed::Optional),
    AC::text(QStringLiteral("network_error"), &AddressCheckerCopy::networkError),
    AC::text(QStringLiteral("try_again"), &AddressCheckerCopy::tryAgain),
};

} // namespace

ConfigModel* ConfigModel::getInstance()
{
    // Only the current AppContext answers: a caller without one is a fault of its set-up.
    Q_ASSERT_X(s_current, "ConfigModel::getInstance", "no AppContext is current");
    return s_current;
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
        _addressCheckerCopy =
            addressCheckerCopyFields.readShared(sections.object(QStringLiteral("addressChecker")));
        _internet = parseViewData(sections.object(QStringLiteral("internet")));
        _bundles = parseBundleData(sections.object(QStringLiteral("bundles")));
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
    _storeId = store.contains(QStringLiteral("storeId")) ? store.value(QStringLiteral("storeId")).toString()
                                                         : DEFAULT_STOREID;
}

namespace {
using Package = BundlesPackageComboModel;
using PK = ConfigFields<Package>;
const PK packageFields{
    PK::path(QStringLiteral("topBarImg"), &Package::topBarImg),
    PK::path(QStringLiteral("gridImg"), &Package::gridImg),
    PK::path(QStringLiteral("toggleImg"), &Package::toggleImg),
    PK::integer(QStringLiteral("toggleX"), &Package::toggleX),
    PK::integer(QStringLiteral("toggleY"), &Package::toggleY),
};

using O = ConfigFields<BundlesAndOffersModel>;
const O offersFields{
    O::text(QStringLiteral("id"), &ViewDetailsModel::id),
    O::text(QStringLiteral("detailsTitle"), &ViewDetailsModel::detailsTitle),
    O::text(QStringLiteral("headingWhite"), &BundlesAndOffersModel::headingWhite),
    O::path(QStringLiteral("legal"), &BundlesAndOffersModel::legalSrc),
    O::boolean(QStringLiteral("legalScrollable"), &BundlesAndOffersModel::legalScrollable),
    O::custom([](const ConfigNode& node, BundlesAndOffersModel& offers) {
        offers.triplePlay = packageFields.readShared(node.object(QStringLiteral("triplePlay")));
        offers.doublePlay = packageFields.readShared(node.object(QStringLiteral("doublePlay")));
    }),
};

using CT = ConfigFields<CustomTvModel>;
const CT customTvFields{
    CT::text(QStringLiteral("id"), &ViewDetailsModel::id),
    CT::text(QStringLiteral("detailsTitle"), &ViewDetailsModel::detailsTitle),
    CT::text(QStringLiteral("headingWhite"), &CustomTvModel::headingWhite),
    CT::path(QStringLiteral("bgSrc"), &CustomTvModel::bgSrc),
    CT::path(QStringLiteral("subheaderSrc"), &CustomTvModel::subheaderSrc),
    CT::paths(QStringLiteral("features_long"), &CustomTvModel::vFeatures_long),
    CT::paths(QStringLiteral("features_short"), &CustomTvModel::vFeatures_short),
    CT::path(QStringLiteral("legal"), &CustomTvModel::legalSrc),
    CT::boolean(QStringLiteral("legalScrollable"), &CustomTvModel::legalScrollable),
};

using A = ConfigFields<CanIGetCirraModel>;
const A addressFields{
    A::text(QStringLiteral("id"), &ViewDetailsModel::id),
    A::text(QStringLiteral("detailsTitle"), &ViewDetailsModel::detailsTitle),
};

using Column = BundlesGridTopBarModel;
const ConfigFields<Column> columnFields{
    ConfigFields<Column>::text(QStringLiteral("label"), &Column::label),
    ConfigFields<Column>::custom([](const ConfigNode& node, Column& column) {
        // 0xRRGGBB; anything else (negative, too large, not a number) gives black.
        const QString key = QStringLiteral("backgroundColor");
        const double colour = node.number(key);
        const bool usable = colour >= 0 && colour <= 0xFFFFFF;
        if (!usable && std::isfinite(colour))
            node.refuse(key, QStringLiteral("%1 is no colour 0xRRGGBB; using black").arg(colour, 0, 'g', 17));
        column.bgColor = usable ? static_cast<quint32>(colour) : 0;
    }),
};

/// The channel's row picture is drawn after its fields are read (ConfigModel).
const ConfigFields<ChannelModel> channelFields{
    ConfigFields<ChannelModel>::text(QStringLiteral("name"), &ChannelModel::name),
    ConfigFields<ChannelModel>::text(QStringLiteral("channelInfo"), &ChannelModel::channelInfo),
    ConfigFields<ChannelModel>::custom([](const ConfigNode& node, ChannelModel& channel) {
        channel.optionsAvailable = ChannelModel::parseOptions(node.text(QStringLiteral("optionsAvailable")));
    }),
    ConfigFields<ChannelModel>::text(QStringLiteral("filterName"), &ChannelModel::filterName),
};

using CO = ConfigFields<ChannelOverviewModel>;
/// Everything but the channels, which need the column layout first.
const CO channelOverviewFields{
    CO::text(QStringLiteral("id"), &ViewDetailsModel::id),
    CO::text(QStringLiteral("detailsTitle"), &ViewDetailsModel::detailsTitle),
    CO::text(QStringLiteral("headingWhite"), &ChannelOverviewModel::headingWhite),
    CO::path(QStringLiteral("legal"), &ChannelOverviewModel::legalSrc),
    CO::boolean(QStringLiteral("legalScrollable"), &ChannelOverviewModel::legalScrollable),
    CO::custom([](const ConfigNode& node, ChannelOverviewModel& overview) {
        overview.vFilters = node.texts(QStringLiteral("filters"));
    }),
    CO::objects(QStringLiteral("columnTitles"), &ChannelOverviewModel::vColumnTitles, columnFields),
    // Every row has a name column: a grid without columns has nothing to lay out.
    CO::custom([](const ConfigNode& node, ChannelOverviewModel& overview) {
        if (overview.vColumnTitles.empty())
            throw ConfigReadError(node.location() + QStringLiteral(".columnTitles: the list is empty"));
    }),
};
} // namespace

std::shared_ptr<BundlesViewModel> ConfigModel::parseBundleData(const ConfigNode& section) const
{
    auto model = std::make_shared<BundlesViewModel>();
    model->id = section.text(QStringLiteral("id"));
    model->title = section.text(QStringLiteral("title"));
    model->termsConditionsTitle = section.text(QStringLiteral("terms_and_conditions"));
    // Each detail is read by its id; a detail of another id is left out.
    for (const ConfigNode& d : section.objects(QStringLiteral("details"))) {
        const QString id = d.text(QStringLiteral("id"));
        if (id == QLatin1String("custom_tv"))
            model->vDetails.push_back(customTvFields.readShared(d));
        else if (id == QLatin1String("bundles"))
            model->vDetails.push_back(offersFields.readShared(d));
        else if (id == QLatin1String("channel_overview"))
            model->vDetails.push_back(readChannelOverview(d));
        else if (id == QLatin1String("can_i_get_cirra"))
            model->vDetails.push_back(addressFields.readShared(d));
    }
    return model;
}

std::shared_ptr<ChannelOverviewModel> ConfigModel::readChannelOverview(const ConfigNode& d) const
{
    auto overview = channelOverviewFields.readShared(d);
    // The row pictures have the columns of the grid's top bar.
    const std::vector<double> widths = BundlesGridTopBar::columnWidths(
        static_cast<int>(overview->vColumnTitles.size()), BundlesGridConfigModel::BUNDLES_VIEW_GRID_WIDTH,
        BundlesGridConfigModel::CHANNELS_OVERVIEW_FIRST_COLUMN_WIDTH,
        BundlesGridConfigModel::CHANNELS_OVERVIEW_LAST_COLUMN_WIDTH);
    for (const ConfigNode& c : d.objects(QStringLiteral("channels"))) {
        ChannelModel channel = channelFields.read(c);
        channel.rowBitmap = createPricingGridRowBitmap(channel, widths);
        overview->vChannels.push_back(std::move(channel));
    }
    return overview;
}

QImage ConfigModel::createPricingGridRowBitmap(const ChannelModel& channel,
                                               const std::vector<double>& widths) const
{
    using Grid = BundlesGridConfigModel;
    DisplayObject container;
    auto* nameCell = new ChannelOverviewGridCell(widths.at(0), channel.name, channel.channelInfo);
    // The name starts inside its cell, so the room it has is what is left of the cell after
    // that inset and the right margin: a shortened name never runs into the next column.
    if (AbstractTextField* label = nameCell->titleLabel())
        ChannelOverviewGridCell::shortenToWidth(label, widths.at(0) -
                                                           Grid::CHANNELS_OVERVIEW_CELL_PADDING_LEFT_END -
                                                           Grid::CHANNELS_OVERVIEW_NAME_MARGIN_RIGHT);
    container.addChild(nameCell);
    double x = widths.at(0);
    for (int i = 1; i < static_cast<int>(widths.size()); ++i) {
        const bool mark = std::ranges::find(channel.optionsAvailable, i) != channel.optionsAvailable.end();
        auto* cell = new ChannelOverviewGridCell(widths[i], {}, {}, mark);
        cell->setX(x);
        container.addChild(cell);
        x += widths[i];
    }
    auto* divider = new DisplayObject;
    divider->graphics().beginFill(Grid::DIVIDER_COLOR);
    divider->graphics().drawRect(
        0, Grid::CHANNELS_OVERVIEW_ROW_HEIGHT - 1,
        Grid::BUNDLES_VIEW_GRID_WIDTH - Grid::CHANNELS_OVERVIEW_CELL_PADDING_LEFT_END, 1);
    divider->graphics().endFill();
    divider->graphicsChanged();
    container.addChild(divider);

    const QRectF drawn = container.localBounds();
    QImage row(static_cast<int>(std::ceil(drawn.right())) + Grid::CHANNELS_OVERVIEW_ROW_EXTRA_WIDTH,
               static_cast<int>(std::ceil(drawn.bottom())), QImage::Format_RGB32);
    row.fill(QColor::fromRgb(Grid::CHANNELS_OVERVIEW_ROW_BACKGROUND));
    QPainter painter(&row);
    painter.setRenderHint(QPainter::Antialiasing);
    container.render(&painter);
    return row;
}
