#include "platform/SettingKind.h"

#include <QRegularExpression>
#include <QTime>
#include <QUrl>

#include <cmath>

SettingKind SettingKind::text()
{
    return {[](const QString&) { return true; }, QStringLiteral("any text")};
}

SettingKind SettingKind::onOff()
{
    static const QStringList words = {QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("1"),
                                      QStringLiteral("0"),    QStringLiteral("yes"),   QStringLiteral("no"),
                                      QStringLiteral("on"),   QStringLiteral("off")};
    return {[](const QString& v) { return words.contains(v.trimmed().toLower()); },
            QStringLiteral("true or false (also 1/0, yes/no, on/off)"), false};
}

SettingKind SettingKind::oneOf(const QStringList& names)
{
    QString words = names.value(0);
    for (qsizetype i = 1; i < names.size(); ++i)
        words += (i + 1 == names.size() ? QStringLiteral(" or ") : QStringLiteral(", ")) + names[i];
    return {[names](const QString& v) { return names.contains(v.trimmed()); }, words, false};
}

SettingKind SettingKind::number(double min, double max, const QString& unit)
{
    return {
        [min, max](const QString& v) {
            bool ok = false;
            const double n = v.trimmed().toDouble(&ok);
            return ok && std::isfinite(n) && n >= min && n <= max;
        },
        QStringLiteral("a number of %1 from %2 to %3").arg(unit).arg(min, 0, 'g', 12).arg(max, 0, 'g', 12),
        false};
}

SettingKind SettingKind::wholeNumber(int min, int max, const QString& unit)
{
    return {[min, max](const QString& v) {
                bool ok = false;
                const int n = v.trimmed().toInt(&ok);
                return ok && n >= min && n <= max;
            },
            QStringLiteral("a whole number of %1 from %2 to %3").arg(unit).arg(min).arg(max), false};
}

SettingKind SettingKind::address(const QStringList& schemes)
{
    return {[schemes](const QString& v) {
                const QUrl url(v.trimmed(), QUrl::StrictMode);
                return v.trimmed().isEmpty() ||
                       (url.isValid() && !url.isRelative() && schemes.contains(url.scheme().toLower()));
            },
            QStringLiteral("an absolute %1 address, or empty").arg(schemes.join(QLatin1String("/")))};
}

SettingKind SettingKind::timeOfDay()
{
    return {[](const QString& v) {
                return v.trimmed().isEmpty() ||
                       QTime::fromString(v.trimmed(), QStringLiteral("H:mm")).isValid();
            },
            QStringLiteral("a time of day HH:MM from 00:00 to 23:59, or empty")};
}

SettingKind SettingKind::dottedNumbers()
{
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,9}(\\.\\d{1,9})*$"));
    return {[](const QString& v) { return v.trimmed().isEmpty() || dotted.match(v.trimmed()).hasMatch(); },
            QStringLiteral("dotted whole numbers such as 12.1.0, or empty")};
}

SettingKind SettingKind::taps()
{
    return {[](const QString& v) {
                for (const QString& tap : v.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                    const QStringList placeAndTime = tap.trimmed().split(QLatin1Char('@'));
                    const QStringList place = placeAndTime.value(0).split(QLatin1Char(','));
                    bool okX = false, okY = false, okAt = false;
                    place.value(0).toDouble(&okX);
                    place.value(1).toDouble(&okY);
                    const double at = placeAndTime.value(1).toDouble(&okAt);
                    if (placeAndTime.size() != 2 || place.size() != 2 || !okX || !okY || !okAt || at < 0)
                        return false;
                }
                return true;
            },
            QStringLiteral("taps x,y@seconds separated by \";\", or empty")};
}
