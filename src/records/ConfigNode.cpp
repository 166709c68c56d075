#include "records/ConfigNode.h"

#include "records/ConfigReadError.h"

#include "platform/Log.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        // Whole numbers keep all their digits, as the document wrote them.
        const double d = value.toDouble();
        if (d == std::trunc(d) && std::abs(d) < 1e21)
            return QString::number(d, 'f', 0);
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

const QString LOG_TAG = QStringLiteral("ConfigModel");
/// Numbers from here on are written with an exponent or beyond what a label shows.
constexpr double PLAIN_NUMBER_LIMIT = 1e15;

/// How a value that is not text looks in a log line.
QString kindOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return QStringLiteral("the number %1").arg(value.toDouble(), 0, 'g', 17);
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::String:
        return QStringLiteral("the text \"%1\"").arg(value.toString().left(40));
    default:
        return QStringLiteral("missing");
    }
}

/// Whether a label can show the value as text: text, a switch, or a number while it reads
/// as plain digits (one that would read as "1e+308" is no text).
bool isShowable(const QJsonValue& value)
{
    const bool plainNumber = value.isDouble() && std::abs(value.toDouble()) < PLAIN_NUMBER_LIMIT &&
                             !textOf(value).contains(QLatin1Char('e'));
    return value.isString() || value.isBool() || plainNumber;
}

double numberOf(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().toDouble(&ok);
        if (ok)
            return d;
    }
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return std::numeric_limits<double>::quiet_NaN();
}
} // namespace

ConfigNode::ConfigNode(QJsonObject object, QString assetsPath, QString location)
    : _object(std::move(object)), _assetsPath(std::move(assetsPath)), _location(std::move(location))
{
}

bool ConfigNode::has(const QString& key) const
{
    const QJsonValue value = _object.value(key);
    return !value.isUndefined() && !value.isNull();
}

QString ConfigNode::childLocation(const QString& key) const
{
    return _location.isEmpty() ? key : _location + QLatin1Char('.') + key;
}

ConfigNode ConfigNode::object(const QString& key) const
{
    const QJsonValue value = _object.value(key);
    if (!value.isObject())
        throw ConfigReadError(
            has(key) ? QStringLiteral("\"%1\" is not an object").arg(childLocation(key))
                     : QStringLiteral("the required object \"%1\" is missing").arg(childLocation(key)));
    return ConfigNode(value.toObject(), _assetsPath, childLocation(key));
}

QJsonArray ConfigNode::array(const QString& key) const
{
    const QJsonValue value = _object.value(key);
    if (!value.isArray())
        throw ConfigReadError(
            has(key) ? QStringLiteral("\"%1\" is not an array").arg(childLocation(key))
                     : QStringLiteral("the required array \"%1\" is missing").arg(childLocation(key)));
    return value.toArray();
}

std::vector<ConfigNode> ConfigNode::objects(const QString& key) const
{
    const QJsonArray elements = array(key);
    std::vector<ConfigNode> nodes;
    nodes.reserve(elements.size());
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QString where = QStringLiteral("%1[%2]").arg(childLocation(key)).arg(i);
        if (!elements[i].isObject())
            throw ConfigReadError(QStringLiteral("\"%1\" is not an object").arg(where));
        nodes.emplace_back(elements[i].toObject(), _assetsPath, where);
    }
    return nodes;
}

void ConfigNode::refuse(const QString& key, const QString& why) const
{
    Log::write(LOG_TAG, QStringLiteral("\"%1\" %2").arg(childLocation(key), why));
}

void ConfigNode::refuseKind(const QString& key, const QJsonValue& value, const QString& expected,
                            const QString& reading) const
{
    refuse(key, QStringLiteral("is %1 where %2 is expected; %3").arg(kindOf(value), expected, reading));
}

double ConfigNode::numberNamingOtherKinds(const QString& key, const QString& notANumberReading) const
{
    const QJsonValue raw = _object.value(key);
    const double value = numberOf(raw);
    if (raw.isBool())
        refuseKind(key, raw, QStringLiteral("a number"), QStringLiteral("read as %1").arg(value));
    else if (!std::isfinite(value) && has(key))
        refuseKind(key, raw, QStringLiteral("a number"), notANumberReading);
    return value;
}

bool ConfigNode::missing(const QString& key, const QString& reading) const
{
    if (has(key))
        return false;
    refuse(key, QStringLiteral("is %1; %2").arg(kindOf(_object.value(key)), reading));
    return true;
}

QString ConfigNode::text(const QString& key) const
{
    return missing(key, QStringLiteral("shown as nothing")) ? QString() : textOrAbsent(key);
}

QString ConfigNode::textOrAbsent(const QString& key) const
{
    const QJsonValue value = _object.value(key);
    if (value.isUndefined() || isShowable(value))
        return capped(key, textOf(value));
    refuseKind(key, value, QStringLiteral("text"), QStringLiteral("shown as nothing"));
    return value.isNull() ? QString() : QStringLiteral("");
}

