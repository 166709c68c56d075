#include "support/AddressServiceStandIn.h"
#include "support/LogRecorder.h"
#include "support/SilentServer.h"
#include "support/TestEnvironment.h"

#include "address/AddressCheckRequest.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

using Outcome = AddressReply::Outcome;

namespace {
const QString TOKEN = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
const QByteArray CONGRATULATIONS = "<Response><statusCode>4</statusCode><Id>5</Id></Response>";

/// What one request reported.
struct Reports {
    int count = 0;
    AddressCheckRequest::Result last;
};

void watch(AddressCheckRequest* job, Reports& reports)
{
    job->done.add([&reports](const AddressCheckRequest::Result& r) {
        ++reports.count;
        reports.last = r;
    });
}

/// A port on which nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

/// A loopback server that announces a body and then sends it one byte at a time, each
/// when the test says so: a server that drips and never finishes.
class DripServer : public QObject {
public:
    DripServer()
    {
        _server.listen(QHostAddress::LocalHost);
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            _socket = _server.nextPendingConnection();
            connect(_socket, &QTcpSocket::readyRead, _socket, [this] {
                _socket->readAll();
                if (std::exchange(_answered, true))
                    return;
                _socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100000\r\n\r\n<");
            });
        });
    }
    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/validate").arg(_server.serverPort()));
    }
    bool answered() const { return _answered; }
    void drip()
    {
        if (_socket && _answered)
            _socket->write("a");
    }

private:
    QTcpServer _server;
    QPointer<QTcpSocket> _socket;
    bool _answered = false;
};
} // namespace

class TestAddressCheckRequest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> _env;
    std::unique_ptr<AddressServiceStandIn> _service;

