#pragma once

#include <QByteArray>
#include <QObject>

/// Tells the service manager (systemd) how the app is doing, by datagrams of "KEY=value"
/// lines on the socket that $NOTIFY_SOCKET names: READY=1 once the app serves its users,
/// and from the frame loop a keep-alive a few times per watchdog period ($WATCHDOG_USEC),
/// so that a main loop stuck for longer than that gets the app killed and restarted.
/// Until READY, the frames extend the start-up time-out instead: a long first download
/// keeps the app starting for as long as its frames run. Without $NOTIFY_SOCKET it does
/// nothing.
///
/// Keep-alives are paced by the application clock and sent from its frame notification,
/// never from a timer or thread of their own: they stop when the frames stop.
class ServiceNotifier : public QObject {
    Q_OBJECT
public:
    /// What the service manager handed the process.
    struct Environment {
        /// A file path, or "@name" for the abstract namespace.
        QByteArray notifySocket;
        /// The watchdog period in microseconds; empty or 0 without a watchdog.
        QByteArray watchdogUsec;
        /// The process the watchdog watches; empty for any.
        QByteArray watchdogPid;
    };
    static Environment processEnvironment();

    /// Keep-alives per watchdog period.
    static constexpr int KEEP_ALIVES_PER_PERIOD = 3;

    explicit ServiceNotifier(const Environment& environment = processEnvironment());
    ~ServiceNotifier() override;

    bool isActive() const { return _socket >= 0; }
    /// Seconds between keep-alives; 0 without a watchdog for this process.
    double keepAliveInterval() const { return _interval; }

    /// Sends READY=1 (the first call only).
    void notifyReady();

private:
    void onFrame();
    bool send(const QByteArray& message);
    /// The period of WATCHDOG_USEC in seconds when the watchdog is meant for this process
    /// (the compositor that runs the app may be the service's main process).
    static double watchdogPeriod(const Environment& environment);

    int _socket = -1;
    QByteArray _address;
    double _period = 0;
    double _interval = 0;
    bool _ready = false;
    bool _reportedFailure = false;
    /// Application-clock time of the last keep-alive; negative before the first.
    double _lastKeepAlive = -1;
};
