#include "tracking/TrackingQueue.h"

#include "tracking/TrackingQueueScanner.h"

#include "platform/Storage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPromise>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {
const QString EVENTS = QStringLiteral("events");
const QString PAGE_VIEWS = QStringLiteral("pageViews");
const QString VARS = QStringLiteral("vars");
const QByteArray EMPTY_ARRAY = QByteArrayLiteral("[]");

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

void TrackingQueue::Tags::append(const QByteArray& item)
{
    if (!items.isEmpty())
        joined += ',';
    joined += item;
    items.append(item);
}

void TrackingQueue::Tags::removeFirst(int n)
{
    const qsizetype count = std::min<qsizetype>(n, items.size());
    if (count == items.size()) {
        *this = Tags();
        return;
    }
    // The joined text loses its front, each tag with the comma after it, without being
    // joined again from every tag left.
    qsizetype cut = count;
    for (qsizetype i = 0; i < count; ++i)
        cut += items[i].size();
    joined.remove(0, cut);
    items.remove(0, count);
}

void TrackingQueue::Tags::remove(const QList<qsizetype>& positions)
{
    // The usual case, the oldest tags, only cuts the front off the joined text.
    qsizetype front = 0;
    while (front < positions.size() && positions[front] == front)
        ++front;
    if (front == positions.size()) {
        removeFirst(int(front));
        return;
    }
    QList<QByteArray> kept;
    kept.reserve(items.size() - positions.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (next < positions.size() && positions[next] == i)
            ++next;
        else
            kept.append(std::move(items[i]));
    }
    assign(std::move(kept));
}

void TrackingQueue::Tags::assign(QList<QByteArray> all)
{
    items = std::move(all);
    joined = items.join(',');
}

TrackingQueue::TrackingQueue(QString path)
    : _path(std::move(path)), _self(std::make_shared<TrackingQueue*>(this)), _vars(EMPTY_ARRAY)
{
    _writer.setMaxThreadCount(1);
}

TrackingQueue::~TrackingQueue()
{
    waitForWrite();
}

TrackingQueue::FileStamp TrackingQueue::stampOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

TrackingQueue::LoadOutcome TrackingQueue::load(QString* why)
{
    const bool existed = QFileInfo(_path).exists() || QFileInfo(_path).isSymLink();
    if (existed && reload(why))
        return LoadOutcome::Loaded;
    clear();
    if (existed) {
        // What can still be read of it is read before it goes aside.
        const QByteArray damaged = Storage::readFile(_path, nullptr, Storage::QUEUE_LIMIT);
        if (!damaged.isNull())
            recover(damaged);
        QString asideError;
        const QString aside = putAside(&asideError);
        fail(why, (why ? *why : QString()) +
                      (aside.isEmpty() ? QStringLiteral("; it could not be kept aside: ") + asideError
                                       : QStringLiteral("; kept aside as ") + aside) +
                      QStringLiteral("; %1 events and %2 page views recovered")
                          .arg(_events.items.size())
                          .arg(_pageViews.items.size()));
    }
    QString saveError;
    if (!save(&saveError))
        fail(why, why && !why->isEmpty() ? *why + QStringLiteral("; ") + saveError : saveError);
    return existed ? LoadOutcome::Replaced : LoadOutcome::Created;
}

bool TrackingQueue::reload(QString* why)
{
    waitForWrite();
    if (_written.size >= 0 && stampOf(_path) == _written)
        return true;
    QString error;
    const QByteArray data = Storage::readFile(_path, &error, Storage::QUEUE_LIMIT);
    if (data.isNull()) {
        fail(why, error);
        return false;
    }
    if (!parse(data, why))
        return false;
    _size = data.size();
    _written = stampOf(_path);
    // What was left out or amended must not be read from the file again.
    if (_amended) {
        _amended = false;
        if (QString error; !save(&error))
            _notes << error;
    }
    return true;
}

