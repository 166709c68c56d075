#include "core/MediaList.h"

#include "core/Files.h"

#include <QJsonArray>

#include <stdexcept>

static QString fault(const QString& where, const QString& message)
{
    return QStringLiteral("%1: %2").arg(where, message);
}

// A text "@name" anywhere in an item's params stands for the list's shared value "name",
// so a list describes a channel or a show once and its pictures refer to it.
static QJsonValue resolveShared(const QJsonValue& v, const QJsonObject& shared, const QString& where)
{
    if (v.isString() && v.toString().startsWith(QLatin1Char('@'))) {
        const QString name = v.toString().mid(1);
        if (!shared.contains(name))
            throw std::runtime_error(
                fault(where, QStringLiteral("no shared value \"%1\"").arg(name)).toStdString());
        return resolveShared(shared.value(name), shared, where);
    }
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue& e : v.toArray())
            out.append(resolveShared(e, shared, where));
        return out;
    }
    if (v.isObject()) {
        QJsonObject out;
        const QJsonObject o = v.toObject();
        for (auto it = o.constBegin(); it != o.constEnd(); ++it)
            out.insert(it.key(), resolveShared(it.value(), shared, where));
        return out;
    }
    return v;
}

static MediaItem readItem(const QJsonObject& o, const QJsonObject& shared, const QString& listPath)
{
    MediaItem item;
    item.file = o.value(QLatin1String("file")).toString();
    const QString where = QStringLiteral("%1 [%2]").arg(listPath, item.file);
    if (item.file.isEmpty() || item.file.startsWith(QLatin1Char('/')) ||
        item.file.contains(QLatin1String("..")))
        throw std::runtime_error(
            fault(listPath, QStringLiteral("an item needs a relative \"file\"")).toStdString());
    item.art = o.value(QLatin1String("art")).toString();
    item.svg = o.value(QLatin1String("svg")).toString();
    if (item.art.isEmpty() == item.svg.isEmpty())
        throw std::runtime_error(
            fault(where, QStringLiteral("needs exactly one of \"art\" and \"svg\"")).toStdString());
    const QJsonArray size = o.value(QLatin1String("size")).toArray();
    item.size = QSize(size.at(0).toInt(), size.at(1).toInt());
    if (size.size() != 2 || item.size.isEmpty())
        throw std::runtime_error(
            fault(where, QStringLiteral("needs \"size\": [width, height]")).toStdString());
    item.seconds = o.value(QLatin1String("seconds")).toDouble();
    if (item.isVideo()) {
        if (item.seconds <= 0)
            throw std::runtime_error(fault(where, QStringLiteral("a video needs \"seconds\"")).toStdString());
        if (item.size.width() % 2 || item.size.height() % 2)
            throw std::runtime_error(
                fault(where, QStringLiteral("H.264 in 4:2:0 needs an even width and height")).toStdString());
    } else if (!item.file.endsWith(QLatin1String(".png"))) {
        throw std::runtime_error(
            fault(where, QStringLiteral("only .png and .mp4 files are made")).toStdString());
    }
    for (const QJsonValue& v : o.value(QLatin1String("versions")).toArray())
        item.versions << v.toInt();
    item.params = Params(resolveShared(o.value(QLatin1String("params")), shared, where).toObject(), where);
    return item;
}

MediaList MediaList::load(const QString& path)
{
    MediaList list;
    list._path = path;
    const QJsonObject root = Files::readJson(path);
    const QJsonObject shared = root.value(QLatin1String("shared")).toObject();
    for (const QJsonValue& v : root.value(QLatin1String("items")).toArray())
        list._items << readItem(v.toObject(), shared, path);
    if (list._items.isEmpty())
        throw std::runtime_error(fault(path, QStringLiteral("has no \"items\"")).toStdString());
    return list;
}

// Returns the first item with exactly this file name. The reference points into the list, so the
// list must outlive it.
const MediaItem& MediaList::find(const QString& file) const
{
    for (const MediaItem& item : _items)
        if (item.file == file)
            return item;
    throw std::runtime_error(fault(_path, QStringLiteral("has no item \"%1\"").arg(file)).toStdString());
}
