#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <QTime>

#include <functional>

/// The desktop backend's shut-down service: when the setting "shutdown-time" names a
/// time of day (HH:MM, local time), it quits the app at the next such time, so that the
/// kiosk's supervisor starts it afresh every day. Without the setting it only notes that
/// it runs. The setting "shutdown-window" moves the time by a fixed offset per device, so
/// that a fleet's devices do not all restart (and ask the content server) in one minute.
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
    /// The device's offset, in whole seconds from 0 up to the window's end: the same id
    /// always gives the same offset, and a fleet's ids spread evenly over the window.
    static int offsetSeconds(const QString& deviceId, int windowMinutes);
    static constexpr int MAX_WINDOW_MINUTES = 24 * 60;

private:
    /// The "shutdown-window" setting in minutes; a value out of range is logged and bounded.
    int windowMinutes();

    Log _log;
    std::function<void()> _quit;
    Clock::CallId _call = 0;
};
