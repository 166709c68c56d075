#include "support/AnalyticsCollector.h"
#include "support/HangUpServer.h"
#include "support/SilentServer.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
constexpr int SEND_DELAY = 10;
const QString TAG = QStringLiteral("TrackingManager");
const QString SENT = QStringLiteral("sent ");
const QString NOT_ACCEPTED = QStringLiteral("burst not accepted");
const QString NO_CONNECTION = QStringLiteral("no connection");
// moc reads this file too, so the JSON texts below avoid raw string literals.
const QByteArray EMPTY_QUEUE = QByteArrayLiteral("{\"events\":[],\"pageViews\":[],\"vars\":[]}");

QJsonObject trackingConfig(int burst, qint64 sizeLimit = 1'000'000)
{
    return QJsonObject{
        {QStringLiteral("track_mode"), QStringLiteral("LIVE")},
        {QStringLiteral("account_LIVE"), QStringLiteral("3")},
        {QStringLiteral("account_DEV"), QStringLiteral("7")},
        {QStringLiteral("page_names"),
         QJsonObject{{QStringLiteral("home_screen"), QStringLiteral("Home Screen")}}},
        {QStringLiteral("event_categories"), QJsonObject{{QStringLiteral("home"), QStringLiteral("Home")}}},
        {QStringLiteral("event_actions"), QJsonObject{{QStringLiteral("home"), QStringLiteral("Home")}}},
        {QStringLiteral("event_labels"), QJsonObject{{QStringLiteral("tv"), QStringLiteral("TV")}}},
        {QStringLiteral("run_test"), false},
        {QStringLiteral("num_of_test_tags"), 0},
        {QStringLiteral("seconds_btw_send"), SEND_DELAY},
        {QStringLiteral("max_file_size_allowed"), sizeLimit},
        {QStringLiteral("max_tags_per_burst"), burst},
    };
}

QString label(int i)
{
    return QStringLiteral("e%1").arg(i);
}
} // namespace

class TestTrackingManager : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> _env;
    StandInBackend* _bridge = nullptr;
    std::unique_ptr<AnalyticsCollector> _collector;
    std::unique_ptr<QObject> _display;

    void start(const QJsonObject& tracking)
    {
        QCOMPARE(TrackModel::getInstance()->setConfigObj(tracking), QString());
        TrackingManager::init(_display.get(), TrackModel::getInstance()->account, false);
        TrackingManager::setVar(QStringLiteral("DEVICE-1"));
    }

    QJsonObject queue() const
    {
        TrackingManager::flush();
        return QJsonDocument::fromJson(Storage::readFile(TrackingManager::queuePath())).object();
    }
    int queued(const char* kind) const
    {
        return static_cast<int>(queue().value(QLatin1String(kind)).toArray().size());
    }

    /// The messages logged with this tag, in order.
    QStringList messages(const QString& tag) const
    {
        QStringList found;
        for (const QString& line : _bridge->logLines)
            if (line.startsWith(tag + QStringLiteral(": ")))
                found << line.mid(tag.size() + 2);
        return found;
    }
    int logged(const QString& text) const { return static_cast<int>(messages(TAG).filter(text).size()); }

    /// The wait before the next attempt: the interval, or the back-off the log last named
    /// (with a frame to spare, as it is named to the hundredth).
    double nextWait() const
    {
        static const QRegularExpression named(QStringLiteral("the next attempt in ([0-9.]+) s"));
        const QStringList lines = messages(TAG);
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (lines[i].startsWith(SENT))
                break;
            if (const QRegularExpressionMatch match = named.match(lines[i]); match.hasMatch())
                return match.captured(1).toDouble() + Clock::FRAME_DURATION;
        }
        return SEND_DELAY;
    }

    /// Lets the send timer fire and waits until the check and its burst have reported.
    void tickAndSettle(const QString& outcome)
    {
        const int before = logged(outcome);
        Clock::instance().advance(nextWait());
        QTRY_COMPARE(logged(outcome), before + 1);
    }

