#include "platform/media/PictureDecoder.h"

#include "platform/Clock.h"

#include "platform/media/Bitmap.h"
#include "platform/media/MediaSource.h"
#include "platform/media/PictureLoader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <sys/resource.h>
#include <unistd.h>

namespace {
/// How much nicer than the main thread the worker runs (see the class comment).
constexpr int WORKER_NICENESS = 5;

qsizetype costOf(const QImage& picture)
{
    return std::max<qsizetype>(1, picture.sizeInBytes() / 1024);
}
} // namespace

PictureDecoder& PictureDecoder::instance()
{
    static PictureDecoder decoder;
    return decoder;
}

PictureDecoder::PictureDecoder() : _cache(CACHE_BYTES / 1024)
{
    _thread = std::thread([this] { run(); });
    Clock::instance().stepEnding.add([this] { handOver(); }, this);
}

PictureDecoder::~PictureDecoder()
{
    {
        const std::lock_guard lock(_mutex);
        _stop = true;
        _wanted.clear();
        _ahead.clear();
    }
    _wake.notify_all();
    _thread.join();
}

QString PictureDecoder::keyOf(const QString& source)
{
    // The same file named two ways is one picture; a replaced file is another.
    const QString path = MediaSource::localPath(source);
    if (path.isEmpty() || MediaSource::isResource(path))
        return path.isEmpty() ? QStringLiteral("?") + source : path;
    const QFileInfo info(path);
    return QStringLiteral("%1|%2|%3")
        .arg(info.absoluteFilePath())
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch());
}

void PictureDecoder::request(const QString& source, const QObject* owner, Done done)
{
    ask(source, owner, std::move(done), true);
}

void PictureDecoder::requestUnhurried(const QString& source, const QObject* owner, Done done)
{
    ask(source, owner, std::move(done), _stepWait < 0);
}

void PictureDecoder::ask(const QString& source, const QObject* owner, Done done, bool stepsWait)
{
    Q_ASSERT(owner);
    const QString key = keyOf(source);
    if (const QImage* cached = _cache.object(key)) {
        _fromCache.emplace_back(Waiter{owner, std::move(done)}, *cached);
        if (_fromCache.size() == 1)
            QMetaObject::invokeMethod(
                this, [this] { deliver(); }, Qt::QueuedConnection);
        return;
    }
    const bool decoding = _pending.contains(key);
    Pending& pending = _pending[key];
    pending.waiters.push_back({owner, std::move(done)});
    const bool promoted = stepsWait && !pending.wanted;
    pending.wanted = pending.wanted || stepsWait;
    if (!decoding)
        enqueue(key, source, stepsWait);
    else if (promoted)
        promote(key);
}

void PictureDecoder::whenDecoded(const QStringList& sources, const QObject* owner,
                                 std::function<void()> ready)
{
    Q_ASSERT(owner);
    QStringList missing;
    for (const QString& source : sources)
        if (!isCached(source))
            missing.append(source);
    if (missing.isEmpty()) {
        ready();
        return;
    }
    auto left = std::make_shared<qsizetype>(missing.size());
    auto once = std::make_shared<std::function<void()>>(std::move(ready));
    for (const QString& source : missing)
        requestUnhurried(source, owner, [left, once](const QImage&, const QString&) {
            if (--*left == 0)
                (*once)();
        });
}

void PictureDecoder::prefetch(const QString& source)
{
    const QString key = keyOf(source);
    if (_cache.contains(key))
        return;
    const bool decoding = _pending.contains(key);
    _pending[key].prefetched = true;
    if (!decoding)
        enqueue(key, source, false);
}

bool PictureDecoder::isCached(const QString& source) const
{
    return _cache.contains(keyOf(source));
}

void PictureDecoder::enqueue(const QString& key, const QString& source, bool wanted)
{
    {
        const std::lock_guard lock(_mutex);
        (wanted ? _wanted : _ahead).push_back({key, source});
    }
    _wake.notify_one();
}

void PictureDecoder::promote(const QString& key)
{
    // A prefetched picture someone now waits for: it goes first, and steps wait for it.
    const std::lock_guard lock(_mutex);
    const auto it = std::find_if(_ahead.begin(), _ahead.end(), [&](const Job& j) { return j.key == key; });
    if (it != _ahead.end()) {
        _wanted.push_back(*it);
        _ahead.erase(it);
    } else if (_busy && _current == key) {
        _busyWanted = true;
    }
}

void PictureDecoder::handOver()
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(std::max(0.0, _stepWait)));
    // A picture whose arrival asks for the next (a grid shown once its top bar is there)
    // brings it in the same step, as far as the wait allows: the chain is drawn at once.
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            const auto done = [this] { return _wanted.empty() && !_busyWanted; };
            if (_stepWait < 0)
                _idle.wait(lock, done);
            else
                _idle.wait_until(lock, deadline, done);
            if (_results.empty() && _fromCache.empty())
                return;
        }
        deliver();
    }
}

void PictureDecoder::run()
{
    setpriority(PRIO_PROCESS, gettid(), WORKER_NICENESS);
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_wanted.empty() || !_ahead.empty(); });
        if (_stop)
            return;
        std::deque<Job>& queue = _wanted.empty() ? _ahead : _wanted;
        const Job job = queue.front();
        _busyWanted = &queue == &_wanted;
        queue.pop_front();
        _busy = true;
        _current = job.key;
        lock.unlock();
        QString error;
        const QImage picture = Bitmap::drawable(PictureLoader::read(job.source, &error));
        lock.lock();
        _busy = false;
        _busyWanted = false;
        _current.clear();
        ++_decoded;
        _results.push_back({job.key, picture, error});
        if (_results.size() == 1)
            QMetaObject::invokeMethod(
                this, [this] { deliver(); }, Qt::QueuedConnection);
        _idle.notify_all();
    }
}

void PictureDecoder::deliver()
{
    std::deque<Result> results;
    {
        const std::lock_guard lock(_mutex);
        results.swap(_results);
    }
    // An answer may ask for more pictures: what it asks waits for the next hand-over.
    const std::vector<std::pair<Waiter, QImage>> fromCache = std::exchange(_fromCache, {});
    for (const auto& [waiter, picture] : fromCache)
        if (!waiter.owner.isNull())
            waiter.done(picture, {});
    for (Result& result : results) {
        Pending pending = _pending.take(result.key);
        std::erase_if(pending.waiters, [](const Waiter& w) { return w.owner.isNull(); });
        // Kept for later only when someone still wants it: a picture for components freed
        // meanwhile is dropped.
        if (!result.picture.isNull() && (pending.prefetched || !pending.waiters.empty()))
            _cache.insert(result.key, new QImage(result.picture), costOf(result.picture));
        // An answer may free the owner of another.
        for (const Waiter& waiter : pending.waiters)
            if (!waiter.owner.isNull())
                waiter.done(result.picture, result.error);
    }
}

void PictureDecoder::waitForWorker()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _wanted.empty() && _ahead.empty() && !_busy; });
}

quint64 PictureDecoder::decodeCount() const
{
    const std::lock_guard lock(_mutex);
    return _decoded;
}

void PictureDecoder::clearCache()
{
    _cache.clear();
}
