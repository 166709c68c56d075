#include "support/FormDecoder.h"
#include "support/HangUpServer.h"
#include "support/HostileServer.h"
#include "support/PartialServer.h"
#include "support/SilentServer.h"

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/ReachabilityCheck.h"

#include <QHttpServer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
/// What one job reported.
struct Outcome {
    int finished = 0;
    int failed = 0;
    HttpRequest::Result result;
    QList<std::pair<qint64, qint64>> progress;
    // Counts both kinds of report, so a job that both finished and failed gives 2 and does not
    // pass for a single report.
    int reports() const { return finished + failed; }
};

// The handlers keep a reference to the outcome, so it must live as long as the job can still
// report. Attaching them after the request has been started loses nothing, because a job does not
// report inside the call that creates it.
void watch(HttpRequest* job, Outcome& outcome)
{
    job->progress.add([&outcome](qint64 loaded, qint64 total) { outcome.progress.append({loaded, total}); });
    job->finished.add([&outcome](const HttpRequest::Result& r) {
        ++outcome.finished;
        outcome.result = r;
    });
    job->failed.add([&outcome](const HttpRequest::Result& r) {
        ++outcome.failed;
        outcome.result = r;
    });
}

void flushDeletes()
{
    // processEvents() leaves deferred deletes pending, so they are sent here by type. The null
    // receiver means objects of whatever kind. Call this before checking that a QPointer to a job
    // has gone null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// A port on which nothing listens.
quint16 closedPort()
{
    // Listening without a port number makes the system pick a free one. The server closes when it
    // goes out of scope, so a later connection to the returned port is refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}
} // namespace

class TestHttp : public QObject {
    Q_OBJECT

    QHttpServer _server;
    // Zero until initTestCase() has the server listening. url() builds on it, so addresses made
    // earlier would lead nowhere.
    quint16 _port = 0;
    QByteArray _payload;
    // Written by the /echo route and read by the test after the answer has come. init() empties
    // it, so bytes left by an earlier row cannot satisfy a comparison.
    QByteArray _seenBody;
    QByteArray _seenContentType;
    QTemporaryDir _dir;

    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_port).arg(path));
    }

