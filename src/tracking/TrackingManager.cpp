#include "tracking/TrackingManager.h"

#include "tracking/BurstPacer.h"
#include "tracking/InternetUtil.h"

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/Timer.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/net/ReachabilityCheck.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingQueue.h"
#include "tracking/TrackingTag.h"
#include "utils/JsonDuplicateKeys.h"
#include "utils/JsonFileUtil.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QPointer>

#include <algorithm>
#include <memory>

const QString TrackingManager::CONFIG_FILE = QStringLiteral("tracking_config.json");
const QString TrackingManager::QUEUE_FILE = QStringLiteral("tracking.json");
const QString TrackingManager::LOG_TAG = QStringLiteral("TrackingManager");

namespace {
using Kind = TrackingQueue::Kind;

/// The client's settings of the kiosk: 10 hits a second from a bucket of 1000, and a
/// visit ends after 3 seconds without a hit.
constexpr double HIT_TOKEN_RATE = 10;
constexpr int HIT_BUCKET_CAPACITY = 1000;
constexpr double VISIT_TIMEOUT_SECONDS = 3;

const QString TEST_NAME = QStringLiteral("test");
const QString TEST_PAGE = QStringLiteral("testURL.com");

} // namespace

struct TrackingManager::State {
    /// Owns the timer and the client; a child of the display given to init.
    QPointer<QObject> context;
    std::unique_ptr<TrackingQueue> queue;
    std::unique_ptr<BurstPacer> pacer;
    QPointer<Timer> timer;
    QPointer<AnalyticsClient> client;
    qint64 sizeLimit = 0;
    int burstSize = 0;
    bool runTest = false;
    QUrl probe;
};

