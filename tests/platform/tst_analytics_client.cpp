#include "support/AnalyticsCollector.h"

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/analytics/AnalyticsClient.h"

#include <QDateTime>
#include <QtTest>

#include <memory>

namespace {
using Hit = AnalyticsClient::Hit;

// Without a time the hit carries none of its own; the visit and custom-time tests pass epoch
// seconds.
Hit pageView(const QString& name, std::optional<qint64> time = std::nullopt)
{
    Hit hit;
    hit.kind = Hit::Kind::PageView;
    hit.pageName = name;
    hit.time = time;
    return hit;
}

Hit eventHit(const QString& category, const QString& action, const QString& label = QString(),
             double value = 0)
{
    Hit hit;
    hit.kind = Hit::Kind::Event;
    hit.category = category;
    hit.action = action;
    hit.label = label;
    hit.value = value;
    return hit;
}
} // namespace

class TestAnalyticsClient : public QObject {
    Q_OBJECT
    AnalyticsCollector _collector;

    // Reads the collector's URL, so it is called from within tests, after initTestCase() has
    // started the collector.
    AnalyticsClient::Config config(const QString& token = QString()) const
    {
        AnalyticsClient::Config c;
        c.endpoint = _collector.trackingUrl();
        c.siteId = QStringLiteral("5");
        c.token = token;
        return c;
    }

    /// Sends and waits for the answer; returns whether the server accepted.
    bool send(AnalyticsClient& client, const QList<Hit>& hits)
    {
        std::optional<bool> accepted;
        client.send(hits, [&accepted](bool ok, const QString&) { accepted = ok; });
        // QTRY_VERIFY runs the event loop until the answer arrives, and on timeout executes a
        // plain return, which would not compile in a function returning bool. The lambda confines
        // that return; the test is marked as failed and send() then yields false.
        [&] { QTRY_VERIFY(accepted.has_value()); }();
        return accepted.value_or(false);
    }

    // Needs at least one received request, because last() on an empty list is invalid. Call it
    // after send().
    QList<AnalyticsCollector::Params> lastHits() const { return _collector.requests().last().hits; }

private slots:
    void initTestCase() { QVERIFY(_collector.listen()); }

    void init()
    {
        // Clock and Settings are process-wide: rateLimit_allowsTheBucketThenTenHitsASecond moves
        // the clock by 60.5 seconds, which must not leak into later tests.
        Clock::instance().reset();
        Settings::instance().clear();
        _collector.recover();
    }

    void missingNames_eventsStayEventsAndPageViewsKeepTheirUrl()
    {
        AnalyticsClient client(config());
        // Both hits travel in one request and keep their order, so hits[0] is the event and
        // hits[1] the page view.
        QVERIFY(send(client, {eventHit(QString(), QString()), pageView(QString())}));
        const auto hits = lastHits();
        QCOMPARE(hits[0].value(QStringLiteral("e_c")), AnalyticsClient::NOT_SET);
        QCOMPARE(hits[0].value(QStringLiteral("e_a")), AnalyticsClient::NOT_SET);
        // Category and action get a placeholder when missing, but a missing label is simply left
        // out.
        QVERIFY(!hits[0].contains(QStringLiteral("e_n")));
        QVERIFY(!hits[1].contains(QStringLiteral("action_name")));
        QCOMPARE(hits[1].value(QStringLiteral("url")), AnalyticsClient::PAGE_URL_BASE);
    }