private slots:
    void init()
    {
        _env = std::make_unique<TestEnvironment>();
        _service = std::make_unique<AddressServiceStandIn>();
        Settings::instance().set(QStringLiteral("address-client-token"), TOKEN);
        // The stand-in listens on loopback, over plain http.
        Settings::instance().set(QStringLiteral("address-allow-http"), QStringLiteral("true"));
    }

    void cleanup()
    {
        _service.reset();
        TestEnvironment::flushDeletes();
        _env.reset();
    }

    void sendsTheAddressAndTheSettingsInTheBodyOnly()
    {
        _service->setReply(CONGRATULATIONS);
        Reports reports;
        watch(AddressCheckRequest::send(_service->url(), QStringLiteral("1 Elm St Apartment 4B"),
                                        QStringLiteral("12345"), false),
              reports);
        QVERIFY(TestEnvironment::stepUntil([&] { return reports.count > 0; }));
        QCOMPARE(reports.last.outcome, Outcome::Congratulations);
        QCOMPARE(_service->requests().size(), 1);
        const AddressServiceStandIn::Request& request = _service->requests().first();
        QVERIFY(request.query.isEmpty());
        QCOMPARE(request.contentType, QByteArray("application/x-www-form-urlencoded"));
        const AddressServiceStandIn::Fields expected = {
            {QStringLiteral("rawAddressString"), QStringLiteral("1 Elm St Apartment 4B")},
            {QStringLiteral("zipCode"), QStringLiteral("12345")},
            {QStringLiteral("tavroClientToken"), TOKEN},
            {QStringLiteral("clientName"), QStringLiteral("TXR-RETAIL")},
            {QStringLiteral("clientID"), QStringLiteral("TXR-RETAIL")},
            {QStringLiteral("outletLocationId"), QStringLiteral("2538572")},
            {QStringLiteral("outletLocationName"), QStringLiteral("TAVRO Dev")},
            {QStringLiteral("svc"), QStringLiteral("ValidateAddress")},
            {QStringLiteral("isAddressRawStringOption"), QStringLiteral("Y")},
        };
        QCOMPARE(request.fields, expected);
    }

    void settingsChangeTheFields()
    {
        Settings::instance().set(QStringLiteral("address-outlet-name"), QStringLiteral("Store & Co = 1"));
        _service->setReply(CONGRATULATIONS);
        Reports reports;
        watch(
            AddressCheckRequest::send(_service->url(), QStringLiteral("a+b"), QStringLiteral("1&2=3"), false),
            reports);
        QVERIFY(TestEnvironment::stepUntil([&] { return reports.count > 0; }));
        QCOMPARE(_service->lastField(QStringLiteral("outletLocationName")), QStringLiteral("Store & Co = 1"));
        QCOMPARE(_service->lastField(QStringLiteral("rawAddressString")), QStringLiteral("a+b"));
        QCOMPARE(_service->lastField(QStringLiteral("zipCode")), QStringLiteral("1&2=3"));
    }

    void confirmingDecidesEligibility()
    {
        _service->setReply(
            "<Response><statusCode>0</statusCode><Id>1</Id><serviceEligibility>"
            "<IsCirraVideoEligible>true</IsCirraVideoEligible></serviceEligibility></Response>");
        Reports reports;
        watch(AddressCheckRequest::send(_service->url(), QStringLiteral("1 ELM"), QStringLiteral("11111"),
                                        true),
              reports);
        QVERIFY(TestEnvironment::stepUntil([&] { return reports.count > 0; }));
        QCOMPARE(reports.last.outcome, Outcome::Congratulations);
    }

    void aRedirectWithinTheServiceIsFollowed()
    {
        _service->setReply(CONGRATULATIONS);
        QUrl moved = _service->url();
        moved.setQuery(QStringLiteral("moved=1"));
        _service->redirectNextTo(moved);
        Reports reports;
        watch(AddressCheckRequest::send(_service->url(), QStringLiteral("1 Elm St"), QStringLiteral("12345"),
                                        false),
              reports);
        QVERIFY(TestEnvironment::stepUntil([&] { return reports.count > 0; }));
        QCOMPARE(reports.last.outcome, Outcome::Congratulations);
        QCOMPARE(_service->requests().size(), 2);
        QCOMPARE(_service->requests().last().query, QStringLiteral("moved=1"));
    }

    void failuresGiveLostConnectionWithALogLine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("logged");
        QTest::newRow("HTTP error") << QStringLiteral("http500") << QStringLiteral("HTTP 500");
        QTest::newRow("no server") << QStringLiteral("closed") << QStringLiteral("failed");
        QTest::newRow("ErrorResponse") << QStringLiteral("error-response") << QStringLiteral("ErrorResponse");
        QTest::newRow("malformed") << QStringLiteral("malformed") << QStringLiteral("not well-formed");
        QTest::newRow("document type") << QStringLiteral("dtd") << QStringLiteral("document type");
        QTest::newRow("2 MiB reply") << QStringLiteral("huge") << QStringLiteral("MB allowed");
        QTest::newRow("no token") << QStringLiteral("no-token") << QStringLiteral("no client token");
        QTest::newRow("not http") << QStringLiteral("file-url") << QStringLiteral("not an http");
        QTest::newRow("plain http, not allowed")
            << QStringLiteral("plain-http") << QStringLiteral("plain http");
        QTest::newRow("redirect to another origin")
            << QStringLiteral("elsewhere") << QStringLiteral("redirect");
    }

    void failuresGiveLostConnectionWithALogLine()
    {
        QFETCH(QString, kind);
        QFETCH(QString, logged);
        QUrl url = _service->url();
        if (kind == QLatin1String("http500"))
            _service->setReply(CONGRATULATIONS, 500);
        else if (kind == QLatin1String("closed"))
            url.setPort(closedPort());
        else if (kind == QLatin1String("error-response"))
            _service->setReply("<ErrorResponse><statusCode>4</statusCode></ErrorResponse>");
        else if (kind == QLatin1String("malformed"))
            _service->setReply("<Response><statusCode>4</Response>");
        else if (kind == QLatin1String("dtd"))
            _service->setReply("<!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><r>&b;</r>");
        else if (kind == QLatin1String("huge"))
            _service->setReply(CONGRATULATIONS + QByteArray(2 * 1024 * 1024, ' '));
        else if (kind == QLatin1String("no-token"))
            Settings::instance().set(QStringLiteral("address-client-token"), QString());
        else if (kind == QLatin1String("file-url"))
            url = QUrl::fromLocalFile(QStringLiteral("/etc/hostname"));
        else if (kind == QLatin1String("plain-http"))
            Settings::instance().set(QStringLiteral("address-allow-http"), QString());
        AddressServiceStandIn elsewhere;
        elsewhere.setReply(CONGRATULATIONS);
        if (kind == QLatin1String("elsewhere"))
            _service->redirectNextTo(elsewhere.url());

        LogRecorder log;
        Reports reports;
        watch(AddressCheckRequest::send(url, QStringLiteral("1 Secret Lane"), QStringLiteral("54321"), false),
              reports);
        QVERIFY(TestEnvironment::stepUntil([&] { return reports.count > 0; }));
        TestEnvironment::flushDeletes();
        QCOMPARE(reports.count, 1);
        QCOMPARE(reports.last.outcome, Outcome::LostConnection);
        const QString lines = log.messages(AddressCheckRequest::LOG_TAG).join(QLatin1Char('\n'));
        if (!logged.isEmpty())
            QVERIFY2(lines.contains(logged), qPrintable(lines));
        if (kind == QLatin1String("no-token") || kind == QLatin1String("plain-http"))
            QVERIFY(_service->requests().isEmpty());
        QVERIFY2(elsewhere.requests().isEmpty(), "the token went to another origin");
        // Every line names the service it is about.
        if (kind != QLatin1String("no-token"))
            QVERIFY2(lines.contains(url.toDisplayString(QUrl::RemoveQuery)), qPrintable(lines));
        // Neither the token nor the typed address ever reaches the log.
        for (const auto& line : log.lines()) {
            QVERIFY(!line.message.contains(TOKEN));
            QVERIFY(!line.message.contains(QLatin1String("Secret")));
            QVERIFY(!line.message.contains(QLatin1String("54321")));
        }
    }

    void aDrippingServerMeetsTheDeadline()
    {
        Settings::instance().set(QStringLiteral("http-timeout"), QStringLiteral("5"));
        Settings::instance().set(QStringLiteral("address-deadline"), QStringLiteral("20"));
        DripServer server;
        LogRecorder log;
        Reports reports;
        watch(
            AddressCheckRequest::send(server.url(), QStringLiteral("1 Elm"), QStringLiteral("12345"), false),
            reports);
        QVERIFY(TestEnvironment::stepUntil([&] { return server.answered(); }));
        // A byte every second keeps the idle time-out from firing; only the deadline ends it.
        const double start = Clock::instance().now();
        while (reports.count == 0 && Clock::instance().now() - start < 40) {
            server.drip();
            QTest::qWait(5);
            Clock::instance().advance(1);
        }
        QCOMPARE(reports.count, 1);
        QCOMPARE(reports.last.outcome, Outcome::LostConnection);
        QVERIFY2(Clock::instance().now() - start >= 18,
                 qPrintable(log.messages(AddressCheckRequest::LOG_TAG).join(QString())));
        QVERIFY(log.messages(AddressCheckRequest::LOG_TAG)
                    .join(QString())
                    .contains(QLatin1String("within 20 s")));
    }

    void nothingIsReportedAfterAbortOrWhenTheGuardIsGone_data()
    {
        QTest::addColumn<bool>("abortIt");
        QTest::newRow("aborted") << true;
        QTest::newRow("guard destroyed") << false;
    }

    void nothingIsReportedAfterAbortOrWhenTheGuardIsGone()
    {
        QFETCH(bool, abortIt);
        SilentServer silent;
        auto guard = std::make_unique<QObject>();
        Reports reports;
        QPointer<AddressCheckRequest> job =
            AddressCheckRequest::send(silent.url(QStringLiteral("/validate")), QStringLiteral("1 Elm"),
                                      QStringLiteral("12345"), false, guard.get());
        watch(job, reports);
        QVERIFY(TestEnvironment::stepUntil([&] { return silent.connections() > 0; }));
        if (abortIt)
            job->abort();
        else
            guard.reset();
        Clock::instance().advance(60);
        TestEnvironment::flushDeletes();
        QCOMPARE(reports.count, 0);
        QVERIFY(!job);
    }
};

QTEST_GUILESS_MAIN(TestAddressCheckRequest)
#include "tst_address_check_request.moc"