namespace {
using State = TrackingManager::State;

State& state()
{
    return *TrackingManager::current();
}

void log(const QString& message)
{
    Log::write(TrackingManager::LOG_TAG, message);
}

QJsonValue orNull(const QString& text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

void queueTag(Kind kind, QJsonObject tag)
{
    State& s = state();
    if (!s.queue) {
        log(QStringLiteral("tracking is not started; dropped %1")
                .arg(QString::fromUtf8(QJsonDocument(tag).toJson(QJsonDocument::Compact))));
        return;
    }
    if (s.queue->size() >= s.sizeLimit) {
        log(QStringLiteral("can't save - %1 bytes exceeded max file size of %2")
                .arg(s.queue->size())
                .arg(s.sizeLimit));
        return;
    }
    tag.insert(TrackingTag::TIME, QDateTime::currentSecsSinceEpoch());
    tag.insert(TrackingTag::ID, TrackingTag::newId());
    // Off the main thread: the frame of the tap that made the tag never waits for the disk.
    s.queue->appendInBackground(kind, tag, s.context, [](const QString& error) {
        if (!error.isEmpty())
            log(error);
    });
}

void addTestTags()
{
    State& s = state();
    if (s.queue->size() >= s.sizeLimit)
        return;
    const int n = (TrackModel::getInstance()->numOfTestTags + 1) / 2;
    for (int i = 0; i < n; ++i)
        TrackingManager::trackEvent(TEST_NAME, TEST_NAME, TEST_NAME);
    for (int i = 0; i < n; ++i)
        TrackingManager::trackPageview(TEST_PAGE);
}

void logNotes()
{
    for (const QString& note : state().queue->takeNotes())
        log(note);
}

void loadQueue()
{
    State& s = state();
    s.queue = std::make_unique<TrackingQueue>(TrackingManager::queuePath());
    s.queue->setTagCheck([](Kind kind, QJsonObject& tag) {
        return TrackingTag::admit(kind, tag, QDateTime::currentSecsSinceEpoch());
    });
    QString why;
    switch (s.queue->load(&why)) {
    case TrackingQueue::LoadOutcome::Loaded:
        log(QStringLiteral("queue loaded: %1 events, %2 page views, %3 bytes")
                .arg(s.queue->count(Kind::Event))
                .arg(s.queue->count(Kind::PageView))
                .arg(s.queue->size()));
        break;
    case TrackingQueue::LoadOutcome::Created:
        log(QStringLiteral("new queue %1").arg(s.queue->path()));
        break;
    case TrackingQueue::LoadOutcome::Replaced:
        log(QStringLiteral("queue replaced: %1").arg(why));
        break;
    }
    logNotes();
    if (QString trimmed; s.queue->trimTo(s.sizeLimit, &trimmed) > 0 || !trimmed.isEmpty())
        log(QStringLiteral("queue over its limit of %1 bytes: %2").arg(s.sizeLimit).arg(trimmed));
    if (s.runTest)
        addTestTags();
}

/// Starts the wait for the next attempt, as long as the pacing asks (named in the log
/// when it is not the interval).
void restartTimer()
{
    State& s = state();
    if (!s.timer)
        return;
    const double wait = s.pacer->nextWait();
    if (s.pacer->lostInARow() > 0)
        log(QStringLiteral("%1 lost in a row: the next attempt in %2 s, with at most %3 tags")
                .arg(s.pacer->lostInARow())
                .arg(wait, 0, 'f', 2)
                .arg(s.pacer->burstLimit()));
    s.timer->setInterval(wait);
    s.timer->start();
}

AnalyticsClient::Hit toHit(Kind kind, const QJsonObject& tag)
{
    AnalyticsClient::Hit hit;
    hit.kind = kind == Kind::Event ? AnalyticsClient::Hit::Kind::Event : AnalyticsClient::Hit::Kind::PageView;
    hit.pageName = tag.value(QStringLiteral("pageURL")).toString();
    hit.category = tag.value(QStringLiteral("category")).toString();
    hit.action = tag.value(QStringLiteral("action")).toString();
    hit.label = tag.value(QStringLiteral("label")).toString();
    hit.value = tag.value(QStringLiteral("value")).toDouble();
    hit.id = tag.value(TrackingTag::ID).toString();
    if (const QJsonValue time = tag.value(TrackingTag::TIME);
        time.isDouble() && TrackingTag::isSaneTime(time.toDouble(), QDateTime::currentSecsSinceEpoch()))
        hit.time = static_cast<qint64>(time.toDouble());
    return hit;
}

/// The tags a burst carries: their places in the queue, their hits and their ids.
struct Burst {
    QList<qsizetype> positions[2];
    QList<AnalyticsClient::Hit> hits[2];
    QStringList ids[2];
    int held = 0;

    int count(Kind kind) const { return int(hits[kind == Kind::Event ? 0 : 1].size()); }
    /// Takes the oldest tags of a kind that the pacing lets go, up to `n`.
    void take(Kind kind, int n)
    {
        State& s = state();
        const int k = kind == Kind::Event ? 0 : 1;
        for (qsizetype i = 0; i < s.queue->count(kind) && hits[k].size() < n; ++i) {
            const QJsonObject tag = s.queue->at(kind, i);
            const QString id = tag.value(TrackingTag::ID).toString();
            if (!s.pacer->mayCarry(id)) {
                ++held;
                continue;
            }
            positions[k].append(i);
            hits[k].append(toHit(kind, tag));
            ids[k].append(id);
        }
    }
    void keep(Kind kind, int n)
    {
        const int k = kind == Kind::Event ? 0 : 1;
        positions[k].resize(n);
        hits[k].resize(n);
        ids[k].resize(n);
    }
};

/// The next burst. At full size each kind has at most half the burst size (events and
/// page views alike, even when only one kind waits); a burst made smaller by lost answers
/// shares its size between the kinds and fills it from either.
Burst pickBurst()
{
    State& s = state();
    const int half = s.burstSize / 2;
    const int limit = std::min(s.pacer->burstLimit(), s.client->hitsAvailable());
    Burst burst;
    burst.take(Kind::Event, std::min(half, limit));
    burst.take(Kind::PageView, std::min(half, limit));
    int events = std::min(burst.count(Kind::Event), (limit + 1) / 2);
    const int pageViews = std::min(burst.count(Kind::PageView), limit - events);
    events = std::min(burst.count(Kind::Event), limit - pageViews);
    burst.keep(Kind::Event, events);
    burst.keep(Kind::PageView, pageViews);
    return burst;
}

void sendBurst()
{
    State& s = state();
    QString why;
    if (!s.queue->reload(&why)) {
        log(QStringLiteral("could not read the queue again (%1); keeping the queue in memory").arg(why));
        if (QString error; !s.queue->save(&error))
            log(error);
    }
    logNotes();
    Burst burst = pickBurst();
    if (burst.count(Kind::Event) + burst.count(Kind::PageView) == 0 && burst.held > 0) {
        log(QStringLiteral(
                "every queued tag has gone in %1 bursts whose answers were lost; they may go again")
                .arg(BurstPacer::MAX_LOST_SENDS));
        s.pacer->releaseHolds();
        burst = pickBurst();
    }
    const int events = burst.count(Kind::Event);
    const int pageViews = burst.count(Kind::PageView);
    log(QStringLiteral("connection up, sending %1 events and %2 page views").arg(events).arg(pageViews));
    if (burst.held > 0)
        log(QStringLiteral(
                "%1 tags held back until an answer comes: each went in %2 bursts whose answers were lost")
                .arg(burst.held)
                .arg(BurstPacer::MAX_LOST_SENDS));
    if (events + pageViews == 0) {
        restartTimer();
        return;
    }
    // On record before the request goes: a burst under way when the app ends counts as lost.
    s.pacer->sending(burst.ids[0] + burst.ids[1]);
    if (const QString error = s.pacer->writeError(); !error.isEmpty())
        log(QStringLiteral("the pacing could not be kept: %1").arg(error));
    s.client->send(burst.hits[0] + burst.hits[1], [eventPlaces = burst.positions[0],
                                                   pageViewPlaces = burst.positions[1]](
                                                      bool accepted, const QString& error) {
        State& s = state();
        if (!accepted) {
            s.pacer->lost();
            log(QStringLiteral("burst not accepted, its tags stay queued: %1").arg(error));
            restartTimer();
            return;
        }
        // The file is rewritten off the main thread and replaced before "sent" is logged, so
        // the line only ever speaks of tags that have left it.
        const int events = int(eventPlaces.size());
        const int pageViews = int(pageViewPlaces.size());
        s.queue->removeInBackground(
            eventPlaces, pageViewPlaces, s.context, [events, pageViews](const QString& saveError) {
                if (!saveError.isEmpty())
                    log(saveError + QStringLiteral("; the sent tags may go again"));
                // Only now: a run that ends before the tags have left the file counts the
                // burst as lost, since they will go again.
                state().pacer->acknowledged();
                log(QStringLiteral("sent %1 events and %2 page views").arg(events).arg(pageViews));
                restartTimer();
            });
    });
}

void onTick()
{
    State& s = state();
    s.timer->stop();
    if (s.queue->isEmpty()) {
        log(QStringLiteral("NO TAGS TO SEND. RESTART TIMER AND DO NOT CHECK FOR CONNECTION"));
        restartTimer();
        return;
    }
    if (!s.client) {
        restartTimer();
        return;
    }
    ReachabilityCheck::start(
        s.probe,
        [](bool reachable, const QString& reason) {
            if (reachable) {
                sendBurst();
                return;
            }
            log(QStringLiteral("no connection, tags stay queued: %1").arg(reason));
            restartTimer();
        },
        s.context);
}

AnalyticsClient* makeClient(const QString& account, bool debug, QObject* parent)
{
    const Settings& settings = Settings::instance();
    AnalyticsClient::Config config;
    config.endpoint = QUrl(settings.value(QStringLiteral("analytics-url")));
    if (config.endpoint.isEmpty()) {
        log(QStringLiteral("no analytics server set (--analytics-url): tags are queued but not sent"));
        return nullptr;
    }
    config.siteId = account;
    config.token = settings.value(QStringLiteral("analytics-token"));
    config.hitTokenRate = HIT_TOKEN_RATE;
    config.hitBucketCapacity = HIT_BUCKET_CAPACITY;
    config.visitTimeout = VISIT_TIMEOUT_SECONDS;
    config.debug = debug;
    bool numeric = false;
    if (account.toUInt(&numeric) == 0 || !numeric)
        log(QStringLiteral("the account \"%1\" is not a Matomo site id; the server will refuse the hits")
                .arg(account));
    auto* client = new AnalyticsClient(config, parent);
    client->log.add([](const QString& line) { Log::write(QStringLiteral("AnalyticsClient"), line); });
    return client;
}
} // namespace

void TrackingManager::StateDeleter::operator()(State* state) const
{
    // The timer and the client go with the state.
    delete state->context.data();
    delete state;
}

TrackingManager::StatePtr TrackingManager::makeState()
{
    return StatePtr(new State);
}

TrackingManager::State* TrackingManager::current()
{
    // Outside any app context (tests of lower layers) one state of its own answers.
    if (!s_current) {
        static const StatePtr fallback = makeState();
        return fallback.get();
    }
    return s_current;
}

QString TrackingManager::queuePath()
{
    return Storage::privatePath(QUEUE_FILE);
}

void TrackingManager::flush()
{
    if (state().queue)
        state().queue->waitForWrite();
}

QString TrackingManager::initFromFile(QObject* display, const QString& configPath, const QString& deviceId)
{
    QString error;
    const QByteArray data = Storage::readFile(configPath, &error, Storage::DOCUMENT_LIMIT);
    if (data.isNull())
        return QStringLiteral("The tracking configuration could not be read. %1").arg(error);
    if (const QString problem = readConfig(data, configPath); !problem.isEmpty())
        return problem;
    init(display, TrackModel::getInstance()->account, false);
    setVar(deviceId);
    return {};
}

QString TrackingManager::readConfig(const QByteArray& data, const QString& configPath)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("The tracking configuration %1 is not valid JSON: %2 at byte %3.")
            .arg(configPath, parseError.errorString())
            .arg(parseError.offset);
    for (const QString& place : JsonDuplicateKeys::find(data))
        Log::write(LOG_TAG,
                   QStringLiteral("%1: \"%2\" %3").arg(configPath, place, JsonFileUtil::REPEATED_KEY));
    const QJsonValue tracking = document.object().value(QStringLiteral("tracking"));
    if (!tracking.isObject())
        return QStringLiteral("The tracking configuration %1 has no \"tracking\" object.").arg(configPath);
    TrackModel* model = TrackModel::getInstance();
    const QString problems = model->setConfigObj(tracking.toObject());
    if (!problems.isEmpty())
        return QStringLiteral("The tracking configuration %1 cannot be used: %2.").arg(configPath, problems);
    return {};
}

