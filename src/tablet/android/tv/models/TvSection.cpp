#include "tablet/android/tv/models/TvSection.h"

#include "records/ConfigFields.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/config/ViewDetailsFields.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tablet/android/tv/models/TVLiveStreamingModel.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"
#include "tablet/android/tv/models/TvMultiRoomViewingModel.h"
#include "tablet/android/tv/models/TvRecordMultiShowsModel.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"
#include "tablet/android/tv/models/TvRemoteControlModel.h"

namespace {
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
    D::objects(QStringLiteral("bullets"), &ViewDetailsModel::bulletList, ViewDetailsFields::bulletWithId()),
    D::custom(readInteractions),
};

using S = ConfigFields<ViewModel>;
const S tvSectionFields{
    S::text(QStringLiteral("id"), &ViewModel::id),
    S::text(QStringLiteral("title"), &ViewModel::title),
    S::sharedObjects(QStringLiteral("details"), &ViewModel::vDetails, tvDetailFields),
};
} // namespace

void TvSection::clear(ConfigModel& model) const
{
    model.setTvModel(std::make_shared<ViewModel>());
    model.setCirraMobileAppModel(std::make_shared<ViewModel>());
}

void TvSection::read(const ConfigNode& sections, ConfigModel& model) const
{
    model.setTvModel(tvSectionFields.readShared(sections.object(QStringLiteral("tv"))));
    model.setCirraMobileAppModel(
        tvSectionFields.readShared(sections.object(QStringLiteral("cirra_mobile_app"))));
}
