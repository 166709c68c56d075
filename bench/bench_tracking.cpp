// The cost of queueing one tag with the queue file near its size limit, against writing
// the same bytes to a file: atomically and durably (the same write path) and plainly.
// The queue file is rewritten whole on every tag by design, so a tag should cost little
// more than the write of the file (target: within 1.5x).
//
// Then the time a burst holds the main thread on a queue at the largest size limit: the
// re-read before it and the removal of the sent tags with the file's rewrite, which runs
// off the main thread (target: under one frame, 41 ms), against the rewrite done in place.
//
//   bench_tracking [folder]   the queue lives in a temporary folder inside `folder`
//                             (default: the system's temporary folder); pass a memory-backed
//                             folder such as /dev/shm to see the cost without the disk.

#include "platform/Settings.h"
#include "platform/Storage.h"
#include "tablet/android/AppContext.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"
#include "tracking/TrackingQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {
constexpr int TAGS_PER_ROUND = 40;
constexpr int ROUNDS = 5;

QJsonObject benchEvent(int i)
{
    return {{QStringLiteral("category"), QStringLiteral("bundles_channels")},
            {QStringLiteral("action"), QStringLiteral("record_multiple_shows")},
            {QStringLiteral("label"), QStringLiteral("add_show_recording %1").arg(i)},
            {QStringLiteral("value"), QJsonValue::Null},
            {QStringLiteral("time"), 1766000000 + i}};
}

/// A queue file of about `bytes` bytes.
QByteArray queueOfSize(qint64 bytes)
{
    QJsonArray events;
    const qsizetype perTag = QJsonDocument(benchEvent(0)).toJson(QJsonDocument::Compact).size() + 1;
    for (qint64 i = 0; i * perTag < bytes; ++i)
        events.append(benchEvent(static_cast<int>(i)));
    return QJsonDocument(QJsonObject{{QStringLiteral("events"), events},
                                     {QStringLiteral("pageViews"), QJsonArray()},
                                     {QStringLiteral("vars"), QJsonArray()}})
        .toJson(QJsonDocument::Compact);
}

void startTracking(qint64 limit)
{
    const QJsonObject config{
        {QStringLiteral("track_mode"), QStringLiteral("LIVE")},
        {QStringLiteral("account_LIVE"), QStringLiteral("1")},
        {QStringLiteral("account_DEV"), QStringLiteral("1")},
        {QStringLiteral("page_names"), QJsonObject()},
        {QStringLiteral("event_categories"), QJsonObject()},
        {QStringLiteral("event_actions"), QJsonObject()},
        {QStringLiteral("event_labels"), QJsonObject()},
        {QStringLiteral("run_test"), false},
        {QStringLiteral("seconds_btw_send"), 3600},
        {QStringLiteral("max_file_size_allowed"), limit},
        {QStringLiteral("max_tags_per_burst"), 20},
    };
    TrackModel::getInstance()->setConfigObj(config);
    TrackingManager::init(nullptr, QStringLiteral("1"), false);
}

/// Median seconds per call of `fn` over the rounds; `fn` runs TAGS_PER_ROUND times a round.
double medianPerCall(const std::function<void(int)>& fn, const std::function<void()>& beforeRound)
{
    std::vector<double> perCall;
    for (int r = 0; r < ROUNDS; ++r) {
        beforeRound();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < TAGS_PER_ROUND; ++i)
            fn(r * TAGS_PER_ROUND + i);
        perCall.push_back(timer.nsecsElapsed() / 1e9 / TAGS_PER_ROUND);
    }
    std::sort(perCall.begin(), perCall.end());
    return perCall[perCall.size() / 2];
}

/// Milliseconds the main thread is held by a burst of 500 events on a full queue.
double burstHold(const QString& path, const QByteArray& initial, bool inBackground)
{
    Storage::writeFile(path, initial);
    TrackingQueue queue(path);
    queue.load();
    QObject context;
    bool written = false;
    QList<qsizetype> oldest(500);
    std::iota(oldest.begin(), oldest.end(), 0);
    QElapsedTimer timer;
    timer.start();
    queue.reload();
    (void)queue.first(TrackingQueue::Kind::Event, 500);
    if (inBackground)
        queue.removeInBackground(oldest, {}, &context, [&written](const QString&) { written = true; });
    else
        written = queue.removeFirst(500, 0);
    const double held = timer.nsecsElapsed() / 1e6;
    while (!written)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return held;
}

void plainWrite(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir dir(args.size() > 1 ? QDir(args[1]).filePath(QStringLiteral("bench-XXXXXX")) : QString());
    if (!dir.isValid())
        qFatal("cannot make a temporary folder");
    Settings::instance().set(QStringLiteral("data-dir"), dir.path());
    // Tracking's state goes with the context, before the clock its timer runs on.
    AppContext context;
    QTextStream out(stdout);
    out << "folder: " << dir.path() << "\n";
    out << "queue size | trackEvent per tag | bytes written per tag | atomic write (floor) | ratio"
           " | plain write | ratio\n";

    for (const qint64 size : {qint64(64) * 1024, qint64(1024) * 1024}) {
        const QByteArray initial = queueOfSize(size);
        const QString queuePath = TrackingManager::queuePath();
        qint64 written = 0;
        int tags = 0;
        const auto refill = [&] {
            Storage::writeFile(queuePath, initial);
            startTracking(2 * size);
        };
        const double track = medianPerCall(
            [&](int i) {
                TrackingManager::trackEvent(QStringLiteral("bundles_channels"),
                                            QStringLiteral("record_multiple_shows"),
                                            QStringLiteral("add_show_recording %1").arg(i));
                written += Storage::size(queuePath);
                ++tags;
            },
            refill);

        const QByteArray same = Storage::readFile(queuePath);
        const QString floorPath = QDir(dir.path()).filePath(QStringLiteral("floor.json"));
        const double atomic = medianPerCall([&](int) { Storage::writeFile(floorPath, same); }, [] {});
        const double plain = medianPerCall([&](int) { plainWrite(floorPath, same); }, [] {});

        out << QStringLiteral("%1 KB | %2 us | %3 | %4 us | %5x | %6 us | %7x\n")
                   .arg(size / 1024)
                   .arg(track * 1e6, 0, 'f', 1)
                   .arg(written / tags)
                   .arg(atomic * 1e6, 0, 'f', 1)
                   .arg(track / atomic, 0, 'f', 2)
                   .arg(plain * 1e6, 0, 'f', 1)
                   .arg(track / plain, 0, 'f', 2);
        out.flush();
    }

    const QByteArray full = queueOfSize(TrackModel::FILE_SIZE.maximum);
    const QString burstPath = QDir(dir.path()).filePath(QStringLiteral("burst.json"));
    out << "\nburst on a " << full.size() / 1024 << " KB queue | main thread held, rewrite in place"
        << " | rewrite off the main thread\n";
    for (int round = 0; round < 3; ++round)
        out << QStringLiteral("round %1 | %2 ms | %3 ms\n")
                   .arg(round + 1)
                   .arg(burstHold(burstPath, full, false), 0, 'f', 1)
                   .arg(burstHold(burstPath, full, true), 0, 'f', 1);
    return 0;
}