private slots:
    void initTestCase()
    {
        // 262144 bytes of 'x' with a marker letter every 97 bytes: index 0 holds 'a', index 97
        // holds 't' because 97 % 26 is 19. A piece that is lost or out of place therefore shows up
        // in the comparison.
        _payload = QByteArray(256 * 1024, 'x');
        for (int i = 0; i < _payload.size(); i += 97)
            _payload[i] = char('a' + i % 26);
        _server.route(QStringLiteral("/payload"), [this] { return QHttpServerResponse(_payload); });
        _server.route(QStringLiteral("/echo"), [this](const QHttpServerRequest& request) {
            // Stored before the response is returned, so both values are in place once the client
            // reports.
            _seenBody = request.body();
            _seenContentType = request.value("Content-Type");
            // The content type names no charset while the text holds accented letters, so
            // Result::text() has to decode the bytes as UTF-8 by itself.
            return QHttpServerResponse(QByteArrayLiteral("text/plain"), QByteArrayLiteral("réponse reçue"));
        });
        _server.route(QStringLiteral("/broken"), [] {
            return QHttpServerResponse(QHttpServerResponse::StatusCode::InternalServerError);
        });
        // A success without a body, which must count as an answer and not as a failure.
        _server.route(QStringLiteral("/empty"),
                      [] { return QHttpServerResponse(QHttpServerResponse::StatusCode::NoContent); });
        // With no port given the system chooses one; a return value of 0 means that listening
        // failed.
        _port = _server.listen(QHostAddress::LocalHost);
        QVERIFY(_port != 0);
        QVERIFY(_dir.isValid());
    }

    void init()
    {
        // Tests move the clock and shorten http-timeout. Without this reset, one test's limit
        // would apply to the next.
        Clock::instance().reset();
        Settings::instance().clear();
        _seenBody.clear();
        _seenContentType.clear();
    }

    void get_deliversBodyWithByteProgress()
    {
        Outcome outcome;
        watch(HttpRequest::get(url(QStringLiteral("/payload"))), outcome);
        QTRY_COMPARE(outcome.reports(), 1);
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(outcome.result.status, 200);
        QCOMPARE(outcome.result.body, _payload);
        QVERIFY(!outcome.progress.isEmpty());
        const qint64 size = _payload.size();
        // The last progress report has to show the complete size on both sides, here 262144 of
        // 262144. The loop below lets the loaded count repeat but not fall.
        QCOMPARE(outcome.progress.last(), std::pair(size, size));
        for (qsizetype i = 1; i < outcome.progress.size(); ++i)
            QVERIFY(outcome.progress[i].first >= outcome.progress[i - 1].first);
    }

    void aSinkTakesTheBodyAsItArrives()
    {
        Outcome outcome;
        QByteArray kept;
        int parts = 0;
        HttpRequest* job = HttpRequest::get(url(QStringLiteral("/payload")));
        job->setBodySink([&](QByteArrayView part, QString*) {
            kept += part;
            ++parts;
            return true;
        });
        watch(job, outcome);
        QTRY_COMPARE(outcome.reports(), 1);
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(kept, _payload);
        QVERIFY(parts >= 1);
        QVERIFY(outcome.result.body.isEmpty());
        QCOMPARE(outcome.progress.last(), std::pair(qint64(_payload.size()), qint64(_payload.size())));
    }

    void aSinkThatCannotKeepAPartFailsTheRequest()
    {
        Outcome outcome;
        HttpRequest* job = HttpRequest::get(url(QStringLiteral("/payload")));
        job->setBodySink([](QByteArrayView, QString* error) {
            *error = QStringLiteral("No space left on device");
            return false;
        });
        watch(job, outcome);
        QTRY_COMPARE(outcome.reports(), 1);
        QCOMPARE(outcome.failed, 1);
        QVERIFY2(outcome.result.error.contains(
                     QStringLiteral("could not be kept: No space left on device; closed after")),
                 qPrintable(outcome.result.error));
    }

    void postForm_serverSeesTheFields_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("svc") << QStringLiteral("ValidateAddress");
        QTest::newRow("spaces") << QStringLiteral("rawAddressString")
                                << QStringLiteral("12 Main Street Apartment 4B");
        // A plus sign sent as it is would be decoded as a space, so it must travel as %2B.
        QTest::newRow("plus sign") << QStringLiteral("zipCode") << QStringLiteral("1+1=2");
        QTest::newRow("delimiters") << QStringLiteral("a&b=c") << QStringLiteral("x&y=z;w");
        // The value contains a literal %20. Unless its percent sign is itself escaped, the server
        // would see a space there; %zz is no valid escape at all.
        QTest::newRow("percent") << QStringLiteral("p") << QStringLiteral("100% off %20 %zz");
        QTest::newRow("non-ASCII") << QStringLiteral("name") << QStringLiteral("Rue de l'Église №5 ✓");
        QTest::newRow("empty value") << QStringLiteral("unit") << QString();
    }

    void postForm_serverSeesTheFields()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The fields on either side reveal bad escaping: a bare & inside the value would split it
        // and add a field between first and last.
        const HttpRequest::Fields fields = {{QStringLiteral("first"), QStringLiteral("1")},
                                            {key, value},
                                            {QStringLiteral("last"), QStringLiteral("2")}};
        Outcome outcome;
        watch(HttpRequest::postForm(url(QStringLiteral("/echo")), fields), outcome);
        QTRY_COMPARE(outcome.reports(), 1);
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(outcome.result.text(), QStringLiteral("réponse reçue"));
        QCOMPARE(_seenContentType, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QCOMPARE(FormDecoder::decode(_seenBody), fields);
    }

    void post_sendsRawBodyWithItsContentType()
    {
        // The body contains ?, = and &, which form encoding would alter. It has to arrive byte for
        // byte.
        const QByteArray body = QByteArrayLiteral("{\"requests\":[\"?idsite=1&rec=1\"]}");
        Outcome outcome;
        watch(HttpRequest::post(url(QStringLiteral("/echo")), body, QByteArrayLiteral("application/json")),
              outcome);
        QTRY_COMPARE(outcome.reports(), 1);
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(_seenBody, body);
        QCOMPARE(_seenContentType, QByteArrayLiteral("application/json"));
    }

    // A POST is not idempotent: when the connection drops after the request went out, the
    // job fails and the caller decides whether to send it again; nothing below sends a copy.
    void aPostWhoseAnswerIsLost_goesOnceAndFails_data()
    {
        QTest::addColumn<bool>("form");
        QTest::addColumn<int>("size");
        QTest::newRow("raw body") << false << 40;
        QTest::newRow("form fields") << true << 40;
        QTest::newRow("body larger than a socket buffer") << false << 4 * 1024 * 1024;
    }

    void aPostWhoseAnswerIsLost_goesOnceAndFails()
    {
        QFETCH(bool, form);
        QFETCH(int, size);
        HangUpServer server;
        const QString value(size, QLatin1Char('v'));
        const HttpRequest::Fields fields = {{QStringLiteral("k"), value}};
        for (int attempt = 1; attempt <= 2; ++attempt) {
            Outcome outcome;
            watch(form ? HttpRequest::postForm(server.url(), fields)
                       : HttpRequest::post(server.url(), value.toUtf8(), QByteArrayLiteral("text/plain")),
                  outcome);
            QTRY_COMPARE(outcome.reports(), 1);
            QCOMPARE(outcome.failed, 1);
            // The network layer resends before it gives up, and the server counts a copy
            // before it hangs up: by now every copy has arrived.
            QCOMPARE(server.requests(), attempt);
        }
        QCOMPARE(server.copies(form ? HttpRequest::formEncode(fields) : value.toUtf8()), 2);
    }

    void fileUrl_readsTheFile()
    {
        const QString path = _dir.filePath(QStringLiteral("document.json"));
        const QByteArray content = QByteArrayLiteral("{\"global\": {}}\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        Outcome outcome;
        watch(HttpRequest::get(QUrl::fromLocalFile(path)), outcome);
        QTRY_COMPARE(outcome.reports(), 1);
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(outcome.result.status, 0);
        QCOMPARE(outcome.result.body, content);
        // Read at once, the whole body is still reported as progress before the end.
        const qint64 size = content.size();
        QCOMPARE(outcome.progress.size(), 1);
        QCOMPARE(outcome.progress.last().first, size);
    }

    void failures_carryStatusAndMessage_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("inMessage");
        QTest::newRow("404") << url(QStringLiteral("/nowhere")) << 404 << QStringLiteral("HTTP 404");
        QTest::newRow("500") << url(QStringLiteral("/broken")) << 500 << QStringLiteral("HTTP 500");
        // Status 0 stands for a failure that came before an HTTP response, as with this refused
        // connection and the missing file below.
        QTest::newRow("refused") << QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())) << 0
                                 << QStringLiteral("refused");
        QTest::newRow("missing file") << QUrl::fromLocalFile(_dir.filePath(QStringLiteral("absent.json")))
                                      << 0 << QStringLiteral("absent.json");
    }

    void failures_carryStatusAndMessage()
    {
        QFETCH(QUrl, address);
        QFETCH(int, status);
        QFETCH(QString, inMessage);
        Outcome outcome;
        watch(HttpRequest::get(address), outcome);
        QTRY_COMPARE(outcome.reports(), 1);
        QCOMPARE(outcome.failed, 1);
        QVERIFY(!outcome.result.ok);
        QCOMPARE(outcome.result.status, status);
        // Case is ignored, so "Connection refused" matches the row's "refused".
        QVERIFY2(outcome.result.error.contains(inMessage, Qt::CaseInsensitive),
                 qPrintable(outcome.result.error));
    }

    void timeout_failsOnTheApplicationClock()
    {
        Settings::instance().set(QStringLiteral("http-timeout"), QStringLiteral("5"));
        SilentServer silent;
        Outcome outcome;
        watch(HttpRequest::get(silent.url()), outcome);
        // Waiting for the connection makes sure the request is under way before the clock moves.
        QTRY_COMPARE(silent.connections(), 1);
        Clock::instance().advance(4.9);
        QCoreApplication::processEvents();
        QCOMPARE(outcome.reports(), 0);
        // 4.9 + 0.2 = 5.1 s, just past the limit of 5. The check that follows does not spin the
        // event loop, so the failure has to be reported from within advance().
        Clock::instance().advance(0.2);
        QCOMPARE(outcome.failed, 1);
        QCOMPARE(outcome.result.status, 0);
        QVERIFY2(outcome.result.error.contains(QStringLiteral("within 5 s")),
                 qPrintable(outcome.result.error));
    }

    void oversizedAnswersStopAtTheLimit_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::newRow("endless, no length") << qint64(-1);
        QTest::newRow("announces 10 GB") << qint64(10'000'000'000);
    }

    void oversizedAnswersStopAtTheLimit()
    {
        QFETCH(qint64, announced);
        HostileServer server(HostileServer::Mode::Endless, announced);
        Outcome outcome;
        HttpRequest* job = HttpRequest::get(server.url());
        job->setMaxBodySize(1 << 20);
        watch(job, outcome);
        QTRY_COMPARE(outcome.reports(), 1);
        QCOMPARE(outcome.failed, 1);
        QVERIFY2(outcome.result.error.contains(QStringLiteral("more than the 1.0 MB allowed; closed after")),
                 qPrintable(outcome.result.error));
        QVERIFY(outcome.result.body.isEmpty());
        // The transfer stopped: the server could not push on far past the limit.
        const qint64 sentThen = server.sent();
        QTest::qWait(50);
        QVERIFY2(server.sent() < (qint64(32) << 20), qPrintable(QString::number(server.sent())));
        QVERIFY(server.sent() - sentThen < (qint64(8) << 20));
    }

    void aDrippingAnswerEndsAtItsDeadline()
    {
        Settings::instance().set(QStringLiteral("http-timeout"), QStringLiteral("5"));
        HostileServer server(HostileServer::Mode::Drip, 1000);
        Outcome outcome;
        QPointer<HttpRequest> job = HttpRequest::get(server.url());
        watch(job, outcome);
        QTRY_COMPARE(server.connections(), 1);
        // A byte every 3 s keeps the answer alive, but the whole of it must come within
        // twice the timeout.
        for (int i = 1; i <= 3; ++i) {
            QTRY_VERIFY(server.sent() > 0 || i == 1);
            server.drip();
            QTRY_COMPARE(job->bytesLoaded(), qint64(i));
            Clock::instance().advance(3);
            QCOMPARE(outcome.reports(), 0);
        }
        Clock::instance().advance(1.1);
        QCOMPARE(outcome.failed, 1);
        QVERIFY2(outcome.result.error.contains(QStringLiteral("did not answer in full within 10 s")),
                 qPrintable(outcome.result.error));
    }

    void aCutOffAnswerSaysHowFarItGot()
    {
        PartialServer server(QByteArray(400'000, 'p'), 120'000, PartialServer::Ending::Close);
        Outcome outcome;
        watch(HttpRequest::get(server.url()), outcome);
        QTRY_COMPARE(outcome.reports(), 1);
        QCOMPARE(outcome.failed, 1);
        QVERIFY2(outcome.result.error.contains(QStringLiteral("closed after 0.1 of 0.4 MB")),
                 qPrintable(outcome.result.error));
        QVERIFY2(!outcome.result.error.contains(QStringLiteral("HTTP 200")),
                 qPrintable(outcome.result.error));
    }

    void aFileUrlThatIsNoRegularFileFails()
    {
        const QString fifo = _dir.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
            Outcome outcome;
            watch(HttpRequest::get(QUrl::fromLocalFile(path)), outcome);
            QTRY_COMPARE(outcome.reports(), 1);
            QCOMPARE(outcome.failed, 1);
            QVERIFY2(outcome.result.error.contains(QStringLiteral("not a regular file")),
                     qPrintable(outcome.result.error));
        }
    }

    void timeout_countsFromTheLastSignOfLife()
    {
        Settings::instance().set(QStringLiteral("http-timeout"), QStringLiteral("5"));
        QTcpServer trickle;
        QVERIFY(trickle.listen(QHostAddress::LocalHost));
        QPointer<QTcpSocket> socket;
        connect(&trickle, &QTcpServer::newConnection, this, [&] {
            socket = trickle.nextPendingConnection();
            // The header promises 12 bytes and four of them follow. The job stays open until
            // "more" and "done" complete the body.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nfour");
        });
        Outcome outcome;
        QPointer<HttpRequest> job =
            HttpRequest::get(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(trickle.serverPort())));
        watch(job, outcome);
        QTRY_COMPARE(job->bytesLoaded(), 4);
        Clock::instance().advance(4);
        socket->write("more");
        // The bytes must have reached the job before the clock moves again, since their arrival is
        // what restarts the limit.
        QTRY_COMPARE(job->bytesLoaded(), 8);
        Clock::instance().advance(4);
        // 8 s have passed in total, more than the limit of 5, but just 4 since the last bytes.
        QCOMPARE(outcome.reports(), 0);
        socket->write("done");
        QTRY_COMPARE(outcome.reports(), 1);
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(outcome.result.body, QByteArrayLiteral("fourmoredone"));
    }

    void report_onceAndNeverInsideTheCall_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::newRow("answer") << url(QStringLiteral("/empty"));
        QTest::newRow("HTTP error") << url(QStringLiteral("/broken"));
        // The test program itself serves as a file that is sure to exist.
        QTest::newRow("file") << QUrl::fromLocalFile(QCoreApplication::applicationFilePath());
        // This can be rejected without network traffic, yet the failure must still wait until the
        // caller has attached its handlers.
        QTest::newRow("unsupported scheme") << QUrl(QStringLiteral("gopher://127.0.0.1/"));
    }

    void report_onceAndNeverInsideTheCall()
    {
        QFETCH(QUrl, address);
        Outcome outcome;
        QPointer<HttpRequest> job = HttpRequest::get(address);
        QCOMPARE(outcome.reports(), 0);
        // A report made inside get() would have found no listener, and the wait below would run
        // out.
        watch(job, outcome);
        QTRY_COMPARE(outcome.reports(), 1);
        // Nothing more comes: not from the network, nor from the timeout.
        Clock::instance().advance(60);
        QCoreApplication::processEvents();
        QCOMPARE(outcome.reports(), 1);
        // The job frees itself through a deferred delete once it has reported.
        flushDeletes();
        QVERIFY(job.isNull());
    }

    void guardGone_reportsNothingAndFreesTheJob()
    {
        auto* owner = new QObject;
        Outcome guarded;
        QPointer<HttpRequest> job = HttpRequest::get(url(QStringLiteral("/payload")), owner);
        watch(job, guarded);
        // The guard goes before the event loop has run, so even the first progress report must be
        // held back.
        delete owner;
        Outcome sibling;
        // Silence cannot be waited for directly. A second request to the same route gives the
        // first one time to report wrongly.
        watch(HttpRequest::get(url(QStringLiteral("/payload"))), sibling);
        QTRY_COMPARE(sibling.reports(), 1);
        Clock::instance().advance(60);
        QCoreApplication::processEvents();
        QCOMPARE(guarded.reports(), 0);
        QVERIFY(guarded.progress.isEmpty());
        flushDeletes();
        QVERIFY(job.isNull());
    }

    void guardGoneDuringProgress_stopsReporting()
    {
        auto* owner = new QObject;
        Outcome outcome;
        HttpRequest* job = HttpRequest::get(url(QStringLiteral("/payload")), owner);
        watch(job, outcome);
        // Added after the handler from watch, which has therefore logged this report by the time
        // the guard is deleted. That explains the single entry expected at the end. Setting the
        // pointer to null ends the wait below and makes a repeated delete harmless.
        job->progress.add([&owner](qint64, qint64) {
            delete owner;
            owner = nullptr;
        });
        QTRY_VERIFY(!owner);
        Outcome sibling;
        watch(HttpRequest::get(url(QStringLiteral("/payload"))), sibling);
        QTRY_COMPARE(sibling.reports(), 1);
        QCOMPARE(outcome.reports(), 0);
        QCOMPARE(outcome.progress.size(), 1);
    }

    void abort_reportsNothing()
    {
        Settings::instance().set(QStringLiteral("http-timeout"), QStringLiteral("5"));
        SilentServer silent;
        Outcome outcome;
        QPointer<HttpRequest> job = HttpRequest::get(silent.url());
        watch(job, outcome);
        QTRY_COMPARE(silent.connections(), 1);
        job->abort();
        // 10 s is past the limit of 5, so a timeout that survived abort() would report here.
        Clock::instance().advance(10);
        QCoreApplication::processEvents();
        QCOMPARE(outcome.reports(), 0);
        flushDeletes();
        QVERIFY(job.isNull());
    }

    void reachability_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("200") << QStringLiteral("/payload") << true;
        QTest::newRow("204") << QStringLiteral("/empty") << true;
        QTest::newRow("404") << QStringLiteral("/nowhere") << false;
        QTest::newRow("500") << QStringLiteral("/broken") << false;
    }

    void reachability()
    {
        QFETCH(QString, path);
        QFETCH(bool, reachable);
        QList<bool> results;
        // Results are collected in a list, so a callback that ran twice would not look like one
        // that ran once.
        ReachabilityCheck::start(url(path), [&results](bool ok, const QString&) { results.append(ok); });
        QTRY_COMPARE(results.size(), 1);
        QCOMPARE(results.first(), reachable);
    }

    void reachability_noAnswerIsUnreachableAfterTheTimeout()
    {
        Settings::instance().set(QStringLiteral("http-timeout"), QStringLiteral("3"));
        SilentServer silent;
        QList<bool> results;
        QString why;
        ReachabilityCheck::start(silent.url(), [&](bool ok, const QString& reason) {
            results.append(ok);
            why = reason;
        });
        QTRY_COMPARE(silent.connections(), 1);
        QVERIFY(results.isEmpty());
        Clock::instance().advance(3.1);
        // The callback has to run inside advance(), as no events are processed between the two
        // lines.
        QCOMPARE(results, QList<bool>{false});
        QVERIFY(why.contains(QStringLiteral("No answer")));
    }
};

QTEST_MAIN(TestHttp)
#include "tst_http.moc"
