#include "support/TestEnvironment.h"

#include "address/AddressCheckRequest.h"
#include "platform/Settings.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using Outcome = AddressReply::Outcome;
Q_DECLARE_METATYPE(AddressReply::Outcome)

/// The stand-in availability service, run as a process, answers the app's own request as
/// its table says.
class TestAvailabilityService : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> _env;
    QProcess _service;
    QUrl _url;

    static AddressCheckRequest::Result check(const QUrl& url, const QString& raw, const QString& zip,
                                             bool confirming)
    {
        AddressCheckRequest::Result result;
        bool done = false;
        AddressCheckRequest::send(url, raw, zip, confirming)
            ->done.add([&](const AddressCheckRequest::Result& r) {
                result = r;
                done = true;
            });
        if (!TestEnvironment::stepUntil([&] { return done; }))
            qWarning("no answer from the stand-in service");
        return result;
    }

private slots:
    void initTestCase()
    {
        _service.start(QStringLiteral(CIRRA_AVAILABILITY_SERVICE),
                       {QStringLiteral("--port"), QStringLiteral("0")});
        QVERIFY(_service.waitForStarted());
        QVERIFY(_service.waitForReadyRead(10000));
        const QString line = QString::fromUtf8(_service.readLine());
        const QRegularExpressionMatch port =
            QRegularExpression(QStringLiteral(":(\\d+)/validate")).match(line);
        QVERIFY2(port.hasMatch(), qPrintable(line));
        _url = QUrl(QStringLiteral("http://127.0.0.1:%1/validate").arg(port.captured(1)));
    }

    void cleanupTestCase()
    {
        _service.kill();
        _service.waitForFinished();
    }

    void init()
    {
        _env = std::make_unique<TestEnvironment>();
        Settings::instance().set(QStringLiteral("address-client-token"), QStringLiteral("stand-in-token"));
        // The stand-in service listens on loopback, over plain http.
        Settings::instance().set(QStringLiteral("address-allow-http"), QStringLiteral("true"));
    }

    void cleanup()
    {
        TestEnvironment::flushDeletes();
        _env.reset();
    }

    void answersFromItsTable_data()
    {
        QTest::addColumn<QString>("zip");
        QTest::addColumn<Outcome>("expected");
        QTest::newRow("available") << QStringLiteral("11111") << Outcome::Congratulations;
        QTest::newRow("not available") << QStringLiteral("22222") << Outcome::Unavailable;
        QTest::newRow("several") << QStringLiteral("33333") << Outcome::ChooseAddress;
        QTest::newRow("invalid") << QStringLiteral("44444") << Outcome::InvalidAddress;
        QTest::newRow("service error") << QStringLiteral("55555") << Outcome::LostConnection;
        QTest::newRow("status 3") << QStringLiteral("66666") << Outcome::Unavailable;
        QTest::newRow("status 4") << QStringLiteral("77777") << Outcome::Congratulations;
        QTest::newRow("unknown zip") << QStringLiteral("ABCDE") << Outcome::InvalidAddress;
    }

    void answersFromItsTable()
    {
        QFETCH(QString, zip);
        QFETCH(Outcome, expected);
        QCOMPARE(check(_url, QStringLiteral("100 Main St"), zip, false).outcome, expected);
    }

    void candidatesConfirmToTheirOwnOutcome()
    {
        const AddressCheckRequest::Result first =
            check(_url, QStringLiteral("100 Main"), QStringLiteral("33333"), false);
        QCOMPARE(first.reply.candidates().size(), 3);
        QCOMPARE(first.reply.candidates()[0].displayText,
                 QStringLiteral("100 Main St APT 1, Springfield, IL, 33331"));
        const Outcome expected[] = {Outcome::Congratulations, Outcome::Unavailable, Outcome::Congratulations};
        for (int i = 0; i < 3; ++i) {
            const AddressCandidate& c = first.reply.candidates()[i];
            QCOMPARE(check(_url, c.rawAddressString, c.zipCode, true).outcome, expected[i]);
        }
    }

    void refusesARequestWithoutTheExpectedToken()
    {
        QProcess strict;
        strict.start(QStringLiteral(CIRRA_AVAILABILITY_SERVICE),
                     {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--token"),
                      QStringLiteral("right")});
        QVERIFY(strict.waitForReadyRead(10000));
        const QRegularExpressionMatch port = QRegularExpression(QStringLiteral(":(\\d+)/validate"))
                                                 .match(QString::fromUtf8(strict.readLine()));
        QVERIFY(port.hasMatch());
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/validate").arg(port.captured(1)));
        const Outcome outcome = check(url, QStringLiteral("1 Elm"), QStringLiteral("11111"), false).outcome;
        strict.kill();
        strict.waitForFinished();
        QCOMPARE(outcome, Outcome::LostConnection);
    }
};

QTEST_GUILESS_MAIN(TestAvailabilityService)
#include "tst_availability_service.moc"
