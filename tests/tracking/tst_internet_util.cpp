#include "support/AnalyticsCollector.h"
#include "support/LogRecorder.h"
#include "support/SilentServer.h"

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "tracking/InternetUtil.h"

#include <QTcpServer>
#include <QtTest>

class TestInternetUtil : public QObject {
    Q_OBJECT
    AnalyticsCollector _probe;

    void setProbe(const QUrl& url) { Settings::instance().set(QStringLiteral("probe-url"), url.toString()); }

private slots:
    void initTestCase() { QVERIFY(_probe.listen()); }

    void init()
    {
        Clock::instance().reset();
        Settings::instance().clear();
        Settings::instance().set(QStringLiteral("http-timeout"), QStringLiteral("4"));
    }

    void reachableProbe_setsAvailableAndCallsBackOnce()
    {
        setProbe(_probe.trackingUrl());
        InternetUtil::INTERNET_AVAILABLE = false;
        const int probesBefore = _probe.probes();
        QList<bool> calls;
        InternetUtil::checkInternetConnection([&calls](bool available) { calls.append(available); });
        QVERIFY(calls.isEmpty());
        QTRY_COMPARE(calls.size(), 1);
        QCOMPARE(calls.first(), true);
        QVERIFY(InternetUtil::INTERNET_AVAILABLE);
        QCOMPARE(_probe.probes(), probesBefore + 1);
    }

    void refusedProbe_isUnavailable()
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const quint16 port = closed.serverPort();
        closed.close();
        setProbe(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        InternetUtil::INTERNET_AVAILABLE = true;
        QList<bool> calls;
        InternetUtil::checkInternetConnection([&calls](bool available) { calls.append(available); });
        QTRY_COMPARE(calls.size(), 1);
        QCOMPARE(calls.first(), false);
        QVERIFY(!InternetUtil::INTERNET_AVAILABLE);
    }

    void noAddressToCheck_isUnavailableAndSaysWhy()
    {
        LogRecorder log;
        InternetUtil::INTERNET_AVAILABLE = true;
        QList<bool> calls;
        InternetUtil::checkInternetConnection([&calls](bool available) { calls.append(available); });
        QVERIFY(calls.isEmpty());
        QTRY_COMPARE(calls.size(), 1);
        QCOMPARE(calls.first(), false);
        QCOMPARE(
            log.messages(QStringLiteral("InternetUtil")),
            QStringList{QStringLiteral(
                "the network counts as down: no address to check is set (--probe-url, --analytics-url)")});
    }

    void silentProbe_isUnavailableAfterTheTimeout()
    {
        SilentServer silent;
        setProbe(silent.url());
        QList<bool> calls;
        InternetUtil::checkInternetConnection([&calls](bool available) { calls.append(available); });
        QTRY_COMPARE(silent.connections(), 1);
        Clock::instance().advance(3.9);
        QVERIFY(calls.isEmpty());
        Clock::instance().advance(0.2);
        QCOMPARE(calls, QList<bool>{false});
    }

    void secondCallBeforeTheReport_replacesTheCallbackAndAsksOnce()
    {
        SilentServer silent;
        setProbe(silent.url());
        int first = 0;
        int second = 0;
        InternetUtil::checkInternetConnection([&first](bool) { ++first; });
        InternetUtil::checkInternetConnection([&second](bool) { ++second; });
        QTRY_COMPARE(silent.connections(), 1);
        Clock::instance().advance(5);
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
        QCOMPARE(silent.connections(), 1);

        // Once it has reported, a new call asks again.
        InternetUtil::checkInternetConnection([&first](bool) { ++first; });
        QTRY_COMPARE(silent.connections(), 2);
        Clock::instance().advance(5);
        QCOMPARE(first, 1);
    }

    void guardGone_callbackDropped()
    {
        setProbe(_probe.trackingUrl());
        InternetUtil::INTERNET_AVAILABLE = false;
        auto* screen = new QObject;
        int calls = 0;
        InternetUtil::checkInternetConnection([&calls](bool) { ++calls; }, screen);
        delete screen;
        QTRY_VERIFY(InternetUtil::INTERNET_AVAILABLE);
        QCOMPARE(calls, 0);
    }
};

QTEST_MAIN(TestInternetUtil)
#include "tst_internet_util.moc"