    // Two separate clients with the same device id must agree, so the id depends on the device and
    // not on the instance. Its form is fixed at 16 lower-case hex digits.
    void visitorId_isStablePerDeviceAndDiffersBetweenDevices()
    {
        AnalyticsClient a(config());
        AnalyticsClient b(config());
        a.setDeviceId(QStringLiteral("DEVICE-1"));
        b.setDeviceId(QStringLiteral("DEVICE-1"));
        QCOMPARE(a.visitorId(), b.visitorId());
        QCOMPARE(a.visitorId().size(), 16);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(a.visitorId()).hasMatch());
        b.setDeviceId(QStringLiteral("DEVICE-2"));
        QVERIFY(a.visitorId() != b.visitorId());
    }

    void hitTimes_startNewVisitsAfterThreeSecondsWithoutAHit()
    {
        AnalyticsClient client(config());
        // Ten minutes back keeps each hit time in the past, yet far younger than the one-day limit
        // tested in customTime_needsTheTokenWhenOlderThanADay.
        const qint64 t = QDateTime::currentSecsSinceEpoch() - 600;
        QVERIFY(send(client, {pageView(QStringLiteral("a"), t), pageView(QStringLiteral("b"), t + 3),
                              pageView(QStringLiteral("c"), t + 7), pageView(QStringLiteral("d"), t + 8)}));
        QList<bool> newVisits;
        for (const auto& hit : lastHits())
            newVisits << hit.contains(QStringLiteral("new_visit"));
        // The first hit opens a visit. b follows a by 3 seconds and still belongs to it, c follows
        // b by 4 and opens a new one, d follows c by 1 and continues it.
        QCOMPARE(newVisits, (QList<bool>{true, false, true, false}));
        QVERIFY(send(client, {pageView(QStringLiteral("e"), t + 10)}));
        // e comes 2 seconds after d, which was in the previous request, so the client must
        // remember the last hit time between sends.
        QCOMPARE(lastHits()[0].contains(QStringLiteral("new_visit")), false);
    }

    void refusedBurst_isSentAgainWithTheSameVisits()
    {
        AnalyticsClient client(config());
        const qint64 t = QDateTime::currentSecsSinceEpoch() - 600;
        const QList<Hit> hits = {pageView(QStringLiteral("a"), t), pageView(QStringLiteral("b"), t + 1)};
        _collector.failWith(500, 1);
        QVERIFY(!send(client, hits));
        QVERIFY(send(client, hits));
        // A refused burst must not move the visit state forward. Had the client kept t + 1 from
        // the first attempt, the repeated hit at t would no longer open a visit.
        QVERIFY(lastHits()[0].contains(QStringLiteral("new_visit")));
    }

    void customTime_needsTheTokenWhenOlderThanADay_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("sendsTime");
        QTest::newRow("recent, no token") << QString() << qint64(3600) << true;
        // The hit is still sent and accepted; only its time is dropped.
        QTest::newRow("two days, no token") << QString() << qint64(2 * 86400) << false;
        QTest::newRow("two days, token") << QStringLiteral("abc123") << qint64(2 * 86400) << true;
    }

    void customTime_needsTheTokenWhenOlderThanADay()
    {
        QFETCH(QString, token);
        QFETCH(qint64, age);
        QFETCH(bool, sendsTime);
        AnalyticsClient client(config(token));
        const qint64 at = QDateTime::currentSecsSinceEpoch() - age;
        QVERIFY(send(client, {pageView(QStringLiteral("a"), at)}));
        const auto hit = lastHits()[0];
        QCOMPARE(hit.contains(QStringLiteral("cdt")), sendsTime);
        // cdt carries epoch seconds, so it can be compared with the hit time directly.
        if (sendsTime)
            QCOMPARE(hit.value(QStringLiteral("cdt")).toLongLong(), at);
        QCOMPARE(_collector.requests().last().tokenAuth, token);
    }

    // The limit counts requests: a request of many hits takes one token, so a backlog goes
    // in full bursts; only many requests in a row wait for the refill of ten a second.
    void rateLimit_countsRequestsNotHits()
    {
        AnalyticsClient::Config c = config();
        c.hitBucketCapacity = 30;
        AnalyticsClient client(c);
        QList<Hit> hits;
        for (int i = 0; i < 30; ++i)
            hits << pageView(QStringLiteral("p%1").arg(i));
        for (int request = 0; request < 30; ++request) {
            QCOMPARE(client.hitsAvailable(), 30);
            QVERIFY(send(client, request == 0 ? hits : hits.mid(0, 1)));
        }
        QCOMPARE(client.hitsAvailable(), 0);
        Clock::instance().advance(0.05);
        QCOMPARE(client.hitsAvailable(), 0);
        Clock::instance().advance(0.06);
        QCOMPARE(client.hitsAvailable(), 30);
    }

    void debugLog_showsHitsButNeverTheToken()
    {
        AnalyticsClient::Config c = config(QStringLiteral("s3cr3t-token"));
        c.debug = true;
        AnalyticsClient client(c);
        QStringList lines;
        client.log.add([&lines](const QString& line) { lines << line; });
        QVERIFY(send(client, {pageView(QStringLiteral("Home"))}));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].contains(QStringLiteral("action_name=Home")));
        // Searching for just the beginning of the token also catches a log line that shows it cut
        // short.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("s3cr3t")));
    }

    void clientGone_reportsNothing()
    {
        auto client = std::make_unique<AnalyticsClient>(config());
        int reports = 0;
        client->send({pageView(QStringLiteral("a"))}, [&reports](bool, const QString&) { ++reports; });
        const int before = static_cast<int>(_collector.requests().size());
        // The client is destroyed before the event loop has run, so its answer cannot have arrived
        // yet.
        client.reset();
        AnalyticsClient other(config());
        // A full round trip by another client keeps the event loop running, giving a late report
        // from the destroyed one the chance to show up.
        QVERIFY(send(other, {pageView(QStringLiteral("b"))}));
        // At least the second client's request is new; the comparison leaves open whether the
        // first client's request still reached the collector.
        QVERIFY(_collector.requests().size() >= before + 1);
        QCOMPARE(reports, 0);
    }
};

QTEST_MAIN(TestAnalyticsClient)
#include "tst_analytics_client.moc"
