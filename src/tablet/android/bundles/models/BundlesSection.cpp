#include "tablet/android/bundles/models/BundlesSection.h"

#include "records/ConfigFields.h"
#include "records/ConfigReadError.h"
#include "tablet/android/bundles/components/BundlesGridTopBar.h"
#include "tablet/android/bundles/models/BundlesAndOffersModel.h"
#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/bundles/models/BundlesViewModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/bundles/models/CustomTvModel.h"
#include "tablet/android/config/ConfigModel.h"

#include <cmath>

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

/// The channel's row picture is drawn from its fields when first shown (ChannelModel).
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

std::shared_ptr<ChannelOverviewModel> readChannelOverview(const ConfigNode& d)
{
    auto overview = channelOverviewFields.readShared(d);
    // The row pictures have the columns of the grid's top bar. They are drawn later, a few
    // a frame once the home menu is up (or when the grid asks first): reading the document
    // holds up the start, and fifty-odd rows of text take longer than the rest of it.
    const auto widths = std::make_shared<const std::vector<double>>(BundlesGridTopBar::columnWidths(
        static_cast<int>(overview->vColumnTitles.size()), BundlesGridConfigModel::BUNDLES_VIEW_GRID_WIDTH,
        BundlesGridConfigModel::CHANNELS_OVERVIEW_FIRST_COLUMN_WIDTH,
        BundlesGridConfigModel::CHANNELS_OVERVIEW_LAST_COLUMN_WIDTH));
    for (const ConfigNode& c : d.objects(QStringLiteral("channels"))) {
        ChannelModel channel = channelFields.read(c);
        channel.rowWidths = widths;
        overview->vChannels.push_back(std::move(channel));
    }
    return overview;
}

std::shared_ptr<BundlesViewModel> readSection(const ConfigNode& section)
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
} // namespace

void BundlesSection::clear(ConfigModel& model) const
{
    model.setBundlesModel(std::make_shared<BundlesViewModel>());
}

void BundlesSection::read(const ConfigNode& sections, ConfigModel& model) const
{
    model.setBundlesModel(readSection(sections.object(QStringLiteral("bundles"))));
}