bool TrackingQueue::parse(const QByteArray& data, QString* why)
{
    TrackingQueueScanner::Queue queue;
    QString fault;
    switch (TrackingQueueScanner::read(data, queue, &fault)) {
    case TrackingQueueScanner::Fault::NotJson:
        fail(why, QStringLiteral("%1 is not JSON (%2)").arg(_path, fault));
        return false;
    case TrackingQueueScanner::Fault::NotAQueue:
        fail(why, QStringLiteral("%1 lacks the arrays \"events\" and \"pageViews\"").arg(_path));
        return false;
    case TrackingQueueScanner::Fault::None:
        break;
    }
    for (const QString& name : queue.repeated)
        _notes << QStringLiteral("%1 names \"%2\" more than once; the entries of every \"events\" and "
                                 "\"pageViews\" array are kept, of any other name the last")
                      .arg(_path, name);
    _amended = admit(std::move(queue.events), std::move(queue.pageViews)) || !queue.repeated.isEmpty();
    _vars = std::move(queue.vars);
    return true;
}

bool TrackingQueue::admitOne(Kind kind, QByteArray& entry, bool& amended, QString* why) const
{
    const QJsonDocument document = QJsonDocument::fromJson(entry);
    if (!document.isObject()) {
        *why = QStringLiteral("it is no object");
        return false;
    }
    if (!_check)
        return true;
    QJsonObject tag = document.object();
    const QJsonObject before = tag;
    *why = _check(kind, tag);
    if (!why->isEmpty())
        return false;
    if (tag != before) {
        entry = compact(tag);
        amended = true;
    }
    return true;
}

bool TrackingQueue::admit(QList<QByteArray> events, QList<QByteArray> pageViews)
{
    QList<QByteArray> refused[2];
    QString firstWhy;
    bool amended = false;
    const auto take = [&](Kind kind, QList<QByteArray>& entries) {
        QList<QByteArray> kept;
        kept.reserve(entries.size());
        for (QByteArray& entry : entries) {
            QString why;
            if (admitOne(kind, entry, amended, &why)) {
                kept.append(std::move(entry));
                continue;
            }
            if (firstWhy.isEmpty())
                firstWhy = QStringLiteral("%1: %2").arg(QString::fromUtf8(entry.left(200)), why);
            refused[kind == Kind::Event ? 0 : 1].append(std::move(entry));
        }
        return kept;
    };
    _events.assign(take(Kind::Event, events));
    _pageViews.assign(take(Kind::PageView, pageViews));
    if (refused[0].isEmpty() && refused[1].isEmpty())
        return amended;
    const QString aside = asideName(Aside::Rejected);
    QString error;
    const bool kept =
        Storage::writeFile(aside, serialize(refused[0].join(','), refused[1].join(','), EMPTY_ARRAY), &error);
    if (kept)
        keepFew(Aside::Rejected);
    _notes << QStringLiteral("%1 events and %2 page views that can never be sent %3; the first, %4")
                  .arg(refused[0].size())
                  .arg(refused[1].size())
                  .arg(kept ? QStringLiteral("kept aside as ") + aside
                            : QStringLiteral("left out, and they could not be kept aside: ") + error,
                       firstWhy);
    return true;
}

namespace {
/// The end of the JSON object that opens at `from`, or -1 when the text ends first.
qsizetype objectEnd(const QByteArray& data, qsizetype from)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = from; i < data.size(); ++i) {
        const char c = data[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

/// The complete objects of the array that follows `"key":` in a damaged text, in order;
/// the first piece that is not a whole object ends it.
QList<QByteArray> recoverArray(const QByteArray& data, const QString& key)
{
    QList<QByteArray> items;
    const QRegularExpression start(QStringLiteral("\"%1\"\\s*:\\s*\\[").arg(key));
    const QRegularExpressionMatch match = start.match(QString::fromLatin1(data));
    if (!match.hasMatch())
        return items;
    qsizetype i = match.capturedEnd();
    while (i < data.size()) {
        const char c = data[i];
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == ',') {
            ++i;
            continue;
        }
        if (c != '{')
            break;
        const qsizetype end = objectEnd(data, i);
        if (end < 0)
            break;
        const QJsonDocument tag = QJsonDocument::fromJson(data.mid(i, end - i + 1));
        if (!tag.isObject())
            break;
        items.append(compact(tag.object()));
        i = end + 1;
    }
    return items;
}
} // namespace

void TrackingQueue::recover(const QByteArray& data)
{
    admit(recoverArray(data, EVENTS), recoverArray(data, PAGE_VIEWS));
}

