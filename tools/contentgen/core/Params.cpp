#include "core/Params.h"

#include <stdexcept>

Params::Params(QJsonObject object, QString where) : _object(std::move(object)), _where(std::move(where)) {}

bool Params::has(const char* key) const
{
    return _object.contains(QLatin1String(key));
}

QString Params::text(const char* key, const QString& fallback) const
{
    const QJsonValue v = _object.value(QLatin1String(key));
    return v.isString() ? v.toString() : fallback;
}

QString Params::requireText(const char* key) const
{
    const QJsonValue v = _object.value(QLatin1String(key));
    if (!v.isString())
        fail(QStringLiteral("needs the text \"%1\"").arg(QLatin1String(key)));
    return v.toString();
}

double Params::number(const char* key, double fallback) const
{
    const QJsonValue v = _object.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : fallback;
}

int Params::integer(const char* key, int fallback) const
{
    // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
    return int(number(key, fallback));
}

bool Params::flag(const char* key, bool fallback) const
{
    const QJsonValue v = _object.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : fallback;
}

QColor Params::color(const char* key, const QColor& fallback) const
{
    // A missing, empty or non-text value gives the fallback; text that is present but unreadable
    // fails, so a typo can't pass as the default. "0xCE2127" becomes "#CE2127" before parsing.
    QString s = text(key);
    if (s.isEmpty())
        return fallback;
    if (s.startsWith(QLatin1String("0x")))
        s = QLatin1Char('#') + s.mid(2);
    const QColor c = QColor::fromString(s);
    if (!c.isValid())
        fail(QStringLiteral("has an unreadable colour \"%1\" in \"%2\"").arg(s, QLatin1String(key)));
    return c;
}

QStringList Params::texts(const char* key) const
{
    QStringList out;
    for (const QJsonValue& v : array(key))
        out << v.toString();
    return out;
}

QJsonArray Params::array(const char* key) const
{
    return _object.value(QLatin1String(key)).toArray();
}

Params Params::object(const char* key) const
{
    // A missing key gives an empty Params, whose getters then return their fallbacks.
    return Params(_object.value(QLatin1String(key)).toObject(), _where);
}

QList<Params> Params::objects(const char* key) const
{
    QList<Params> out;
    for (const QJsonValue& v : array(key))
        out << Params(v.toObject(), _where);
    return out;
}

void Params::fail(const QString& message) const
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(_where, message).toStdString());
}
