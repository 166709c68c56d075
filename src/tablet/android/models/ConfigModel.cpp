#include "tablet/android/models/ConfigModel.h"

#include "managers/AssetPathManager.h"
#include "platform/KeyValueStore.h"
#include "platform/media/Bitmap.h"

#include <QPainter>

#include "tablet/android/components/BundlesGridTopBar.h"
#include "tablet/android/components/ChannelOverviewGridCell.h"
#include "tablet/android/models/BundlesAndOffersModel.h"
#include "tablet/android/models/BundlesGridConfigModel.h"
#include "tablet/android/models/ChannelOverviewModel.h"
#include "tablet/android/models/ConfigNode.h"
#include "tablet/android/models/ConfigReadError.h"
#include "tablet/android/models/CustomTvModel.h"
#include <algorithm>
#include <cmath>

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
        _bundles = parseBundleData(sections.object(QStringLiteral("bundles")));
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

namespace {
void readDetailHead(ViewDetailsModel& record, const ConfigNode& d)
{
    record.id = d.text(QStringLiteral("id"));
    record.detailsTitle = d.text(QStringLiteral("detailsTitle"));
}

std::shared_ptr<BundlesPackageComboModel> readPackage(const ConfigNode& p)
{
    auto package = std::make_shared<BundlesPackageComboModel>();
    package->topBarImg = p.path(QStringLiteral("topBarImg"));
    package->gridImg = p.path(QStringLiteral("gridImg"));
    package->toggleImg = p.path(QStringLiteral("toggleImg"));
    package->toggleX = p.integer(QStringLiteral("toggleX"));
    package->toggleY = p.integer(QStringLiteral("toggleY"));
    return package;
}

std::shared_ptr<BundlesAndOffersModel> readOffers(const ConfigNode& d)
{
    auto offers = std::make_shared<BundlesAndOffersModel>();
    readDetailHead(*offers, d);
    offers->headingWhite = d.text(QStringLiteral("headingWhite"));
    offers->legalSrc = d.path(QStringLiteral("legal"));
    offers->legalScrollable = d.boolean(QStringLiteral("legalScrollable"));
    offers->triplePlay = readPackage(d.object(QStringLiteral("triplePlay")));
    offers->doublePlay = readPackage(d.object(QStringLiteral("doublePlay")));
    return offers;
}

std::shared_ptr<CustomTvModel> readCustomTv(const ConfigNode& d)
{
    auto custom = std::make_shared<CustomTvModel>();
    readDetailHead(*custom, d);
    custom->headingWhite = d.text(QStringLiteral("headingWhite"));
    custom->bgSrc = d.path(QStringLiteral("bgSrc"));
    custom->subheaderSrc = d.path(QStringLiteral("subheaderSrc"));
    custom->vFeatures_long = d.paths(QStringLiteral("features_long"));
    custom->vFeatures_short = d.paths(QStringLiteral("features_short"));
    custom->legalSrc = d.path(QStringLiteral("legal"));
    custom->legalScrollable = d.boolean(QStringLiteral("legalScrollable"));
    return custom;
}

std::vector<BundlesGridTopBarModel> readColumns(const ConfigNode& d)
{
    std::vector<BundlesGridTopBarModel> columns;
    for (const ConfigNode& c : d.objects(QStringLiteral("columnTitles"))) {
        BundlesGridTopBarModel column;
        column.label = c.text(QStringLiteral("label"));
        const double colour = c.number(QStringLiteral("backgroundColor"));
        column.bgColor = std::isnan(colour) ? 0 : static_cast<quint32>(colour);
        columns.push_back(std::move(column));
    }
    // Every row has a name column: a grid without columns has nothing to lay out.
    if (columns.empty())
        throw ConfigReadError(d.location() + QStringLiteral(".columnTitles: the list is empty"));
    return columns;
}
} // namespace

std::shared_ptr<BundlesViewModel> ConfigModel::parseBundleData(const ConfigNode& section) const
{
    auto model = std::make_shared<BundlesViewModel>();
    model->id = section.text(QStringLiteral("id"));
    model->title = section.text(QStringLiteral("title"));
    model->termsConditionsTitle = section.text(QStringLiteral("terms_and_conditions"));
    for (const ConfigNode& d : section.objects(QStringLiteral("details"))) {
        const QString id = d.text(QStringLiteral("id"));
        if (id == QLatin1String("custom_tv")) {
            model->vDetails.push_back(readCustomTv(d));
        } else if (id == QLatin1String("bundles")) {
            model->vDetails.push_back(readOffers(d));
        } else if (id == QLatin1String("channel_overview")) {
            model->vDetails.push_back(readChannelOverview(d));
        } else if (id == QLatin1String("can_i_get_cirra")) {
            auto address = std::make_shared<CanIGetCirraModel>();
            readDetailHead(*address, d);
            model->vDetails.push_back(std::move(address));
        }
    }
    return model;
}

std::shared_ptr<ChannelOverviewModel> ConfigModel::readChannelOverview(const ConfigNode& d) const
{
    auto overview = std::make_shared<ChannelOverviewModel>();
    readDetailHead(*overview, d);
    overview->headingWhite = d.text(QStringLiteral("headingWhite"));
    overview->legalSrc = d.path(QStringLiteral("legal"));
    overview->legalScrollable = d.boolean(QStringLiteral("legalScrollable"));
    overview->vFilters = d.texts(QStringLiteral("filters"));
    overview->vColumnTitles = readColumns(d);
    // Lays out the columns for the row pictures; the bar itself is not shown.
    BundlesGridTopBar(overview->vColumnTitles, BundlesGridConfigModel::BUNDLES_VIEW_GRID_WIDTH,
                      BundlesGridConfigModel::CHANNELS_OVERVIEW_FIRST_COLUMN_WIDTH,
                      BundlesGridConfigModel::CHANNELS_OVERVIEW_LAST_COLUMN_WIDTH);
    const int columnCount = static_cast<int>(overview->vColumnTitles.size());
    for (const ConfigNode& c : d.objects(QStringLiteral("channels"))) {
        ChannelModel channel;
        channel.name = c.text(QStringLiteral("name"));
        channel.channelInfo = c.text(QStringLiteral("channelInfo"));
        channel.optionsAvailable = ChannelModel::parseOptions(c.text(QStringLiteral("optionsAvailable")));
        channel.filterName = c.text(QStringLiteral("filterName"));
        channel.rowBitmap = createPricingGridRowBitmap(channel, columnCount);
        overview->vChannels.push_back(std::move(channel));
    }
    return overview;
}

QImage ConfigModel::createPricingGridRowBitmap(const ChannelModel& channel, int columnCount) const
{
    using Grid = BundlesGridConfigModel;
    const std::vector<double>& widths = Grid::VECTOR_GRID_WIDTHS;
    DisplayObject container;
    auto* nameCell = new ChannelOverviewGridCell(widths.at(0), channel.name, channel.channelInfo);
    if (AbstractTextField* label = nameCell->titleLabel())
        ChannelOverviewGridCell::shortenToWidth(label,
                                                widths.at(0) - Grid::CHANNELS_OVERVIEW_NAME_MARGIN_RIGHT);
    container.addChild(nameCell);
    double x = widths.at(0);
    const int columns = std::min(columnCount, static_cast<int>(widths.size()));
    for (int i = 1; i < columns; ++i) {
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
