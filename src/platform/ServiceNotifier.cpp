#include "platform/ServiceNotifier.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QString TAG = QStringLiteral("ServiceNotifier");

/// The socket address of `path` ("@name": abstract namespace); empty when it does not fit.
QByteArray socketAddress(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(address.sun_path))
        return {};
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    if (path.startsWith('@'))
        address.sun_path[0] = '\0';
    const auto length = offsetof(sockaddr_un, sun_path) + static_cast<size_t>(path.size());
    return QByteArray(reinterpret_cast<const char*>(&address), static_cast<qsizetype>(length));
}
} // namespace

ServiceNotifier::Environment ServiceNotifier::processEnvironment()
{
    return {qgetenv("NOTIFY_SOCKET"), qgetenv("WATCHDOG_USEC"), qgetenv("WATCHDOG_PID")};
}

ServiceNotifier::ServiceNotifier(const Environment& environment)
{
    if (environment.notifySocket.isEmpty())
        return;
    _address = socketAddress(environment.notifySocket);
    if (_address.isEmpty()) {
        Log::write(TAG, QStringLiteral("NOTIFY_SOCKET \"%1\" is not a socket address; the service manager "
                                       "is not told how the app is doing")
                            .arg(QString::fromLocal8Bit(environment.notifySocket)));
        return;
    }
    _socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (_socket < 0) {
        Log::write(TAG, QStringLiteral("no socket for the service manager: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    _period = watchdogPeriod(environment);
    _interval = _period / KEEP_ALIVES_PER_PERIOD;
    if (_period > 0)
        Clock::instance().frame.add([this] { onFrame(); }, this);
}

ServiceNotifier::~ServiceNotifier()
{
    Clock::instance().frame.removeGuarded(this);
    if (_socket >= 0)
        ::close(_socket);
}

double ServiceNotifier::watchdogPeriod(const Environment& environment)
{
    bool ok = false;
    const qulonglong usec = environment.watchdogUsec.toULongLong(&ok);
    if (!ok || usec == 0)
        return 0;
    if (!environment.watchdogPid.isEmpty()) {
        const qlonglong pid = environment.watchdogPid.toLongLong(&ok);
        if (!ok || (pid != ::getpid() && pid != ::getppid())) {
            Log::write(TAG, QStringLiteral("the watchdog is meant for process %1; no keep-alives")
                                .arg(QString::fromLocal8Bit(environment.watchdogPid)));
            return 0;
        }
    }
    return usec / 1e6;
}

void ServiceNotifier::notifyReady()
{
    if (_ready || !isActive())
        return;
    _ready = true;
    send(QByteArrayLiteral("READY=1"));
    // The watchdog starts with readiness: its first keep-alive goes with the next frame.
    _lastKeepAlive = -1;
}

void ServiceNotifier::onFrame()
{
    const double now = Clock::instance().now();
    // The margin keeps a whole number of frames per interval from slipping a frame.
    if (_lastKeepAlive >= 0 && now - _lastKeepAlive < _interval - 1e-6)
        return;
    // One message however long the frames stood still: a stall is no debt to pay back.
    _lastKeepAlive = now;
    if (_ready)
        send(QByteArrayLiteral("WATCHDOG=1"));
    else
        send("EXTEND_TIMEOUT_USEC=" + QByteArray::number(static_cast<qulonglong>(_period * 1e6)));
}

bool ServiceNotifier::send(const QByteArray& message)
{
    // Never blocks: a frame must not wait for the service manager.
    const auto sent = ::sendto(
        _socket, message.constData(), static_cast<size_t>(message.size()), MSG_DONTWAIT | MSG_NOSIGNAL,
        reinterpret_cast<const sockaddr*>(_address.constData()), static_cast<socklen_t>(_address.size()));
    if (sent == message.size()) {
        _reportedFailure = false;
        return true;
    }
    if (!_reportedFailure)
        Log::write(TAG, QStringLiteral("the service manager did not get \"%1\": %2")
                            .arg(QString::fromLatin1(message), QString::fromLocal8Bit(std::strerror(errno))));
    _reportedFailure = true;
    return false;
}
