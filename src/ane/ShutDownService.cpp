#include "ane/ShutDownService.h"

#include "ane/DeviceInfo.h"
#include "platform/Settings.h"

#include <QCryptographicHash>

ShutDownService::ShutDownService(Log log, std::function<void()> quit)
    : _log(std::move(log)), _quit(std::move(quit))
{
}

void ShutDownService::start(const QTime& now)
{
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
    const int window = windowMinutes();
    const int offset = offsetSeconds(DeviceInfo::deviceId(), window);
    const QTime quitAt = at.addSecs(offset);
    const double delay = secondsUntil(quitAt, now);
    _call = Clock::instance().callLater(
        delay,
        [this] {
            _call = 0;
            _log(QStringLiteral("shut-down time reached, quitting"));
            _quit();
        },
        this);
    QString spread;
    if (window > 0)
        spread = QStringLiteral("; %1 moved by %2 s within a %3-minute window")
                     .arg(at.toString(QStringLiteral("HH:mm")))
                     .arg(offset)
                     .arg(window);
    _log(QStringLiteral("shut-down service started; the app quits at %1 (in %2 s%3)")
             .arg(quitAt.toString(QStringLiteral("HH:mm:ss")))
             .arg(qRound(delay))
             .arg(spread));
}

int ShutDownService::windowMinutes()
{
    const QString setting = Settings::instance().value(QStringLiteral("shutdown-window")).trimmed();
    bool ok = false;
    const int minutes = setting.toInt(&ok);
    if (!ok || minutes < 0) {
        _log(QStringLiteral("the shutdown-window \"%1\" is not a number of minutes; no window").arg(setting));
        return 0;
    }
    if (minutes > MAX_WINDOW_MINUTES) {
        _log(QStringLiteral("the shutdown-window %1 is longer than a day; %2 minutes are used")
                 .arg(minutes)
                 .arg(MAX_WINDOW_MINUTES));
        return MAX_WINDOW_MINUTES;
    }
    return minutes;
}

int ShutDownService::offsetSeconds(const QString& deviceId, int windowMinutes)
{
    if (windowMinutes <= 0)
        return 0;
    // The leading 64 bits of a cryptographic hash: uniform over the window for any ids,
    // sequential serial numbers included.
    const QByteArray digest = QCryptographicHash::hash(deviceId.toUtf8(), QCryptographicHash::Sha256);
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | static_cast<quint8>(digest[i]);
    return static_cast<int>(value % (static_cast<quint64>(windowMinutes) * 60));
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
