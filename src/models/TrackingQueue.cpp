#include "models/TrackingQueue.h"

#include "platform/Storage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
const QString EVENTS = QStringLiteral("events");
const QString PAGE_VIEWS = QStringLiteral("pageViews");
const QString VARS = QStringLiteral("vars");
const QByteArray EMPTY_ARRAY = QByteArrayLiteral("[]");

// Callers may pass a null pointer when they do not want the reason.
void fail(QString* why, const QString& message)
{
    if (why)
        *why = message;
}

QByteArray compact(const QJsonObject& tag)
{
    return QJsonDocument(tag).toJson(QJsonDocument::Compact);
}
} // namespace

// Keeps the invariant that `joined` equals `items` joined with commas. The comma goes in before
// the item is added to the list, so the first tag gets none: "{}" and "{}" become "{},{}".
void TrackingQueue::Tags::append(const QByteArray& item)
{
    if (!items.isEmpty())
        joined += ',';
    joined += item;
    items.append(item);
}

void TrackingQueue::Tags::removeFirst(int n)
{
    // The count is capped at the list's length, so asking for 10 of 3 tags empties the list.
    items.remove(0, std::min<qsizetype>(n, items.size()));
    joined = items.join(',');
}

void TrackingQueue::Tags::assign(QList<QByteArray> all)
{
    items = std::move(all);
    joined = items.join(',');
}

TrackingQueue::TrackingQueue(QString path) : _path(std::move(path)), _vars(EMPTY_ARRAY) {}

TrackingQueue::LoadOutcome TrackingQueue::load(QString* why)
{
    const bool existed = Storage::exists(_path);
    if (existed && reload(why))
        return LoadOutcome::Loaded;
    clear();
    QString saveError;
    // When both the read and the new save fail, the two messages are joined. The outcome is still
    // Replaced or Created, so a failed save shows only in `why`.
    if (!save(&saveError))
        fail(why, why && !why->isEmpty() ? *why + QStringLiteral("; ") + saveError : saveError);
    return existed ? LoadOutcome::Replaced : LoadOutcome::Created;
}

bool TrackingQueue::reload(QString* why)
{
    QString error;
    const QByteArray data = Storage::readFile(_path, &error, Storage::QUEUE_LIMIT);
    if (data.isNull()) {
        fail(why, error);
        return false;
    }
    if (!parse(data, why))
        return false;
    _size = data.size();
    return true;
}

bool TrackingQueue::parse(const QByteArray& data, QString* why)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        fail(why, QStringLiteral("%1 is not JSON (%2 at byte %3)")
                      .arg(_path, error.errorString())
                      .arg(error.offset));
        return false;
    }
    const QJsonObject root = document.object();
    const QJsonValue vars = root.value(VARS);
    // All checks come before the first assignment below, which is why a failed reload leaves the
    // queue untouched. "vars" may be missing, but if present it must be an array.
    if (!document.isObject() || !root.value(EVENTS).isArray() || !root.value(PAGE_VIEWS).isArray() ||
        !(vars.isArray() || vars.isUndefined())) {
        fail(why, QStringLiteral("%1 lacks the arrays \"events\" and \"pageViews\"").arg(_path));
        return false;
    }
    auto read = [&](const QString& key) {
        QList<QByteArray> items;
        // Entries that are not objects are dropped, so the loaded queue can hold fewer tags than
        // the file.
        for (const QJsonValue& tag : root.value(key).toArray())
            if (tag.isObject())
                items.append(compact(tag.toObject()));
        return items;
    };
    _events.assign(read(EVENTS));
    _pageViews.assign(read(PAGE_VIEWS));
    // Existing vars are carried over and written back on the next save; missing ones become "[]".
    _vars = QJsonDocument(vars.toArray()).toJson(QJsonDocument::Compact);
    return true;
}

void TrackingQueue::clear()
{
    _events = Tags();
    _pageViews = Tags();
    _vars = EMPTY_ARRAY;
    _size = 0;
}

bool TrackingQueue::append(Kind kind, const QJsonObject& tag, QString* error)
{
    (kind == Kind::Event ? _events : _pageViews).append(compact(tag));
    return save(error);
}

bool TrackingQueue::removeFirst(int events, int pageViews, QString* error)
{
    // Memory changes before the write, so after a false return the file still holds the removed
    // tags until a later save succeeds.
    _events.removeFirst(events);
    _pageViews.removeFirst(pageViews);
    return save(error);
}

QList<QJsonObject> TrackingQueue::first(Kind kind, int n) const
{
    QList<QJsonObject> tags;
    for (const QByteArray& item : items(kind).mid(0, n))
        tags.append(QJsonDocument::fromJson(item).object());
    return tags;
}

QByteArray TrackingQueue::serialize() const
{
    static const QByteArray open = QByteArrayLiteral("{\"events\":[");
    static const QByteArray middle = QByteArrayLiteral("],\"pageViews\":[");
    static const QByteArray end = QByteArrayLiteral("],\"vars\":");
    QByteArray out;
    // Reserves the exact length, the final 1 being the closing brace. An empty queue takes 11 + 15
    // + 9 + 2 + 1 = 38 bytes.
    out.reserve(open.size() + _events.joined.size() + middle.size() + _pageViews.joined.size() + end.size() +
                _vars.size() + 1);
    out += open;
    out += _events.joined;
    out += middle;
    out += _pageViews.joined;
    out += end;
    out += _vars;
    out += '}';
    return out;
}

bool TrackingQueue::save(QString* error)
{
    const QByteArray data = serialize();
    if (!Storage::writeFile(_path, data, error))
        return false;
    _size = data.size();
    return true;
}