void TrackingManager::init(QObject* display, const QString& account, bool debug)
{
    State& s = state();
    delete s.context;
    s = State();
    const TrackModel* model = TrackModel::getInstance();
    s.sizeLimit = model->max_file_size_allowed;
    s.burstSize = model->max_tags_per_burst;
    s.context = new QObject(display);
    s.client = makeClient(account, debug, s.context);
    s.probe = InternetUtil::probeUrl();
    s.pacer = std::make_unique<BurstPacer>(Storage::privatePath(BurstPacer::FILE_NAME), s.burstSize,
                                           model->send_delay);
    if (const QString note = s.pacer->load(); !note.isEmpty())
        log(note);
    s.timer = new Timer(model->send_delay, 0, s.context);
    s.timer->tick.add(onTick, s.context);
    s.runTest = model->run_test;
    loadQueue();
    restartTimer();
}

void TrackingManager::setVar(const QString& text)
{
    if (State& s = state(); s.client)
        s.client->setDeviceId(text);
}

void TrackingManager::trackEvent(const QString& category, const QString& action, const QString& label,
                                 std::optional<double> value)
{
    queueTag(Kind::Event,
             {{QStringLiteral("category"), orNull(category)},
              {QStringLiteral("action"), orNull(action)},
              {QStringLiteral("label"), orNull(label)},
              {QStringLiteral("value"), value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null)}});
}

void TrackingManager::trackPageview(const QString& pageURL)
{
    queueTag(Kind::PageView, {{QStringLiteral("pageURL"), orNull(pageURL)}});
}
