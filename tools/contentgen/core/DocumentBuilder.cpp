#include "core/DocumentBuilder.h"

#include <QJsonArray>

#include <stdexcept>

// Neither argument is changed. Laying {"a": {"x": null, "z": 3}} over {"a": {"x": 1, "y": 2}}
// gives {"a": {"y": 2, "z": 3}}; an array is replaced whole, not merged.
QJsonObject DocumentBuilder::mergePatch(const QJsonObject& target, const QJsonObject& patch)
{
    QJsonObject out = target;
    for (auto it = patch.constBegin(); it != patch.constEnd(); ++it) {
        if (it.value().isNull())
            out.remove(it.key());
        else if (it.value().isObject() && out.value(it.key()).isObject())
            out.insert(it.key(), mergePatch(out.value(it.key()).toObject(), it.value().toObject()));
        else
            out.insert(it.key(), it.value());
    }
    return out;
}

static bool namesFile(const QString& s)
{
    static const char* const extensions[] = {".png", ".jpg", ".mp4", ".flv"};
    for (const char* ext : extensions)
        if (s.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
            return true;
    return false;
}

QStringList DocumentBuilder::pathValues(const QJsonValue& value)
{
    QStringList out;
    if (value.isString() && namesFile(value.toString()))
        out << value.toString();
    else if (value.isArray())
        for (const QJsonValue& v : value.toArray())
            out << pathValues(v);
    else if (value.isObject())
        for (const QJsonValue& v : value.toObject())
            out << pathValues(v);
    return out;
}

void DocumentBuilder::checkPaths(const QJsonObject& document, const QStringList& archiveMembers,
                                 const QString& where)
{
    QStringList faults;
    for (const QString& path : pathValues(document)) {
        if (path.startsWith(QLatin1Char('/')) || path.contains(QLatin1String("..")) ||
            path.contains(QLatin1Char('\\')))
            faults << QStringLiteral("\"%1\" is not a plain relative path").arg(path);
        else if (!archiveMembers.contains(QLatin1String(CONTENT_FOLDER) + path))
            faults << QStringLiteral("\"%1\" is not in the archive").arg(path);
    }
    if (!faults.isEmpty())
        throw std::runtime_error(
            QStringLiteral("%1:\n  %2").arg(where, faults.join(QLatin1String("\n  "))).toStdString());
}
