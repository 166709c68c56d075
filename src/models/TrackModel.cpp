#include "models/TrackModel.h"

#include <QJsonValue>
#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>

namespace {
const QString DEV_MODE = QStringLiteral("DEV");

constexpr qint64 MAX_COUNT = std::numeric_limits<int>::max();
constexpr qint64 MAX_BYTES = qint64(1) << 40;

/// A JSON number without a fraction between `minimum` and `maximum`.
std::optional<qint64> wholeNumber(const QJsonValue& value, qint64 minimum, qint64 maximum)
{
    // A number written as text, such as "30" in quotes, is refused here, as is a missing key.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is checked before the cast, so the result fits the caller's type: 30.0 gives 30,
    // while 2.5 or a value above the maximum gives nothing.
    if (number != std::floor(number) || number < minimum || number > maximum)
        return std::nullopt;
    return static_cast<qint64>(number);
}
} // namespace

TrackModel* TrackModel::getInstance()
{
    // Outside any app context (tests of lower layers) one instance of its own answers.
    if (!s_current) {
        static TrackModel fallback;
        return &fallback;
    }
    return s_current;
}

QString TrackModel::setConfigObj(const QJsonObject& tracking)
{
    _configObj = tracking;
    QStringList problems;

    auto text = [&](const char* key) { return tracking.value(QLatin1String(key)).toString(); };
    accountMode = text("track_mode");
    liveAccount = text("account_LIVE");
    devAccount = text("account_DEV");
    // The comparison is exact: "DEV" picks account_DEV, while "dev" or a missing track_mode picks
    // account_LIVE.
    account = accountMode == DEV_MODE ? devAccount : liveAccount;
    if (account.isEmpty())
        problems << QStringLiteral("no analytics account for track_mode \"%1\" (account_LIVE or account_DEV)")
                        .arg(accountMode);

    // A value that is not an object is noted as a problem and still yields an empty table, so
    // lookups return null texts.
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

    // Must be read before the tag count below, whose check depends on it.
    run_test = tracking.value(QStringLiteral("run_test")).toBool();
    auto number = [&](const char* key, qint64 minimum, qint64 maximum) -> qint64 {
        const auto value = wholeNumber(tracking.value(QLatin1String(key)), minimum, maximum);
        if (!value)
            problems << QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                            .arg(QLatin1String(key))
                            .arg(minimum)
                            .arg(maximum);
        // Zero stands in for a refused value, even where the minimum is 1.
        return value.value_or(0);
    };
    // The test-tag count matters only in test mode, so only then must it be present.
    numOfTestTags = run_test || tracking.contains(QStringLiteral("num_of_test_tags"))
                        ? static_cast<int>(number("num_of_test_tags", 0, MAX_COUNT))
                        : 0;
    send_delay = static_cast<int>(number("seconds_btw_send", 1, MAX_COUNT));
    max_file_size_allowed = number("max_file_size_allowed", 1, MAX_BYTES);
    max_tags_per_burst = static_cast<int>(number("max_tags_per_burst", 0, MAX_COUNT));

    return problems.join(QStringLiteral("; "));
}
