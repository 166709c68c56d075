#include "platform/Clock.h"
#include "platform/ServiceNotifier.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
/// The service manager's end of the notify socket: a local datagram socket bound at a
/// file path or an abstract name ("@..."), read without blocking.
class NotifySocketStandIn {
public:
    explicit NotifySocketStandIn(const QByteArray& name) : _name(name)
    {
        _socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
        if (name.startsWith('@'))
            address.sun_path[0] = '\0';
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + static_cast<size_t>(name.size()));
        _bound = _socket >= 0 && ::bind(_socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    }
    ~NotifySocketStandIn()
    {
        ::close(_socket);
        if (!_name.startsWith('@'))
            ::unlink(_name.constData());
    }
    bool isBound() const { return _bound; }

    /// Every datagram that arrived since the last call, in order.
    QList<QByteArray> take()
    {
        QList<QByteArray> messages;
        char buffer[4096];
        for (;;) {
            const auto n = ::recv(_socket, buffer, sizeof buffer, 0);
            if (n < 0)
                return messages;
            messages << QByteArray(buffer, n);
        }
    }

private:
    QByteArray _name;
    int _socket = -1;
    bool _bound = false;
};

qsizetype countOf(const QList<QByteArray>& messages, const QByteArray& message)
{
    return messages.count(message);
}
} // namespace

class TestServiceNotifier : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    QByteArray socketPath() const
    {
        return QDir(env->dataDir()).filePath(QStringLiteral("notify")).toLocal8Bit();
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void startUpIsExtendedThenReadyOnceThenKeepAlives()
    {
        NotifySocketStandIn manager(socketPath());
        QVERIFY(manager.isBound());
        ServiceNotifier notifier({socketPath(), "3000000", {}});
        QCOMPARE(notifier.keepAliveInterval(), 1.0);

        // Starting (a download, say): each second of frames extends the start-up time-out.
        Clock::instance().advance(2.5);
        QList<QByteArray> got = manager.take();
        QCOMPARE(got, QList<QByteArray>(3, "EXTEND_TIMEOUT_USEC=3000000"));

        notifier.notifyReady();
        notifier.notifyReady();
        Clock::instance().advance(10);
        got = manager.take();
        QCOMPARE(got.value(0), QByteArray("READY=1"));
        QCOMPARE(countOf(got, "READY=1"), 1);
        QCOMPARE(countOf(got, "WATCHDOG=1"), got.size() - 1);
        // Once a second of frames: three per watchdog period, never a burst.
        QCOMPARE(got.size() - 1, 10);
    }

    void keepAlivesStopWhenTheFramesStall()
    {
        NotifySocketStandIn manager(socketPath());
        ServiceNotifier notifier({socketPath(), "1500000", {}});
        notifier.notifyReady();
        Clock::instance().advance(2);
        QCOMPARE(countOf(manager.take(), "WATCHDOG=1"), 4);

        // The main loop handles events but no frame comes: nothing reaches the manager,
        // so its watchdog runs out and it restarts the app.
        for (int i = 0; i < 100; ++i)
            QCoreApplication::processEvents();
        QVERIFY(manager.take().isEmpty());

        // Frames again: keep-alives again, at the same pace.
        Clock::instance().advance(1);
        QCOMPARE(countOf(manager.take(), "WATCHDOG=1"), 2);
    }

    void theEnvironmentDecides_data()
    {
        QTest::addColumn<QByteArray>("socket");
        QTest::addColumn<QByteArray>("watchdogUsec");
        QTest::addColumn<QByteArray>("watchdogPid");
        QTest::addColumn<bool>("active");
        QTest::addColumn<double>("interval");
        const QByteArray own = QByteArray::number(::getpid());
        const QByteArray parent = QByteArray::number(::getppid());
        // Abstract names are per network namespace: one per test process.
        const QByteArray abstract = "@cirra-notify-test-" + own;
        QTest::newRow("no service manager")
            << QByteArray() << QByteArray("3000000") << QByteArray() << false << 0.0;
        QTest::newRow("no watchdog") << QByteArray("path") << QByteArray() << QByteArray() << true << 0.0;
        QTest::newRow("watchdog of this process")
            << QByteArray("path") << QByteArray("3000000") << own << true << 1.0;
        QTest::newRow("watchdog of the compositor running the app")
            << QByteArray("path") << QByteArray("3000000") << parent << true << 1.0;
        QTest::newRow("watchdog of another process")
            << QByteArray("path") << QByteArray("3000000") << QByteArray("999999999") << true << 0.0;
        QTest::newRow("watchdog period not a number")
            << QByteArray("path") << QByteArray("soon") << QByteArray() << true << 0.0;
        QTest::newRow("abstract socket") << abstract << QByteArray("3000000") << QByteArray() << true << 1.0;
        QTest::newRow("address too long")
            << QByteArray(200, 'x') << QByteArray("3000000") << QByteArray() << false << 0.0;
    }

    void theEnvironmentDecides()
    {
        QFETCH(QByteArray, socket);
        QFETCH(QByteArray, watchdogUsec);
        QFETCH(QByteArray, watchdogPid);
        QFETCH(bool, active);
        QFETCH(double, interval);
        if (socket == "path")
            socket = socketPath();
        std::unique_ptr<NotifySocketStandIn> manager;
        if (active) {
            manager = std::make_unique<NotifySocketStandIn>(socket);
            QVERIFY(manager->isBound());
        }
        const LogRecorder log;
        ServiceNotifier notifier({socket, watchdogUsec, watchdogPid});
        QCOMPARE(notifier.isActive(), active);
        QCOMPARE(notifier.keepAliveInterval(), interval);
        if (socket.size() > 100)
            QVERIFY(!log.messages(QStringLiteral("ServiceNotifier")).isEmpty());

        notifier.notifyReady();
        Clock::instance().advance(3);
        if (!manager)
            return;
        const QList<QByteArray> got = manager->take();
        QCOMPARE(countOf(got, "READY=1"), 1);
        QCOMPARE(countOf(got, "WATCHDOG=1") > 0, interval > 0);
    }
};

QTEST_MAIN(TestServiceNotifier)
#include "tst_servicenotifier.moc"
