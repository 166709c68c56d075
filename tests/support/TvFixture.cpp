#include "support/TvFixture.h"

#include "support/HomeFixture.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tablet/android/tv/models/TVLiveStreamingModel.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"
#include "tablet/android/tv/models/TvMultiRoomViewingModel.h"
#include "tablet/android/tv/models/TvRecordMultiShowsModel.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"
#include "tablet/android/tv/models/TvRemoteControlModel.h"

#include <QDir>
#include <QImage>

namespace {
std::shared_ptr<TapCtaModel> cornerHint()
{
    auto hint = std::make_shared<TapCtaModel>();
    hint->copy = QStringLiteral("Tap");
    hint->xpos = 40;
    hint->ypos = 40;
    hint->showTapCtaDelay = 2;
    return hint;
}

ViewDetailsBulletModel bullet(const QString& id)
{
    return {id, id + QStringLiteral(" title"), id + QStringLiteral(" subhead")};
}

TvRecordShowsShowModel guideCell(const QString& title, bool interactable, int spaces, const QString& video)
{
    TvRecordShowsShowModel s;
    s.title = title;
    s.isInteractable = interactable;
    s.spaces = spaces;
    s.video = video;
    return s;
}

TvKeepSeriesHourModel hour(int hours, const QList<std::pair<QString, int>>& series, const QString& folder)
{
    TvKeepSeriesHourModel h;
    h.numOfHours = hours;
    for (const auto& [name, copies] : series)
        h.vContent.push_back(
            {QStringLiteral("%1 seasons").arg(copies), name, TvFixture::picture(folder, name), copies});
    return h;
}
} // namespace

QString TvFixture::picture(const QString& folder, const QString& name, int w, int h)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!QFile::exists(path)) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(QColor(0x20, 0x60, 0xA0));
        image.save(path);
    }
    return path;
}

std::shared_ptr<ViewModel> TvFixture::tvSection(const QString& folder, int shows)
{
    auto detail = std::make_shared<ViewDetailsModel>();
    detail->id = ViewIDs::CIRRA_TV;
    detail->detailsTitle = QStringLiteral("TV");
    detail->detailsLogo = picture(folder, QStringLiteral("logo"), 200, 50);
    detail->header = QStringLiteral("TV header");
    detail->desc = QStringLiteral("TV description");
    detail->legal = QStringLiteral("TV legal");
    detail->bulletList = {bullet(RECORD), bullet(SERIES), bullet(ROOMS), bullet(NO_DEMO)};

    auto record = std::make_shared<TvRecordMultiShowsModel>();
    record->id = RECORD;
    record->legal = QStringLiteral("Record legal");
    record->tapCtaModel1 = cornerHint();
    record->promptCopy = QStringLiteral("shows recording");
    record->promptCopySingle = QStringLiteral("show recording");
    record->recordUpTo = QStringLiteral("Record up to");
    record->maxNumOfShows = QStringLiteral("6");
    record->showsAtOnce = QStringLiteral("shows at once");
    for (int i = 0; i < shows; ++i)
        record->vShows << (i % 2 ? HomeFixture::longClip() : HomeFixture::shortClip());
    detail->tvRecordMultiShowsModel = record;

    auto series = std::make_shared<TvKeepSeriesModel>();
    series->id = SERIES;
    series->legal = QStringLiteral("Series legal");
    series->sHours = QStringLiteral("hours");
    series->vHours = {
        hour(100, {{QStringLiteral("A"), 2}, {QStringLiteral("B"), 3}}, folder),
        hour(300, {{QStringLiteral("A"), 4}, {QStringLiteral("B"), 5}, {QStringLiteral("C"), 2}}, folder),
        hour(500, {{QStringLiteral("A"), 5}, {QStringLiteral("C"), 5}}, folder)};
    detail->tvKeepSeriesModel = series;

    auto rooms = std::make_shared<TvMultiRoomViewingModel>();
    rooms->id = ROOMS;
    rooms->legal = QStringLiteral("Rooms legal");
    rooms->video = HomeFixture::shortClip();
    detail->tvMultiroomModel = rooms;

    auto section = std::make_shared<ViewModel>();
    section->id = ViewIDs::CIRRA_TV;
    section->title = QStringLiteral("TV");
    section->vDetails = {detail};
    return section;
}

std::shared_ptr<ViewModel> TvFixture::mobileSection()
{
    auto detail = std::make_shared<ViewDetailsModel>();
    detail->id = ViewIDs::CIRRA_MOBILE_APP;
    detail->detailsTitle = QStringLiteral("App");
    detail->header = QStringLiteral("App header");
    detail->desc = QStringLiteral("App description");
    detail->legal = QStringLiteral("App legal");
    detail->bulletList = {bullet(QStringLiteral("live_streaming")), bullet(QStringLiteral("record_shows")),
                          bullet(QStringLiteral("remote_control"))};
    auto live = std::make_shared<TVLiveStreamingModel>();
    live->id = QStringLiteral("live_streaming");
    live->legal = QStringLiteral("Live legal");
    live->tapCtaModel1 = cornerHint();
    detail->tvLiveStreamingModel = live;
    auto guide = std::make_shared<TvRecordShowsModel>();
    guide->id = QStringLiteral("record_shows");
    detail->tvRecordShowsModel = guide;
    auto remote = std::make_shared<TvRemoteControlModel>();
    remote->id = QStringLiteral("remote_control");
    remote->featureVideo = HomeFixture::shortClip();
    detail->tvRemoteControlModel = remote;

    auto section = std::make_shared<ViewModel>();
    section->id = ViewIDs::CIRRA_MOBILE_APP;
    section->title = QStringLiteral("App");
    section->vDetails = {detail};
    return section;
}

std::shared_ptr<ViewModel> TvFixture::filledMobileSection(const QString& folder)
{
    auto section = mobileSection();
    const auto& d = section->vDetails.front();
    for (int i = 0; i < 3; ++i) {
        TVLiveStreamingShowModel c;
        c.image1 = picture(folder, QStringLiteral("row%1").arg(i), 222, 88);
        c.image1Down = c.image1;
        c.image2 = picture(folder, QStringLiteral("info%1").arg(i), 202, 100);
        c.image3 = picture(folder, QStringLiteral("button%1").arg(i), 68, 56);
        c.image3Down = c.image3;
        c.videoSmall = HomeFixture::shortClip();
        d->tvLiveStreamingModel->vShows.push_back(c);
    }
    d->tvRecordShowsModel->vShows = {
        guideCell(QStringLiteral("First"), true, 2, QStringLiteral("a.mp4")),
        guideCell(QStringLiteral("Second"), true, 1, QStringLiteral("b.mp4")),
        guideCell(QStringLiteral("Dimmed"), false, 1, QStringLiteral("c.mp4")),
        guideCell(QStringLiteral("Fourth"), true, 2, QStringLiteral("d.mp4")),
        guideCell(QStringLiteral("Fifth"), true, 1, QStringLiteral("e.mp4")),
    };
    d->tvRecordShowsModel->tapCtaModel1 = cornerHint();
    d->tvRemoteControlModel->tapCtaModel1 = cornerHint();
    return section;
}
