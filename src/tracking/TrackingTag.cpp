#include "tracking/TrackingTag.h"

#include <QJsonValue>
#include <QRandomGenerator>

#include <cmath>
#include <initializer_list>

const QString TrackingTag::ID = QStringLiteral("id");
const QString TrackingTag::TIME = QStringLiteral("time");

namespace {
QString kindOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
        return QStringLiteral("missing");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("the number %1").arg(value.toDouble());
    case QJsonValue::String:
        return QStringLiteral("text");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    }
    return {};
}

bool isTextOrNull(const QJsonValue& value)
{
    return value.isString() || value.isNull();
}

/// Why the members `required` (text or null, always there) and `optional` (text or null
/// when there) of `tag` cannot be sent; empty when they can.
QString nameProblem(const QJsonObject& tag, std::initializer_list<const char*> required,
                    std::initializer_list<const char*> optional)
{
    for (const char* key : required)
        if (const QJsonValue value = tag.value(QLatin1String(key)); !isTextOrNull(value))
            return QStringLiteral("its \"%1\" is %2, not text or null")
                .arg(QLatin1String(key), kindOf(value));
    for (const char* key : optional)
        if (const QJsonValue value = tag.value(QLatin1String(key));
            !value.isUndefined() && !isTextOrNull(value))
            return QStringLiteral("its \"%1\" is %2, not text or null")
                .arg(QLatin1String(key), kindOf(value));
    return {};
}
} // namespace

bool TrackingTag::isSaneTime(double time, qint64 now)
{
    // Compared as doubles, so no time however far off is converted to a whole number.
    return std::isfinite(time) && time >= double(EARLIEST_TIME) && time <= double(now) + double(TIME_AHEAD);
}

QString TrackingTag::admit(TrackingQueue::Kind kind, QJsonObject& tag, qint64 now)
{
    QString problem = kind == TrackingQueue::Kind::Event ? nameProblem(tag, {"category", "action"}, {"label"})
                                                         : nameProblem(tag, {"pageURL"}, {});
    if (!problem.isEmpty())
        return problem;
    if (kind == TrackingQueue::Kind::Event) {
        const QJsonValue value = tag.value(QStringLiteral("value"));
        if (!value.isUndefined() && !value.isNull() && !(value.isDouble() && std::isfinite(value.toDouble())))
            return QStringLiteral("its \"value\" is %1, not a number or null").arg(kindOf(value));
    }
    if (const QJsonValue time = tag.value(TIME);
        !time.isUndefined() && !(time.isDouble() && isSaneTime(time.toDouble(), now)))
        return QStringLiteral("its \"time\" is %1, not a moment between 2000-01-01 and a day from now")
            .arg(kindOf(time));
    const QJsonValue id = tag.value(ID);
    if (id.isUndefined())
        tag.insert(ID, newId());
    else if (!id.isString() || id.toString().isEmpty())
        return QStringLiteral("its \"id\" is %1, not text")
            .arg(id.isString() ? QStringLiteral("empty text") : kindOf(id));
    return {};
}

QString TrackingTag::newId()
{
    quint64 bits[2];
    QRandomGenerator::system()->fillRange(bits);
    return QStringLiteral("%1%2")
        .arg(bits[0], 16, 16, QLatin1Char('0'))
        .arg(bits[1], 16, 16, QLatin1Char('0'));
}
