#include "tracking/TrackModel.h"

#include "platform/Log.h"

#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {
const QString DEV_MODE = QStringLiteral("DEV");

const QString TAG = QStringLiteral("TrackModel");

/// A JSON number without a fraction.
std::optional<double> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || !std::isfinite(number))
        return std::nullopt;
    return number;
}
} // namespace

TrackModel* TrackModel::getInstance()
{
    // Only the current AppContext answers: a caller without one is a fault of its set-up.
    Q_ASSERT_X(s_current, "TrackModel::getInstance", "no AppContext is current");
    return s_current;
}

QString TrackModel::check(const QJsonObject& tracking)
{
    TrackModel scratch;
    return scratch.setConfigObj(tracking);
}

QString TrackModel::setConfigObj(const QJsonObject& tracking)
{
    _configObj = tracking;
    QStringList problems;

    auto text = [&](const char* key) { return tracking.value(QLatin1String(key)).toString(); };
    accountMode = text("track_mode");
    liveAccount = text("account_LIVE");
    devAccount = text("account_DEV");
    account = accountMode == DEV_MODE ? devAccount : liveAccount;
    if (account.isEmpty())
        problems << QStringLiteral("no analytics account for track_mode \"%1\" (account_LIVE or account_DEV)")
                        .arg(accountMode);

    auto table = [&](const char* key) {
        const QJsonValue value = tracking.value(QLatin1String(key));
        if (!value.isObject())
            problems << QStringLiteral("\"%1\" is not an object of names").arg(QLatin1String(key));
        return TrackNameTable(value.toObject());
    };
    pageNames = table("page_names");
    eventCategories = table("event_categories");
    eventActions = table("event_actions");
    eventLabels = table("event_labels");

    run_test = tracking.value(QStringLiteral("run_test")).toBool();
    // A whole number outside the range a kiosk can live with is brought to the nearest
    // bound, with a log line: a burst of 0 or 1 would send nothing for ever, a limit of one
    // byte would drop every tag, and a huge test-tag count would stall the start.
    auto number = [&](const char* key, const Range& range) -> qint64 {
        const auto value = wholeNumber(tracking.value(QLatin1String(key)));
        if (!value) {
            problems << QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key));
            return range.minimum;
        }
        const qint64 bounded = qint64(std::clamp(*value, double(range.minimum), double(range.maximum)));
        if (double(bounded) != *value)
            Log::write(TAG, QStringLiteral("\"%1\" %2 is outside %3 to %4; using %5")
                                .arg(QLatin1String(key))
                                .arg(*value, 0, 'g', 17)
                                .arg(range.minimum)
                                .arg(range.maximum)
                                .arg(bounded));
        return bounded;
    };
    // The test-tag count matters only in test mode, so only then must it be present.
    numOfTestTags = run_test || tracking.contains(QStringLiteral("num_of_test_tags"))
                        ? static_cast<int>(number("num_of_test_tags", TEST_TAGS))
                        : 0;
    send_delay = static_cast<int>(number("seconds_btw_send", SEND_DELAY));
    max_file_size_allowed = number("max_file_size_allowed", FILE_SIZE);
    max_tags_per_burst = static_cast<int>(number("max_tags_per_burst", BURST));

    return problems.join(QStringLiteral("; "));
}