QString ConfigNode::capped(const QString& key, QString text) const
{
    if (text.size() <= MAX_TEXT_LENGTH)
        return text;
    refuse(key, QStringLiteral("is a text of %1 characters, more than any screen shows; cut to the first %2")
                    .arg(text.size())
                    .arg(MAX_TEXT_LENGTH));
    // A cut never splits a pair of surrogates.
    const bool splitsPair =
        text.at(MAX_TEXT_LENGTH).isLowSurrogate() && text.at(MAX_TEXT_LENGTH - 1).isHighSurrogate();
    text.truncate(MAX_TEXT_LENGTH - (splitsPair ? 1 : 0));
    return text;
}

QString ConfigNode::optionalText(const QString& key) const
{
    const QString value = textOrAbsent(key);
    return value.isNull() ? QStringLiteral("") : value;
}

bool ConfigNode::boolean(const QString& key) const
{
    const QJsonValue value = _object.value(key);
    const QString expected = QStringLiteral("true or false");
    if (value.isString()) {
        const bool on = value.toString() == QLatin1String("true");
        if (!on && value.toString() != QLatin1String("false"))
            refuseKind(key, value, expected, QStringLiteral("read as false"));
        return on;
    }
    if (value.isDouble()) {
        if (value.toDouble() != 0 && value.toDouble() != 1)
            refuseKind(key, value, expected, QStringLiteral("read as true"));
        return value.toDouble() != 0;
    }
    if (value.isArray() || value.isObject())
        refuseKind(key, value, expected, QStringLiteral("read as false"));
    return value.toBool(false);
}

int ConfigNode::integer(const QString& key) const
{
    if (missing(key, QStringLiteral("read as 0")))
        return 0;
    const double value = numberNamingOtherKinds(key, QStringLiteral("read as 0"));
    if (!std::isfinite(value))
        return 0;
    const double bounded =
        std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    if (bounded != value)
        refuse(key, QStringLiteral("%1 is beyond a whole number's range; using %2")
                        .arg(value, 0, 'g', 17)
                        .arg(bounded, 0, 'f', 0));
    return static_cast<int>(std::trunc(bounded));
}

double ConfigNode::number(const QString& key) const
{
    if (missing(key, QStringLiteral("read as not a number")))
        return std::numeric_limits<double>::quiet_NaN();
    return numberNamingOtherKinds(key, QStringLiteral("read as not a number"));
}

double ConfigNode::number(const QString& key, const Range& range) const
{
    // Not-a-number, the rules' reading of a missing number, is no value a screen can use.
    if (missing(key, QStringLiteral("using %1").arg(range.fallback)))
        return range.fallback;
    const double value = numberNamingOtherKinds(key, QStringLiteral("using %1").arg(range.fallback));
    if (std::isnan(value))
        return range.fallback;
    const double bounded = range.bound(value);
    if (bounded != value)
        refuse(key, QStringLiteral("%1 is outside %2 to %3; using %4")
                        .arg(value, 0, 'g', 17)
                        .arg(range.minimum)
                        .arg(range.maximum)
                        .arg(bounded));
    return bounded;
}

int ConfigNode::integer(const QString& key, const Range& range) const
{
    Q_ASSERT(range.minimum >= std::numeric_limits<int>::min() &&
             range.maximum <= std::numeric_limits<int>::max());
    return static_cast<int>(std::trunc(number(key, range)));
}

QString ConfigNode::path(const QString& key) const
{
    return resolve(missing(key, QStringLiteral("names no file")) ? QString() : textOrAbsent(key));
}

QString ConfigNode::pathIfPresent(const QString& key) const
{
    return has(key) ? path(key) : QString();
}

QString ConfigNode::optionalPath(const QString& key) const
{
    const QString value = textOrAbsent(key);
    return value.isEmpty() ? QStringLiteral("") : resolve(value);
}

QStringList ConfigNode::texts(const QString& key) const
{
    QStringList result;
    const QJsonArray elements = array(key);
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QJsonValue& element = elements[i];
        const bool showable = isShowable(element);
        if (!showable)
            refuse(QStringLiteral("%1[%2]").arg(key).arg(i),
                   QStringLiteral("is %1 where text is expected; read as nothing").arg(kindOf(element)));
        result.append(showable ? capped(QStringLiteral("%1[%2]").arg(key).arg(i), textOf(element))
                               : QString());
    }
    return result;
}

QStringList ConfigNode::paths(const QString& key) const
{
    QStringList result;
    for (const QString& text : texts(key))
        result.append(resolve(text));
    // A list of no file leaves what shows it empty (a home panel black): worth a line.
    if (result.isEmpty())
        refuse(key, QStringLiteral("is an empty list; names no file"));
    return result;
}
