#include "support/HomeFixture.h"

#include "support/TestFonts.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"
#include "tracking/TrackingQueue.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Maps every key to itself, so a looked-up name reads the same as its key in the queued records.
QJsonObject names(const QStringList& keys)
{
    QJsonObject table;
    for (const QString& key : keys)
        table.insert(key, key);
    return table;
}

// A missing key yields an undefined value, which toString() turns into an empty string just like
// null. The slashes in events() therefore stay in place: a record without an action reads
// "home//back".
QString nameOf(const QJsonValue& v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

HomeFixture::HomeFixture(const QStringList& moreKeys) : _env(std::make_unique<TestEnvironment>())
{
    TestFonts::ensureRegistered();
    GlobalModel* global = ConfigModel::getInstance()->getGlobalModel();
    global->backBtnLabel = QStringLiteral("Back");
    global->bundlesBtnLabel = QStringLiteral("Bundles");
    global->legal = QStringLiteral("Home legal line");
    global->homePageVideo = longClip();
    global->video_1_src = {shortClip()};
    global->video_2_src = {shortClip()};
    global->video_3_src = {shortClip()};
    global->interactionTriggerDelay = INTERACTION_DELAY;
    global->secondsOfGoBackTimeOutDelay = TIME_OUT_SECONDS;
    global->secondsToCheckIfVideoStuck = 2;
    install(ViewIDs::CIRRA_TV, section(ViewIDs::CIRRA_TV, 1));
    install(ViewIDs::CIRRA_MOBILE_APP, section(ViewIDs::CIRRA_MOBILE_APP, 1));
    install(ViewIDs::INTERNET_VIEW, section(ViewIDs::INTERNET_VIEW, 3));

    const QStringList keys =
        moreKeys +
        QStringList{QStringLiteral("home"), QStringLiteral("tv"), QStringLiteral("mobile_app"),
                    QStringLiteral("internet"), QStringLiteral("back"), QStringLiteral("time_out"),
                    QStringLiteral("home_screen"), QStringLiteral("tv_1"), QStringLiteral("internet_1"),
                    QStringLiteral("internet_2"), QStringLiteral("internet_3"),
                    QStringLiteral("record_multiple_shows"),
                    // The TV and mobile-app pages and their demonstrations.
                    QStringLiteral("tv_record_multiple_shows"), QStringLiteral("tv_keep_entire_series"),
                    QStringLiteral("tv_multiroom_viewing"), QStringLiteral("keep_entire_series"),
                    QStringLiteral("multiroom_viewing"), QStringLiteral("live_streaming"),
                    QStringLiteral("record_shows"), QStringLiteral("remote_control"),
                    QStringLiteral("add_show_recording"), QStringLiteral("subtract_show_recording"),
                    QStringLiteral("record_multiple_shows_max_shows"),
                    // The phone demonstrations.
                    QStringLiteral("mobile_app_live_streaming"), QStringLiteral("mobile_app_record_shows"),
                    QStringLiteral("mobile_app_remote_control"), QStringLiteral("play"),
                    QStringLiteral("pause"), QStringLiteral("rewind"), QStringLiteral("forward"),
                    QStringLiteral("max_shows")};
    QJsonObject tracking{{QStringLiteral("track_mode"), QStringLiteral("DEV")},
                         {QStringLiteral("account_DEV"), QStringLiteral("UA-TEST")},
                         {QStringLiteral("page_names"), names(keys)},
                         {QStringLiteral("event_categories"), names(keys)},
                         {QStringLiteral("event_actions"), names(keys)},
                         {QStringLiteral("event_labels"), names(keys)},
                         {QStringLiteral("seconds_btw_send"), 3600},
                         {QStringLiteral("max_file_size_allowed"), 1000000},
                         {QStringLiteral("max_tags_per_burst"), 10}};
    TrackModel::getInstance()->setConfigObj(tracking);
    TrackingManager::init(&_trackingOwner, TrackModel::getInstance()->account, false);
}

std::shared_ptr<ViewModel> HomeFixture::section(const QString& id, int details,
                                                const QList<int>& withoutLegal)
{
    auto model = std::make_shared<ViewModel>();
    model->id = id;
    model->title = id.toUpper();
    for (int i = 1; i <= details; ++i) {
        auto detail = std::make_shared<ViewDetailsModel>();
        detail->id = QStringLiteral("%1_%2").arg(id).arg(i);
        detail->detailsTitle = QStringLiteral("Detail %1").arg(i);
        detail->header = QStringLiteral("Header %1").arg(i);
        detail->desc = QStringLiteral("Description %1").arg(i);
        if (!withoutLegal.contains(i))
            detail->legal = QStringLiteral("Legal %1").arg(i);
        model->vDetails.push_back(detail);
    }
    return model;
}

void HomeFixture::install(const QString& sectionId, const std::shared_ptr<ViewModel>& section)
{
    ConfigModel* config = ConfigModel::getInstance();
    std::shared_ptr<ViewModel> target = sectionId == ViewIDs::CIRRA_TV ? config->getTvModel()
                                        : sectionId == ViewIDs::CIRRA_MOBILE_APP
                                            ? config->getCirraMobileAppModel()
                                            : config->getInternetModel();
    *target = *section;
}

QStringList HomeFixture::events()
{
    TrackingManager::flush();
    TrackingQueue queue(TrackingManager::queuePath());
    queue.load();
    QStringList out;
    for (const QJsonObject& e : queue.first(TrackingQueue::Kind::Event, 1000))
        out << nameOf(e.value(QStringLiteral("category"))) + QLatin1Char('/') +
                   nameOf(e.value(QStringLiteral("action"))) + QLatin1Char('/') +
                   nameOf(e.value(QStringLiteral("label")));
    return out;
}

QStringList HomeFixture::pageViews()
{
    TrackingManager::flush();
    TrackingQueue queue(TrackingManager::queuePath());
    queue.load();
    QStringList out;
    for (const QJsonObject& p : queue.first(TrackingQueue::Kind::PageView, 1000))
        out << nameOf(p.value(QStringLiteral("pageURL")));
    return out;
}

QString HomeFixture::shortClip()
{
    // The directory macro must expand to a string literal, as it is joined to the file name at
    // compile time.
    return QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_160x90.mp4");
}

QString HomeFixture::longClip()
{
    return QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_384x222.mp4");
}
