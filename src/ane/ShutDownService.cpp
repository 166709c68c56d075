/*
 * Turns a configured time of day into one delayed call that logs and quits. Each start() replaces
 * the earlier schedule, and a blank or invalid setting leaves none.
 */
#include "ane/ShutDownService.h"

#include "platform/Settings.h"

ShutDownService::ShutDownService(Log log, std::function<void()> quit)
    : _log(std::move(log)), _quit(std::move(quit))
{
}

void ShutDownService::start(const QTime& now)
{
    // Cancelled before the setting is read, so a restart can neither quit twice nor keep an
    // outdated time on the early returns.
    Clock::instance().cancel(_call);
    _call = 0;
    const QString setting = Settings::instance().value(QStringLiteral("shutdown-time")).trimmed();
    if (setting.isEmpty()) {
        _log(QStringLiteral("shut-down service started"));
        return;
    }
    const QTime at = QTime::fromString(setting, QStringLiteral("H:mm"));
    if (!at.isValid()) {
        _log(QStringLiteral(
                 "shut-down service started; the shutdown-time \"%1\" is not a time of day (HH:MM), "
                 "so the app will not quit by itself")
                 .arg(setting));
        return;
    }
    const double delay = secondsUntil(at, now);
    _call = Clock::instance().callLater(
        delay,
        [this] {
            // Cleared first, so isScheduled() is already false while the quit callback runs.
            _call = 0;
            _log(QStringLiteral("shut-down time reached, quitting"));
            _quit();
        },
        this);
    _log(QStringLiteral("shut-down service started; the app quits at %1 (in %2 s)")
             .arg(at.toString(QStringLiteral("HH:mm")))
             .arg(qRound(delay)));
}

double ShutDownService::secondsUntil(const QTime& target, const QTime& now)
{
    constexpr int day = 24 * 60 * 60 * 1000;
    int ms = now.msecsTo(target);
    // A target already past today moves to tomorrow: from 23:00 to 04:00 is -19 h, plus 24 h gives
    // 5 h, or 18000 s. Zero also gets the full day, so a start at the target time does not quit at
    // once.
    if (ms <= 0)
        ms += day;
    return ms / 1000.0;
}