namespace {
QString asideSuffix(TrackingQueue::Aside kind)
{
    switch (kind) {
    case TrackingQueue::Aside::Damaged:
        return QStringLiteral(".damaged-");
    case TrackingQueue::Aside::Trimmed:
        return QStringLiteral(".trimmed-");
    case TrackingQueue::Aside::Rejected:
        break;
    }
    return QStringLiteral(".rejected-");
}

/// The time a tag was tracked; a tag of an earlier version without one counts as oldest.
double tagTime(const QByteArray& item)
{
    return QJsonDocument::fromJson(item).object().value(QStringLiteral("time")).toDouble(0);
}
} // namespace

QStringList TrackingQueue::keptAside(Aside kind) const
{
    const QFileInfo queue(_path);
    QStringList names = queue.dir().entryList({queue.fileName() + asideSuffix(kind) + QLatin1Char('*')},
                                              QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (QString& name : names)
        name = queue.dir().filePath(name);
    return names;
}

QString TrackingQueue::asideName(Aside kind) const
{
    // The time stamp sorts by name; a counter keeps two in the same millisecond apart.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString base = _path + asideSuffix(kind) + stamp;
    QString aside = base;
    for (int n = 1; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
        aside = base + QStringLiteral("-%1").arg(n);
    return aside;
}

void TrackingQueue::keepFew(Aside kind) const
{
    QStringList kept = keptAside(kind);
    while (kept.size() > MAX_KEPT_ASIDE)
        QFile::remove(kept.takeFirst());
}

QString TrackingQueue::putAside(QString* why)
{
    const QString aside = asideName(Aside::Damaged);
    // A rename moves what is there, whatever it is, without reading it.
    if (std::rename(QFile::encodeName(_path).constData(), QFile::encodeName(aside).constData()) != 0) {
        fail(why, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    keepFew(Aside::Damaged);
    return aside;
}

int TrackingQueue::trimTo(qint64 limit, QString* why)
{
    qint64 size = serialize().size();
    if (size <= limit)
        return 0;
    // Walks both kinds from their fronts, the older tag first, until what is left fits.
    qsizetype events = 0;
    qsizetype pageViews = 0;
    const auto separator = [](qsizetype left) { return left > 1 ? 1 : 0; };
    while (size > limit && (events < _events.items.size() || pageViews < _pageViews.items.size())) {
        const bool eventFirst = pageViews == _pageViews.items.size() ||
                                (events < _events.items.size() &&
                                 tagTime(_events.items[events]) <= tagTime(_pageViews.items[pageViews]));
        if (eventFirst) {
            size -= _events.items[events].size() + separator(_events.items.size() - events);
            ++events;
        } else {
            size -= _pageViews.items[pageViews].size() + separator(_pageViews.items.size() - pageViews);
            ++pageViews;
        }
    }
    const QString aside = asideName(Aside::Trimmed);
    QString error;
    if (!Storage::writeFile(aside,
                            serialize(_events.items.mid(0, events).join(','),
                                      _pageViews.items.mid(0, pageViews).join(','), EMPTY_ARRAY),
                            &error)) {
        // Nothing is dropped that is not kept somewhere.
        fail(why,
             QStringLiteral("the oldest tags could not be kept aside, the queue stays as it is: ") + error);
        return 0;
    }
    keepFew(Aside::Trimmed);
    _events.removeFirst(int(events));
    _pageViews.removeFirst(int(pageViews));
    fail(why, QStringLiteral("the oldest %1 events and %2 page views kept aside as %3")
                  .arg(events)
                  .arg(pageViews)
                  .arg(aside));
    if (!save(&error))
        fail(why, (why ? *why + QStringLiteral("; ") : QString()) + error);
    return int(events + pageViews);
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

QJsonObject TrackingQueue::at(Kind kind, qsizetype position) const
{
    return QJsonDocument::fromJson(items(kind).at(position)).object();
}

QByteArray TrackingQueue::serialize() const
{
    return serialize(_events.joined, _pageViews.joined, _vars);
}

QByteArray TrackingQueue::serialize(const QByteArray& events, const QByteArray& pageViews,
                                    const QByteArray& vars)
{
    static const QByteArray open = QByteArrayLiteral("{\"events\":[");
    static const QByteArray middle = QByteArrayLiteral("],\"pageViews\":[");
    static const QByteArray end = QByteArrayLiteral("],\"vars\":");
    QByteArray out;
    out.reserve(open.size() + events.size() + middle.size() + pageViews.size() + end.size() + vars.size() +
                1);
    out += open;
    out += events;
    out += middle;
    out += pageViews;
    out += end;
    out += vars;
    out += '}';
    return out;
}

bool TrackingQueue::save(QString* error)
{
    takeWriteOutcome();
    const Written waited = std::exchange(_dirty, false) ? std::exchange(_dirtyDone, {}) : Written();
    const QByteArray data = serialize();
    QString failure;
    const bool written = Storage::writeFile(_path, data, &failure);
    if (written) {
        _size = data.size();
        _written = stampOf(_path);
    } else {
        _written = {};
    }
    if (error)
        *error = failure;
    // Changes that waited for a write in the background are written with this one.
    if (waited)
        waited(failure);
    return written;
}

void TrackingQueue::removeInBackground(const QList<qsizetype>& events, const QList<qsizetype>& pageViews,
                                       QObject* context, Written done)
{
    takeWriteOutcome();
    _events.remove(events);
    _pageViews.remove(pageViews);
    writeInBackground(context, std::move(done));
}

void TrackingQueue::appendInBackground(Kind kind, const QJsonObject& tag, QObject* context, Written done)
{
    (kind == Kind::Event ? _events : _pageViews).append(compact(tag));
    if (_writePending) {
        // Written when the write under way ends: a tap never waits for the disk.
        _dirty = true;
        _dirtyContext = context;
        _dirtyDone = joined(std::exchange(_dirtyDone, {}), std::move(done));
        return;
    }
    writeInBackground(context, std::move(done));
}

TrackingQueue::Written TrackingQueue::joined(Written first, Written then)
{
    if (!first)
        return then;
    if (!then)
        return first;
    return [first = std::move(first), then = std::move(then)](const QString& error) {
        first(error);
        then(error);
    };
}

void TrackingQueue::writeInBackground(QObject* context, Written done)
{
    takeWriteOutcome();
    // The changes that waited for this write report with it.
    if (std::exchange(_dirty, false))
        done = joined(std::exchange(_dirtyDone, {}), std::move(done));
    auto promise = std::make_shared<QPromise<WriteResult>>();
    // Started here, so that waiting for the result waits even before the worker has begun.
    promise->start();
    _writing = promise->future();
    _writePending = true;
    _writer.start([promise, path = _path, data = serialize()] {
        WriteResult result;
        if (Storage::writeFile(path, data, &result.error)) {
            result.size = data.size();
            result.stamp = stampOf(path);
        }
        promise->addResult(result);
        promise->finish();
    });
    const quint64 generation = ++_writeGeneration;
    // The watcher lives on the main thread and goes with its context, so the outcome
    // reaches nothing that is gone.
    auto* watcher = new QFutureWatcher<WriteResult>(context);
    QObject::connect(
        watcher, &QFutureWatcherBase::finished, watcher,
        [watcher, self = std::weak_ptr<TrackingQueue*>(_self), generation, done = std::move(done)] {
            watcher->deleteLater();
            const std::shared_ptr<TrackingQueue*> queue = self.lock();
            if (!queue)
                return;
            TrackingQueue& q = **queue;
            const QString error = watcher->result().error;
            // A later change may have waited for this write and taken its outcome in already.
            if (q._writeGeneration == generation) {
                q.takeWriteOutcome();
                if (q._dirty && q._dirtyContext)
                    q.writeInBackground(q._dirtyContext, {});
            }
            if (done)
                done(error);
        });
    watcher->setFuture(_writing);
}

void TrackingQueue::waitForWrite()
{
    takeWriteOutcome();
    if (_dirty)
        save();
}

void TrackingQueue::takeWriteOutcome()
{
    if (!_writePending)
        return;
    const WriteResult result = _writing.result();
    // The result wakes this thread before the writer has posted its outcome to the main
    // thread; once the writer is idle the outcome is queued, so it is never delivered later
    // than the next turn of the event loop.
    _writer.waitForDone();
    _writePending = false;
    _writing = {};
    if (result.error.isEmpty()) {
        _size = result.size;
        _written = result.stamp;
    } else {
        _written = {};
    }
}