private slots:
    void init()
    {
        _env = std::make_unique<TestEnvironment>();
        _bridge = StandInBackend::install();
        _collector = std::make_unique<AnalyticsCollector>();
        QVERIFY(_collector->listen());
        _display = std::make_unique<QObject>();
        Settings& settings = Settings::instance();
        settings.set(QStringLiteral("http-timeout"), QStringLiteral("4"));
        settings.set(QStringLiteral("analytics-url"), _collector->trackingUrl().toString());
        settings.set(QStringLiteral("probe-url"), _collector->trackingUrl().toString());
    }

    void cleanup()
    {
        _display.reset();
        _collector.reset();
        _env.reset();
    }

    void firstStart_makesTheEmptyQueueFileBeforeAnyTag()
    {
        QVERIFY(!Storage::exists(TrackingManager::queuePath()));
        start(trackingConfig(20));
        QCOMPARE(Storage::readFile(TrackingManager::queuePath()), EMPTY_QUEUE);
    }

    void tags_areOnDiskWhenTheCallReturns()
    {
        start(trackingConfig(20));
        TrackingManager::trackEvent(QStringLiteral("Home"), QStringLiteral("Tap"), QStringLiteral("TV"), 3);
        const QJsonObject event = queue().value(QStringLiteral("events")).toArray().first().toObject();
        QCOMPARE(event.value(QStringLiteral("category")).toString(), QStringLiteral("Home"));
        QCOMPARE(event.value(QStringLiteral("action")).toString(), QStringLiteral("Tap"));
        QCOMPARE(event.value(QStringLiteral("label")).toString(), QStringLiteral("TV"));
        QCOMPARE(event.value(QStringLiteral("value")).toDouble(), 3.0);
        const qint64 time = static_cast<qint64>(event.value(QStringLiteral("time")).toDouble());
        QVERIFY(qAbs(time - QDateTime::currentSecsSinceEpoch()) < 60);
        TrackingManager::trackPageview(QStringLiteral("Home Screen"));
        QCOMPARE(queue()
                     .value(QStringLiteral("pageViews"))
                     .toArray()
                     .first()[QStringLiteral("pageURL")]
                     .toString(),
                 QStringLiteral("Home Screen"));
    }

    void burst_sendsAtMostHalfOfEachKind_data()
    {
        QTest::addColumn<int>("burst");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("pageViews");
        QTest::addColumn<int>("sentEvents");
        QTest::addColumn<int>("sentPageViews");
        QTest::newRow("30 events, 2 page views, burst 20") << 20 << 30 << 2 << 10 << 2;
        QTest::newRow("odd burst rounds down") << 7 << 5 << 5 << 3 << 3;
        QTest::newRow("only page views") << 4 << 0 << 6 << 0 << 2;
    }

    void burst_sendsAtMostHalfOfEachKind()
    {
        QFETCH(int, burst);
        QFETCH(int, events);
        QFETCH(int, pageViews);
        QFETCH(int, sentEvents);
        QFETCH(int, sentPageViews);
        start(trackingConfig(burst));
        for (int i = 0; i < events; ++i)
            TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), label(i));
        for (int i = 0; i < pageViews; ++i)
            TrackingManager::trackPageview(QStringLiteral("page%1").arg(i));

        tickAndSettle(SENT);

        QCOMPARE(_collector->requests().size(), 1);
        const QList<AnalyticsCollector::Params>& hits = _collector->hits();
        QCOMPARE(hits.size(), sentEvents + sentPageViews);
        for (int i = 0; i < sentEvents; ++i)
            QCOMPARE(hits[i].value(QStringLiteral("e_n")), label(i));
        for (int i = 0; i < sentPageViews; ++i)
            QCOMPARE(hits[sentEvents + i].value(QStringLiteral("action_name")),
                     QStringLiteral("page%1").arg(i));

        const QJsonArray left = queue().value(QStringLiteral("events")).toArray();
        QCOMPARE(left.size(), events - sentEvents);
        if (!left.isEmpty())
            QCOMPARE(left.first()[QStringLiteral("label")].toString(), label(sentEvents));
        QCOMPARE(queued("pageViews"), pageViews - sentPageViews);
    }

    // A backlog drains in full bursts: each tick sends half the burst size of each kind,
    // the first as much as the last.
    void aBacklog_drainsInFullBursts()
    {
        constexpr int burst = TrackModel::BURST.maximum;
        constexpr int bursts = 4;
        QJsonArray events;
        for (int i = 0; i < bursts * burst / 2; ++i)
            events.append(QJsonObject{{QStringLiteral("category"), QStringLiteral("c")},
                                      {QStringLiteral("action"), QStringLiteral("a")},
                                      {QStringLiteral("label"), label(i)},
                                      {QStringLiteral("value"), QJsonValue::Null}});
        const QJsonObject backlog{{QStringLiteral("events"), events},
                                  {QStringLiteral("pageViews"), QJsonArray()},
                                  {QStringLiteral("vars"), QJsonArray()}};
        QVERIFY(Storage::writeFile(TrackingManager::queuePath(), QJsonDocument(backlog).toJson()));
        start(trackingConfig(burst));
        for (int i = 1; i <= bursts; ++i) {
            tickAndSettle(SENT);
            QCOMPARE(messages(TAG).filter(SENT).last(),
                     QStringLiteral("sent %1 events and 0 page views").arg(burst / 2));
            QCOMPARE(queued("events"), (bursts - i) * burst / 2);
        }
        QCOMPARE(_collector->hits().size(), bursts * burst / 2);
        QCOMPARE(_collector->hits().last().value(QStringLiteral("e_n")), label(bursts * burst / 2 - 1));
    }

    // A burst of one would round down to nothing of each kind and never send: it is raised
    // to one of each.
    void burstSizeOne_stillSendsOneOfEachKind()
    {
        start(trackingConfig(1));
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"));
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("b"));
        TrackingManager::trackPageview(QStringLiteral("p"));
        tickAndSettle(QStringLiteral("sent 1 events and 1 page views"));
        QCOMPARE(_collector->hits().size(), 2);
        QCOMPARE(queued("events"), 1);
        QCOMPARE(queued("pageViews"), 0);
    }

    void emptyQueue_logsAndSkipsTheCheck()
    {
        start(trackingConfig(20));
        Clock::instance().advance(SEND_DELAY);
        QCOMPARE(logged(QStringLiteral("NO TAGS TO SEND. RESTART TIMER AND DO NOT CHECK FOR CONNECTION")), 1);
        Clock::instance().advance(SEND_DELAY);
        QCOMPARE(logged(QStringLiteral("NO TAGS TO SEND. RESTART TIMER AND DO NOT CHECK FOR CONNECTION")), 2);
        QCoreApplication::processEvents();
        QCOMPARE(_collector->probes(), 0);
    }

    void missingValueAndLabel_storedAsNullAndSentAsZero()
    {
        start(trackingConfig(20));
        const TrackModel* model = TrackModel::getInstance();
        TrackingManager::trackEvent(model->eventCategories["home"], model->eventActions["home"],
                                    model->eventLabels["no_such_key"]);
        const QJsonObject event = queue().value(QStringLiteral("events")).toArray().first().toObject();
        QVERIFY(event.value(QStringLiteral("value")).isNull());
        QVERIFY(event.value(QStringLiteral("label")).isNull());

        tickAndSettle(SENT);
        const AnalyticsCollector::Params hit = _collector->hits().value(0);
        QCOMPARE(hit.value(QStringLiteral("e_c")), QStringLiteral("Home"));
        QCOMPARE(hit.value(QStringLiteral("e_v")), QStringLiteral("0"));
        QVERIFY(!hit.contains(QStringLiteral("e_n")));
    }

    void sizeLimit_dropsNewTagsUntilABurstShrinksTheFile()
    {
        constexpr qint64 limit = TrackModel::FILE_SIZE.minimum;
        start(trackingConfig(4, limit));
        int tracked = 0;
        // Tags are written off the main thread: each is waited for, so the size is the file's.
        while (Storage::size(TrackingManager::queuePath()) < limit) {
            TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), label(tracked++));
            TrackingManager::flush();
        }
        const qint64 full = Storage::size(TrackingManager::queuePath());
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("dropped"));
        TrackingManager::trackPageview(QStringLiteral("dropped"));
        TrackingManager::flush();
        QCOMPARE(Storage::size(TrackingManager::queuePath()), full);
        QCOMPARE(queued("events"), tracked);
        QCOMPARE(
            messages(TAG).filter(QStringLiteral("can't save - ")),
            QStringList(
                2,
                QStringLiteral("can't save - %1 bytes exceeded max file size of %2").arg(full).arg(limit)));

        tickAndSettle(SENT);
        QCOMPARE(queued("events"), tracked - 2);
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("after"));
        QCOMPARE(queue().value(QStringLiteral("events")).toArray().last()[QStringLiteral("label")].toString(),
                 QStringLiteral("after"));
    }

    void testMode_addsHalfTheTestTagsOfEachKind_data()
    {
        QTest::addColumn<int>("testTags");
        QTest::addColumn<int>("each");
        QTest::newRow("7") << 7 << 4;
        QTest::newRow("5") << 5 << 3;
        QTest::newRow("4") << 4 << 2;
        QTest::newRow("0") << 0 << 0;
    }

    void testMode_addsHalfTheTestTagsOfEachKind()
    {
        QFETCH(int, testTags);
        QFETCH(int, each);
        QJsonObject config = trackingConfig(20);
        config[QStringLiteral("run_test")] = true;
        config[QStringLiteral("num_of_test_tags")] = testTags;
        start(config);
        const QJsonArray events = queue().value(QStringLiteral("events")).toArray();
        const QJsonArray pageViews = queue().value(QStringLiteral("pageViews")).toArray();
        QCOMPARE(events.size(), each);
        QCOMPARE(pageViews.size(), each);
        for (const QJsonValue& event : events) {
            QCOMPARE(event[QStringLiteral("category")].toString(), QStringLiteral("test"));
            QCOMPARE(event[QStringLiteral("action")].toString(), QStringLiteral("test"));
            QCOMPARE(event[QStringLiteral("label")].toString(), QStringLiteral("test"));
        }
        for (const QJsonValue& page : pageViews)
            QCOMPARE(page[QStringLiteral("pageURL")].toString(), QStringLiteral("testURL.com"));
    }

    void testMode_addsNothingToAFullQueue()
    {
        QJsonObject config = trackingConfig(20, TrackModel::FILE_SIZE.minimum);
        config[QStringLiteral("run_test")] = true;
        config[QStringLiteral("num_of_test_tags")] = 7;
        // A queue of exactly the limit: full, yet not over it.
        const auto fullQueue = [](qsizetype text) {
            const QJsonObject big{{QStringLiteral("category"), QString(text, QLatin1Char('x'))},
                                  {QStringLiteral("action"), QStringLiteral("a")},
                                  {QStringLiteral("id"), QStringLiteral("t1")}};
            return QJsonDocument(QJsonObject{{QStringLiteral("events"), QJsonArray{big}},
                                             {QStringLiteral("pageViews"), QJsonArray()},
                                             {QStringLiteral("vars"), QJsonArray()}})
                .toJson(QJsonDocument::Compact);
        };
        const qsizetype overhead = fullQueue(0).size();
        QVERIFY(Storage::writeFile(TrackingManager::queuePath(),
                                   fullQueue(TrackModel::FILE_SIZE.minimum - overhead)));
        start(config);
        QCOMPARE(queued("events"), 1);
        QCOMPARE(queued("pageViews"), 0);
        QCOMPARE(logged(QStringLiteral("can't save")), 0);
    }

    void aQueueOverItsLimit_isTrimmedOldestFirstAtStart()
    {
        constexpr qint64 limit = TrackModel::FILE_SIZE.minimum;
        start(trackingConfig(20, 4 * limit));
        int tracked = 0;
        while (Storage::size(TrackingManager::queuePath()) < 2 * limit) {
            TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), label(tracked++));
            TrackingManager::flush();
        }
        TrackingManager::trackPageview(QStringLiteral("newest"));

        start(trackingConfig(20, limit));
        QVERIFY(Storage::size(TrackingManager::queuePath()) <= limit);
        const QJsonArray events = queue().value(QStringLiteral("events")).toArray();
        QVERIFY(!events.isEmpty());
        QCOMPARE(events.last()[QStringLiteral("label")].toString(), label(tracked - 1));
        QCOMPARE(queued("pageViews"), 1);
        const QStringList lines =
            messages(TAG).filter(QStringLiteral("over its limit of %1 bytes").arg(limit));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("the oldest %1 events and 0 page views kept aside")
                                            .arg(tracked - events.size())),
                 qPrintable(lines.first()));
    }

    void badQueueFile_isReplacedByAnEmptyQueue_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArrayLiteral("events: lots");
        QTest::newRow("cut short") << QByteArrayLiteral("{\"events\":[{\"category\":\"a\",\"act");
        QTest::newRow("an array") << QByteArrayLiteral("[]");
        QTest::newRow("events not an array")
            << QByteArrayLiteral("{\"events\":5,\"pageViews\":[],\"vars\":[]}");
        QTest::newRow("empty file") << QByteArray("");
    }

    void badQueueFile_isReplacedByAnEmptyQueue()
    {
        QFETCH(QByteArray, content);
        QVERIFY(Storage::writeFile(TrackingManager::queuePath(), content));
        start(trackingConfig(20));
        QCOMPARE(Storage::readFile(TrackingManager::queuePath()), EMPTY_QUEUE);
        QCOMPARE(logged(QStringLiteral("queue replaced: ")), 1);
    }

    void queueFileOfAnEarlierRun_isLoadedAndSent()
    {
        // Tags written before tags carried their time and id are read and sent alike.
        const QJsonObject event{{QStringLiteral("category"), QStringLiteral("Home")},
                                {QStringLiteral("action"), QStringLiteral("Tap")},
                                {QStringLiteral("label"), QJsonValue::Null},
                                {QStringLiteral("value"), QJsonValue::Null}};
        const QJsonObject earlier{
            {QStringLiteral("events"), QJsonArray{event}},
            {QStringLiteral("pageViews"),
             QJsonArray{QJsonObject{{QStringLiteral("pageURL"), QStringLiteral("Home Screen")}}}},
            {QStringLiteral("vars"), QJsonArray()}};
        QVERIFY(Storage::writeFile(TrackingManager::queuePath(), QJsonDocument(earlier).toJson()));
        start(trackingConfig(20));
        QCOMPARE(queued("events"), 1);
        tickAndSettle(SENT);
        QCOMPARE(_collector->hits().size(), 2);
        QVERIFY(!_collector->hits()[0].contains(QStringLiteral("cdt")));
        // Each was given an id when it was read, so a copy of it can be dropped too.
        for (const AnalyticsCollector::Params& hit : _collector->hits())
            QCOMPARE(hit.value(QStringLiteral("tag_id")).size(), 32);
        QCOMPARE(Storage::readFile(TrackingManager::queuePath()), EMPTY_QUEUE);
    }

    // An entry that cannot make a sound hit (a time no clock gives, a missing or mistyped
    // field, no object at all) is kept aside with a line and never reaches the server; the
    // good tags beside it go as usual.
    void entriesThatCannotBeSent_areKeptAsideAndNeverSent_data()
    {
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<QByteArray>("pageViews");
        QTest::addColumn<QString>("why");
        const auto event = [](const char* time) {
            return QByteArrayLiteral("{\"category\":\"c\",\"action\":\"a\",\"label\":\"bad\",\"value\":null,"
                                     "\"time\":") +
                   time + '}';
        };
        QTest::newRow("time 1e308") << event("1e308") << QByteArray()
                                    << QStringLiteral("\"time\" is the number 1e+308");
        QTest::newRow("time 1e20") << event("1e20") << QByteArray()
                                   << QStringLiteral("\"time\" is the number 1e+20");
        QTest::newRow("time -1e308") << event("-1e308") << QByteArray() << QStringLiteral("\"time\"");
        QTest::newRow("time INT64_MIN")
            << event("-9223372036854775808") << QByteArray() << QStringLiteral("\"time\"");
        QTest::newRow("time before 2000") << event("946684799") << QByteArray() << QStringLiteral("\"time\"");
        QTest::newRow("time two days ahead")
            << event(QByteArray::number(QDateTime::currentSecsSinceEpoch() + 2 * 86400)) << QByteArray()
            << QStringLiteral("\"time\"");
        QTest::newRow("time as text")
            << event("\"1766000000\"") << QByteArray() << QStringLiteral("\"time\" is text");
        QTest::newRow("time null") << event("null") << QByteArray() << QStringLiteral("\"time\" is null");
        QTest::newRow("an empty event")
            << QByteArrayLiteral("{}") << QByteArray() << QStringLiteral("\"category\" is missing");
        QTest::newRow("an empty page view")
            << QByteArray() << QByteArrayLiteral("{}") << QStringLiteral("\"pageURL\" is missing");
        QTest::newRow("a page name that is a number") << QByteArray() << QByteArrayLiteral("{\"pageURL\":12}")
                                                      << QStringLiteral("\"pageURL\" is the number 12");
        QTest::newRow("an action that is an object")
            << QByteArrayLiteral("{\"category\":\"c\",\"action\":{}}") << QByteArray()
            << QStringLiteral("\"action\" is an object");
        QTest::newRow("a value that is text")
            << QByteArrayLiteral("{\"category\":\"c\",\"action\":\"a\",\"value\":\"3\"}") << QByteArray()
            << QStringLiteral("\"value\" is text");
        QTest::newRow("an id that is a number")
            << QByteArrayLiteral("{\"category\":\"c\",\"action\":\"a\",\"id\":7}") << QByteArray()
            << QStringLiteral("\"id\" is the number 7");
        QTest::newRow("no object") << QByteArrayLiteral("5") << QByteArrayLiteral("\"testURL.com\"")
                                   << QStringLiteral("no object");
    }

    void entriesThatCannotBeSent_areKeptAsideAndNeverSent()
    {
        QFETCH(QByteArray, events);
        QFETCH(QByteArray, pageViews);
        QFETCH(QString, why);
        const QByteArray good = QByteArrayLiteral("{\"category\":\"c\",\"action\":\"a\",\"label\":\"good\","
                                                  "\"value\":null,\"time\":1766000000,\"id\":\"g1\"}");
        const QByteArray file = "{\"events\":[" + good + (events.isEmpty() ? "" : "," + events) +
                                "],\"pageViews\":[" + pageViews + "],\"vars\":[]}";
        QVERIFY(Storage::writeFile(TrackingManager::queuePath(), file));
        start(trackingConfig(20));
        const QStringList lines = messages(TAG).filter(QStringLiteral("can never be sent"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(why), qPrintable(lines.first()));
        QCOMPARE(queued("events"), 1);
        QCOMPARE(queued("pageViews"), 0);

        tickAndSettle(SENT);
        QCOMPARE(_collector->hits().size(), 1);
        QCOMPARE(_collector->hits().first().value(QStringLiteral("e_n")), QStringLiteral("good"));
        // The refused entry is beside the queue as it was written, and nowhere else.
        const QStringList aside =
            QDir(_env->dataDir()).entryList({TrackingManager::QUEUE_FILE + QStringLiteral(".rejected-*")});
        QCOMPARE(aside.size(), 1);
        const QByteArray kept = Storage::readFile(QDir(_env->dataDir()).filePath(aside.first()));
        QVERIFY2(kept.contains(events.isEmpty() ? pageViews : events), kept.constData());
        QCOMPARE(Storage::readFile(TrackingManager::queuePath()), EMPTY_QUEUE);
    }

    void networkDown_tagsStayAndTheNextTickRetries()
    {
        start(trackingConfig(20));
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("kept"));
        _collector->setOffline(true);
        tickAndSettle(NO_CONNECTION);
        tickAndSettle(NO_CONNECTION);
        QCOMPARE(queued("events"), 1);

        _collector->setOffline(false);
        tickAndSettle(SENT);
        QCOMPARE(_collector->hits().size(), 1);
        QCOMPARE(_collector->hits()[0].value(QStringLiteral("e_n")), QStringLiteral("kept"));
        QCOMPARE(queued("events"), 0);
    }

    void refusedBurst_tagsStayAndGoOnceLater_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("unavailable") << 503;
        QTest::newRow("bad request") << 400;
    }

    void refusedBurst_tagsStayAndGoOnceLater()
    {
        QFETCH(int, status);
        start(trackingConfig(4));
        for (int i = 0; i < 3; ++i)
            TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), label(i));
        _collector->failWith(status, 1);
        tickAndSettle(NOT_ACCEPTED);
        QCOMPARE(_collector->requests().size(), 1);
        QCOMPARE(_collector->requests()[0].status, status);
        QVERIFY(_collector->hits().isEmpty());
        QCOMPARE(queued("events"), 3);
        QVERIFY(messages(TAG).filter(NOT_ACCEPTED).first().contains(QString::number(status)));

        tickAndSettle(SENT);
        tickAndSettle(SENT);
        QCOMPARE(queued("events"), 0);
        QStringList labels;
        for (const AnalyticsCollector::Params& hit : _collector->hits())
            labels << hit.value(QStringLiteral("e_n"));
        QCOMPARE(labels, (QStringList{label(0), label(1), label(2)}));
    }

    void aLostAnswer_resendsTheBurstOnceAndTheServerKeepsOneCopy_data()
    {
        QTest::addColumn<bool>("hangUp");
        QTest::addColumn<QString>("reason");
        QTest::newRow("answered 502 by a proxy") << false << QStringLiteral("HTTP 502");
        // On the connection the reachability check left open: the log names the hang-up.
        QTest::newRow("connection closed unanswered") << true << QStringLiteral("closed before an answer");
    }

    // The server took a burst but its answer was lost: the burst goes again, and each tag's
    // own id lets the server keep one copy. The burst goes once per attempt, no more.
    void aLostAnswer_resendsTheBurstOnceAndTheServerKeepsOneCopy()
    {
        QFETCH(bool, hangUp);
        QFETCH(QString, reason);
        start(trackingConfig(4));
        for (int i = 0; i < 3; ++i)
            TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), label(i));
        if (hangUp)
            _collector->hangUpAfterTaking(1);
        else
            _collector->loseAnswers(1);
        tickAndSettle(NOT_ACCEPTED);
        QCOMPARE(_collector->requests().size(), 1);
        QCOMPARE(_collector->hungUp(), hangUp ? 1 : 0);
        QVERIFY2(messages(TAG).filter(NOT_ACCEPTED).first().contains(reason),
                 qPrintable(messages(TAG).filter(NOT_ACCEPTED).first()));
        QCOMPARE(queued("events"), 3);
        tickAndSettle(SENT);
        tickAndSettle(SENT);
        QCOMPARE(queued("events"), 0);
        QCOMPARE(_collector->requests().size(), 3);
        QCOMPARE(_collector->duplicates(), 2);
        QStringList labels;
        QSet<QString> ids;
        for (const AnalyticsCollector::Params& hit : _collector->hits()) {
            labels << hit.value(QStringLiteral("e_n"));
            ids.insert(hit.value(QStringLiteral("tag_id")));
        }
        QCOMPARE(labels, (QStringList{label(0), label(1), label(2)}));
        QCOMPARE(ids.size(), 3);
        QVERIFY(!ids.contains(QString()));
    }

    // Lost answers in a row: each next attempt waits the interval doubled for each of them
    // (between half of that and all of it, never less than the interval), with half as many
    // tags, down to one; no tag goes in more than three bursts whose answers were lost, and
    // once an answer comes the bursts grow back. Every tag arrives, none is lost.
    void lostAnswers_backOffAndHalveTheBurstAndBoundEachTagsCopies_data()
    {
        QTest::addColumn<int>("lost");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("one") << 1 << QList<int>{8, 8, 8};
        QTest::newRow("three") << 3 << QList<int>{8, 8, 4, 2, 8, 8};
        QTest::newRow("six") << 6 << QList<int>{8, 8, 4, 2, 1, 1, 1, 4, 8, 7};
    }

    void lostAnswers_backOffAndHalveTheBurstAndBoundEachTagsCopies()
    {
        QFETCH(int, lost);
        QFETCH(QList<int>, sizes);
        constexpr int events = 20;
        start(trackingConfig(16));
        for (int i = 0; i < events; ++i)
            TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), label(i));
        _collector->hangUpAfterTaking(lost);
        for (int attempt = 0; attempt < lost; ++attempt) {
            const double wait = nextWait();
            const double backoff = SEND_DELAY * std::pow(2.0, attempt);
            QVERIFY2(wait >= std::max<double>(SEND_DELAY, backoff / 2) &&
                         wait <= backoff + Clock::FRAME_DURATION,
                     qPrintable(QString::number(wait)));
            // Nothing goes before the wait is over.
            Clock::instance().advance(wait - 0.5);
            QTest::qWait(20);
            QCOMPARE(_collector->requests().size(), attempt);
            const int before = logged(NOT_ACCEPTED);
            Clock::instance().advance(0.5);
            QTRY_COMPARE(logged(NOT_ACCEPTED), before + 1);
        }
        while (queued("events") > 0 && _collector->requests().size() < sizes.size() &&
               !QTest::currentTestFailed())
            tickAndSettle(SENT);
        QList<int> seen;
        QHash<QString, int> lostSends;
        for (const AnalyticsCollector::Request& request : _collector->requests()) {
            seen << int(request.hits.size());
            if (request.status == 0)
                for (const AnalyticsCollector::Params& hit : request.hits)
                    ++lostSends[hit.value(QStringLiteral("tag_id"))];
        }
        QCOMPARE(seen, sizes);
        for (auto it = lostSends.cbegin(); it != lostSends.cend(); ++it)
            QVERIFY2(it.value() <= 3, qPrintable(it.key()));
        // The server keeps one copy of each tag that has arrived.
        while (queued("events") > 0 && !QTest::currentTestFailed())
            tickAndSettle(SENT);
        QCOMPARE(_collector->hits().size(), events);
    }

    // The pacing outlives the app: a burst under way when the app ended counts as lost, and
    // the next run starts as the outage asks, with the back-off and the smaller burst.
    void aBurstUnderWayWhenTheAppEnds_countsAsLostAtTheNextStart()
    {
        SilentServer silent;
        Settings::instance().set(QStringLiteral("analytics-url"), silent.url().toString());
        start(trackingConfig(16));
        for (int i = 0; i < 12; ++i)
            TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), label(i));
        Clock::instance().advance(SEND_DELAY);
        QTRY_COMPARE(silent.connections(), 1);

        // The app ends with the burst under way and starts again.
        Settings::instance().set(QStringLiteral("analytics-url"), _collector->trackingUrl().toString());
        _display = std::make_unique<QObject>();
        start(trackingConfig(16));
        QCOMPARE(logged(QStringLiteral("a burst of 8 tags was under way when the last run ended")), 1);
        const double wait = nextWait();
        QVERIFY2(wait >= SEND_DELAY && wait <= 2 * SEND_DELAY + Clock::FRAME_DURATION,
                 qPrintable(QString::number(wait)));
        Clock::instance().advance(wait - 0.5);
        QTest::qWait(20);
        QVERIFY(_collector->requests().isEmpty());
        Clock::instance().advance(0.5);
        QTRY_COMPARE(logged(SENT), 1);
        QCOMPARE(_collector->requests().size(), 1);
        QCOMPARE(_collector->requests().first().hits.size(), 8);
        // The outage is over: the next run starts with the interval.
        _display = std::make_unique<QObject>();
        start(trackingConfig(16));
        QCOMPARE(logged(QStringLiteral("under way")), 1);
        QCOMPARE(logged(QStringLiteral("in an outage since the last run")), 0);
        QCOMPARE(logged(QStringLiteral("lost in a row: the next attempt")), 1);
    }

    // Strikes outlive the app too: tags that went in three lost bursts, over several runs,
    // stay back while later tags go, until an answer ends the outage.
    void tagsOfThreeLostBursts_areHeldBackAcrossRuns()
    {
        start(trackingConfig(4));
        for (int i = 0; i < 6; ++i)
            TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), label(i));
        _collector->hangUpAfterTaking(3);
        for (int run = 0; run < 3; ++run) {
            tickAndSettle(NOT_ACCEPTED);
            _display = std::make_unique<QObject>();
            start(trackingConfig(4));
        }
        QCOMPARE(logged(QStringLiteral("in an outage since the last run: 3 lost in a row")), 1);
        tickAndSettle(SENT);
        // Bursts of 2, 1 and 1 took e0 three times: the next goes without it.
        const AnalyticsCollector::Request last = _collector->requests().last();
        QCOMPARE(last.hits.size(), 1);
        QCOMPARE(last.hits.first().value(QStringLiteral("e_n")), label(1));
        QCOMPARE(logged(QStringLiteral("1 tags held back until an answer comes")), 1);
        while (queued("events") > 0 && !QTest::currentTestFailed())
            tickAndSettle(SENT);
        QCOMPARE(_collector->hits().size(), 6);
    }

    // The connection drops after the burst went out: the network layer must not send it
    // again on its own, so each attempt of the manager is one copy at the server.
    void aDroppedConnection_isOneCopyPerAttempt()
    {
        HangUpServer server;
        Settings::instance().set(QStringLiteral("analytics-url"), server.url().toString());
        start(trackingConfig(4));
        for (int i = 0; i < 3; ++i)
            TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), label(i));
        tickAndSettle(NOT_ACCEPTED);
        QCOMPARE(server.requests(), 1);
        tickAndSettle(NOT_ACCEPTED);
        QCOMPARE(server.requests(), 2);
        QCOMPARE(queued("events"), 3);
        QCOMPARE(logged(SENT), 0);
    }

    void tagsTrackedWhileABurstIsUnderWay_stayQueued()
    {
        start(trackingConfig(20));
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("first"));
        connect(
            _collector.get(), &AnalyticsCollector::requestHandled, this,
            [] {
                TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"),
                                            QStringLiteral("second"));
            },
            Qt::SingleShotConnection);
        tickAndSettle(SENT);
        const QJsonArray left = queue().value(QStringLiteral("events")).toArray();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first()[QStringLiteral("label")].toString(), QStringLiteral("second"));
        tickAndSettle(SENT);
        QCOMPARE(_collector->hits().size(), 2);
    }

    void unreadableQueueAtBurstTime_sendsWhatIsInMemory()
    {
        start(trackingConfig(20));
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("one"));
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("two"));
        QVERIFY(Storage::writeFile(TrackingManager::queuePath(), QByteArrayLiteral("garbage")));
        tickAndSettle(SENT);
        QCOMPARE(_collector->hits().size(), 2);
        QCOMPARE(Storage::readFile(TrackingManager::queuePath()), EMPTY_QUEUE);
    }

    void timer_restartsOnlyAfterTheCheckHasReported()
    {
        SilentServer silent;
        Settings::instance().set(QStringLiteral("probe-url"), silent.url().toString());
        start(trackingConfig(20));
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"));

        Clock::instance().advance(SEND_DELAY); // t = 10: the check starts
        QTRY_COMPARE(silent.connections(), 1);
        Clock::instance().advance(4.1); // t = 14.1: it times out
        QCOMPARE(logged(NO_CONNECTION), 1);
        Clock::instance().advance(SEND_DELAY - 0.2); // t = 23.9: no second check yet
        QTest::qWait(50);
        QCOMPARE(silent.connections(), 1);
        Clock::instance().advance(0.2); // t = 24.1: the next check
        QTRY_COMPARE(silent.connections(), 2);
    }

    void bulkRequest_carriesTheMatomoParameters()
    {
        const QString token = QStringLiteral("0123456789abcdef0123456789abcdef");
        Settings::instance().set(QStringLiteral("analytics-token"), token);
        QJsonObject config = trackingConfig(20);
        config[QStringLiteral("track_mode")] = QStringLiteral("DEV");
        start(config);
        TrackingManager::setVar(QStringLiteral("DEVICE-42"));
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        TrackingManager::trackPageview(QStringLiteral("Home Screen"));
        TrackingManager::trackEvent(QStringLiteral("Home"), QStringLiteral("Tap"), QStringLiteral("TV"), 2.5);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        tickAndSettle(SENT);

        QCOMPARE(_collector->requests().size(), 1);
        const AnalyticsCollector::Request request = _collector->requests().first();
        QVERIFY(request.bulk);
        QCOMPARE(request.tokenAuth, token);
        QCOMPARE(request.hits.size(), 2);
        const QString visitor = QString::fromLatin1(
            QCryptographicHash::hash("DEVICE-42", QCryptographicHash::Sha1).toHex().left(16));
        for (const AnalyticsCollector::Params& hit : request.hits) {
            QCOMPARE(hit.value(QStringLiteral("idsite")), QStringLiteral("7"));
            QCOMPARE(hit.value(QStringLiteral("rec")), QStringLiteral("1"));
            QCOMPARE(hit.value(QStringLiteral("_id")), visitor);
            const QJsonObject cvar =
                QJsonDocument::fromJson(hit.value(QStringLiteral("_cvar")).toUtf8()).object();
            QCOMPARE(cvar.value(QStringLiteral("1")).toArray(),
                     (QJsonArray{QStringLiteral("deviceId"), QStringLiteral("DEVICE-42")}));
            const qint64 cdt = hit.value(QStringLiteral("cdt")).toLongLong();
            QVERIFY(cdt >= before && cdt <= after);
            QVERIFY(!hit.contains(QStringLiteral("token_auth")));
        }
        const AnalyticsCollector::Params event = request.hits[0];
        QCOMPARE(event.value(QStringLiteral("e_c")), QStringLiteral("Home"));
        QCOMPARE(event.value(QStringLiteral("e_a")), QStringLiteral("Tap"));
        QCOMPARE(event.value(QStringLiteral("e_n")), QStringLiteral("TV"));
        QCOMPARE(event.value(QStringLiteral("e_v")), QStringLiteral("2.5"));
        const AnalyticsCollector::Params page = request.hits[1];
        QCOMPARE(page.value(QStringLiteral("action_name")), QStringLiteral("Home Screen"));
        QCOMPARE(page.value(QStringLiteral("url")), QStringLiteral("http://cirra-tablet/Home%20Screen"));
        QVERIFY(!page.contains(QStringLiteral("e_c")));
    }

    void token_neverReachesTheLog()
    {
        const QString token = QStringLiteral("fedcba9876543210fedcba9876543210");
        Settings::instance().set(QStringLiteral("analytics-token"), token);
        QVERIFY(TrackModel::getInstance()->setConfigObj(trackingConfig(20)).isEmpty());
        TrackingManager::init(_display.get(), TrackModel::getInstance()->account, true);
        TrackingManager::trackPageview(QStringLiteral("Home Screen"));
        _collector->failWith(500, 1);
        tickAndSettle(NOT_ACCEPTED);
        tickAndSettle(SENT);
        QVERIFY(
            !messages(QStringLiteral("AnalyticsClient")).filter(QStringLiteral("Home%20Screen")).isEmpty());
        QVERIFY(!_bridge->logLines.join(QLatin1Char('\n')).contains(token));
    }

    void noAnalyticsServer_keepsTheQueue()
    {
        Settings::instance().set(QStringLiteral("analytics-url"), QString());
        start(trackingConfig(20));
        QCOMPARE(logged(QStringLiteral("no analytics server set")), 1);
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"));
        Clock::instance().advance(3 * SEND_DELAY);
        QCoreApplication::processEvents();
        QCOMPARE(_collector->probes(), 0);
        QCOMPARE(queued("events"), 1);
    }

    void displayGone_stopsSendingButKeepsQueueing()
    {
        start(trackingConfig(20));
        _display.reset();
        TrackingManager::trackEvent(QStringLiteral("c"), QStringLiteral("a"));
        Clock::instance().advance(3 * SEND_DELAY);
        QCoreApplication::processEvents();
        QCOMPARE(_collector->probes(), 0);
        QCOMPARE(queued("events"), 1);
    }

    void initFromFile_readsTheConfiguration()
    {
        const QString path = QDir(_env->storageRoot()).filePath(TrackingManager::CONFIG_FILE);
        QVERIFY(Storage::writeFile(
            path, QJsonDocument(QJsonObject{{QStringLiteral("tracking"), trackingConfig(20)}}).toJson()));
        QCOMPARE(TrackingManager::initFromFile(_display.get(), path, QStringLiteral("DEVICE-9")), QString());
        QCOMPARE(TrackModel::getInstance()->account, QStringLiteral("3"));
        QCOMPARE(Storage::readFile(TrackingManager::queuePath()), EMPTY_QUEUE);
        TrackingManager::trackPageview(QStringLiteral("p"));
        tickAndSettle(SENT);
        QCOMPARE(_collector->hits().value(0).value(QStringLiteral("_cvar")),
                 QStringLiteral("{\"1\":[\"deviceId\",\"DEVICE-9\"]}"));
    }

    void initFromFile_explainsABadConfiguration_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("inMessage");
        QJsonObject noDelay = trackingConfig(20);
        noDelay.remove(QStringLiteral("seconds_btw_send"));
        QTest::newRow("missing") << QByteArray() << QStringLiteral("could not be read");
        QTest::newRow("not JSON") << QByteArrayLiteral("{\"tracking\": ") << QStringLiteral("not valid JSON");
        QTest::newRow("no tracking object")
            << QByteArrayLiteral("{\"trackin\": {}}") << QStringLiteral("\"tracking\"");
        QTest::newRow("no send interval")
            << QJsonDocument(QJsonObject{{QStringLiteral("tracking"), noDelay}}).toJson()
            << QStringLiteral("seconds_btw_send");
    }

    void initFromFile_explainsABadConfiguration()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, inMessage);
        const QString path = QDir(_env->storageRoot()).filePath(TrackingManager::CONFIG_FILE);
        if (!content.isNull())
            QVERIFY(Storage::writeFile(path, content));
        const QString error = TrackingManager::initFromFile(_display.get(), path, QStringLiteral("DEVICE-9"));
        QVERIFY2(error.contains(inMessage), qPrintable(error));
        QVERIFY(error.contains(TrackingManager::CONFIG_FILE));
    }
};

QTEST_MAIN(TestTrackingManager)
#include "tst_tracking_manager.moc"
