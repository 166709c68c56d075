#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// Decodes pictures on a worker thread of its own and hands them to the main thread ready
/// to draw (Bitmap::drawable()), so that a screen being built never waits for a file to be
/// read, inflated or converted: the main thread only takes the finished picture.
///
/// Every public call is made from the main thread. Results come on the event loop, never
/// inside the call that asked: a requester's `done` runs exactly once, unless its owner
/// has been destroyed by then, in which case it does not run at all (and a picture nobody
/// waits for any more is dropped). A source asked for while it is being decoded is decoded
/// once for everyone waiting; decoded pictures are kept in a cache of bounded size (keyed by
/// the file and its size and modification time, so a replaced file is read afresh).
///
/// Pictures are handed over at the end of each step of the application clock (and on the
/// event loop, whichever comes first). The step waits a little (stepWait()) for those asked
/// for before its end that are still being decoded, and for those their arrival asks for:
/// a screen built in a step (or in the input just before it) is drawn with its pictures, as
/// when they were decoded on the main thread, while the decoding itself ran beside the
/// building of the screen.
///
/// The worker runs at a lower scheduling priority than the main thread: on a device with
/// few cores it decodes in the gaps between frames rather than in their place.
class PictureDecoder : public QObject {
    Q_OBJECT
public:
    /// The decoded picture, or a null one with a message naming the source and the reason.
    using Done = std::function<void(const QImage& picture, const QString& error)>;

    /// Bytes of decoded pictures the cache keeps when nothing else holds them.
    static constexpr qsizetype CACHE_BYTES = 32 * 1024 * 1024;
    /// How long a step of the clock waits at most for the pictures asked for. Most pictures
    /// take a few milliseconds, so the step rarely waits at all; the bound is well above any
    /// picture of the content, because a picture handed over a frame after its screen was
    /// built is not always repainted by a real window when it lies inside a masked
    /// component. A slower picture makes its frame late, as decoding on the main thread
    /// did, rather than leave a screen without it.
    static constexpr double STEP_WAIT = 0.250;

    static PictureDecoder& instance();
    ~PictureDecoder() override;

    void request(const QString& source, const QObject* owner, Done done);
    /// Like request(), but no step waits for this picture (unless stepWait() is negative):
    /// for a picture that nothing on screen shows yet, such as one a screen is built from once
    /// it is there. A request() for the same source makes the steps wait for it after all.
    void requestUnhurried(const QString& source, const QObject* owner, Done done);
    /// Calls `ready` once every one of `sources` is decoded into the cache (or has failed to
    /// decode), without a step waiting for them: at once, inside this call, when they all are
    /// in the cache already; else on the event loop or at the end of a step. Not at all when
    /// `owner` is destroyed before. A screen built in `ready` gets its pictures from the cache
    /// in the step it is built in, so its frame neither waits for decoding nor shows the
    /// screen without them.
    void whenDecoded(const QStringList& sources, const QObject* owner, std::function<void()> ready);
    /// Decodes `source` into the cache with nobody waiting (ahead of a screen that shows it).
    void prefetch(const QString& source);
    /// The source is decoded and in the cache.
    bool isCached(const QString& source) const;

    /// Sets how long a step waits at most; negative: until every picture asked for is
    /// there (tests and the content team's renderings, which step the clock by hand and
    /// must show the same at every run).
    void setStepWait(double seconds) { _stepWait = seconds; }
    double stepWait() const { return _stepWait; }

    /// Tests: blocks until the worker has decoded everything asked so far (its results are
    /// then waiting for the event loop or the next step); the application clock does not move.
    void waitForWorker();
    /// Tests: pictures the worker has decoded (or failed to) since the start.
    quint64 decodeCount() const;
    /// Tests: forgets the cache.
    void clearCache();

private:
    PictureDecoder();

    struct Waiter {
        QPointer<const QObject> owner;
        Done done;
    };
    struct Pending {
        std::vector<Waiter> waiters;
        bool prefetched = false;
        /// Queued where steps wait for it (someone asked with request()).
        bool wanted = false;
    };
    struct Result {
        QString key;
        QImage picture;
        QString error;
    };
    struct Job {
        QString key;
        QString source;
    };

    static QString keyOf(const QString& source);
    void ask(const QString& source, const QObject* owner, Done done, bool stepsWait);
    void enqueue(const QString& key, const QString& source, bool wanted);
    void promote(const QString& key);
    void handOver();
    void deliver();
    void run();

    QHash<QString, Pending> _pending;
    /// Answers from the cache, waiting for the next hand-over.
    std::vector<std::pair<Waiter, QImage>> _fromCache;
    QCache<QString, QImage> _cache;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    /// Pictures someone waits for go first; prefetched ones when there are none.
    std::deque<Job> _wanted;
    std::deque<Job> _ahead;
    std::deque<Result> _results;
    QString _current;
    bool _busy = false;
    bool _busyWanted = false;
    double _stepWait = STEP_WAIT;
    bool _stop = false;
    quint64 _decoded = 0;
    std::thread _thread;
};
