#include "tracking/TrackModel.h"

#include "platform/Log.h"
#include "records/ConfigFields.h"
#include "records/ConfigNode.h"

#include <QJsonValue>
#include <QStringList>

#include <cmath>
#include <optional>
#include <utility>

namespace {
const QString DEV_MODE = QStringLiteral("DEV");

const QString TAG = QStringLiteral("TrackModel");

/// A JSON number without a fraction.
std::optional<double> wholeNumberOf(const QJsonValue& value)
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
    _problems.clear();
    fields().read(ConfigNode(tracking, {}, QStringLiteral("tracking")), *this);
    return std::exchange(_problems, {}).join(QStringLiteral("; "));
}

const ConfigFields<TrackModel>& TrackModel::fields()
{
    using F = ConfigFields<TrackModel>;
    auto names = [](const char* key, TrackNameTable TrackModel::*member) {
        return F::custom([key = QLatin1String(key), member](const ConfigNode& node, TrackModel& model) {
            const QJsonValue value = node.json().value(key);
            if (!value.isObject())
                model._problems << QStringLiteral("\"%1\" is not an object of names").arg(key);
            model.*member = TrackNameTable(value.toObject());
        });
    };
    auto number = [](const char* key, auto TrackModel::*member, const Range& range) {
        return F::custom(
            [key = QLatin1String(key), member, range](const ConfigNode& node, TrackModel& model) {
                using Member = std::remove_reference_t<decltype(model.*member)>;
                model.*member = static_cast<Member>(wholeNumber(node.json(), key, range, model._problems));
            });
    };
    static const F table{
        F::optionalText(QStringLiteral("track_mode"), &TrackModel::accountMode),
        F::optionalText(QStringLiteral("account_LIVE"), &TrackModel::liveAccount),
        F::optionalText(QStringLiteral("account_DEV"), &TrackModel::devAccount),
        F::custom([](const ConfigNode&, TrackModel& model) {
            model.account = model.accountMode == DEV_MODE ? model.devAccount : model.liveAccount;
            if (model.account.isEmpty())
                model._problems
                    << QStringLiteral(
                           "no analytics account for track_mode \"%1\" (account_LIVE or account_DEV)")
                           .arg(model.accountMode);
        }),
        names("page_names", &TrackModel::pageNames),
        names("event_categories", &TrackModel::eventCategories),
        names("event_actions", &TrackModel::eventActions),
        names("event_labels", &TrackModel::eventLabels),
        F::boolean(QStringLiteral("run_test"), &TrackModel::run_test),
        // The test-tag count matters only in test mode, so only then must it be present.
        F::custom([](const ConfigNode& node, TrackModel& model) {
            const QString key = QStringLiteral("num_of_test_tags");
            model.numOfTestTags =
                model.run_test || node.has(key)
                    ? static_cast<int>(wholeNumber(node.json(), key, TEST_TAGS, model._problems))
                    : 0;
        }),
        number("seconds_btw_send", &TrackModel::send_delay, SEND_DELAY),
        number("max_file_size_allowed", &TrackModel::max_file_size_allowed, FILE_SIZE),
        number("max_tags_per_burst", &TrackModel::max_tags_per_burst, BURST),
    };
    return table;
}

// A whole number outside the range a kiosk can live with is brought to the nearest bound,
// with a log line: a burst of 0 or 1 would send nothing for ever, a limit of one byte would
// drop every tag, and a huge test-tag count would stall the start.
qint64 TrackModel::wholeNumber(const QJsonObject& tracking, const QString& key, const Range& range,
                               QStringList& problems)
{
    const auto value = wholeNumberOf(tracking.value(key));
    if (!value) {
        problems << QStringLiteral("\"%1\" must be a whole number").arg(key);
        return qint64(range.fallback);
    }
    const qint64 bounded = qint64(range.bound(*value));
    if (double(bounded) != *value)
        Log::write(TAG, QStringLiteral("\"%1\" %2 is outside %3 to %4; using %5")
                            .arg(key)
                            .arg(*value, 0, 'g', 17)
                            .arg(qint64(range.minimum))
                            .arg(qint64(range.maximum))
                            .arg(bounded));
    return bounded;
}
