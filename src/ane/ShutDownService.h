#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <QTime>

#include <functional>

/// The desktop backend's shut-down service: when the setting "shutdown-time" names a
/// time of day (HH:MM, local time), it quits the app at the next such time, so that the
/// kiosk's supervisor starts it afresh every day. Without the setting it only notes that
/// it runs.
class ShutDownService : public QObject {
    Q_OBJECT
public:
    using Log = std::function<void(const QString&)>;

    explicit ShutDownService(Log log, std::function<void()> quit);

    /// Starts (or restarts) the service; `now` is the local time of day.
    void start(const QTime& now);
    bool isScheduled() const { return _call != 0 && Clock::instance().isPending(_call); }

    /// Seconds from `now` until the next `target` time of day (a full day when they are equal).
    static double secondsUntil(const QTime& target, const QTime& now);

private:
    Log _log;
    std::function<void()> _quit;
    Clock::CallId _call = 0;
};
