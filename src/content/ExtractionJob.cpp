#include "content/ExtractionJob.h"

#include "content/ContentVersions.h"

#include <QFile>

ExtractionJob::ExtractionJob(const QString& root, ArchiveExtractor::Check check, qint64 maxUnpacked, Log log,
                             Done done, QObject* parent)
    : QObject(parent), _log(std::move(log)), _done(std::move(done)), _root(root),
      // Lines from the worker reach the log on the main thread, in order, in batches: one
      // wake of the main thread per batch, not per line (an archive may log two per entry).
      _extractor(root, [this](const QString& line) { queueLine(line); })
{
    _extractor.setCheck(std::move(check));
    _extractor.setMaxUnpackedSize(maxUnpacked);
}

ExtractionJob::~ExtractionJob()
{
    _extractor.cancel();
    if (_growing)
        _growing->end();
    if (_worker.joinable())
        _worker.join();
    if (_follower.joinable())
        _follower.join();
}

void ExtractionJob::follow(std::shared_ptr<GrowingFile> archive)
{
    _growing = std::move(archive);
    _follower = std::thread([this, archive = _growing] {
        _extractor.follow(*archive);
        archive->closeReader();
    });
}

void ExtractionJob::queueLine(const QString& line)
{
    const std::lock_guard lock(_linesMutex);
    _lines << line;
    if (_lines.size() == 1)
        QMetaObject::invokeMethod(this, &ExtractionJob::writeLines, Qt::QueuedConnection);
}

void ExtractionJob::writeLines()
{
    QStringList lines;
    {
        const std::lock_guard lock(_linesMutex);
        lines.swap(_lines);
    }
    for (const QString& line : std::as_const(lines))
        _log(line);
}

void ExtractionJob::start(ArchiveFile archive)
{
    _archive = std::move(archive);
    offThread(
        [this](QString* error) {
            if (_follower.joinable())
                _follower.join();
            QFile file;
            if (!_archive.openForReading(file)) {
                *error = QStringLiteral("the downloaded archive cannot be read back");
                return false;
            }
            return _extractor.stage(file, error);
        },
        [this](bool ok, const QString& error) { onStaged(ok, error); });
}

void ExtractionJob::offThread(Phase phase, std::function<void(bool, const QString&)> then)
{
    if (_worker.joinable())
        _worker.join();
    _worker = std::thread([this, phase = std::move(phase), then = std::move(then)] {
        QString error;
        const bool ok = phase(&error);
        // Queued on the job: dropped when the job is destroyed before it arrives. The
        // phase's last lines are queued before it, and written first.
        QMetaObject::invokeMethod(
            this,
            [this, then, ok, error] {
                _worker.join();
                writeLines();
                then(ok, error);
            },
            Qt::QueuedConnection);
    });
}

void ExtractionJob::onStaged(bool ok, const QString& error)
{
    QString refused;
    if (!ok || !_extractor.checkStaged(&refused))
        return report(false, ok ? refused : error);
    offThread([this](QString* why) { return _extractor.layOut(why); },
              [this](bool laidOut, const QString& why) { onLaidOut(laidOut, why); });
}

void ExtractionJob::onLaidOut(bool ok, const QString& error)
{
    if (!ok)
        return report(false, error);
    if (const QString laidOut = _extractor.newVersion(); !laidOut.isEmpty() && _keepAside && _keepAside()) {
        offThread(
            [this, laidOut](QString* why) {
                return ContentVersions(_root, [this](const QString& line) { queueLine(line); })
                    .keepAside(laidOut, why);
            },
            [this](bool kept, const QString& why) { report(kept, why); });
        return;
    }
    if (const QString refused = _beforeSwitch ? _beforeSwitch(_extractor.newVersion()) : QString();
        !refused.isEmpty()) {
        _extractor.discard();
        return report(false, refused);
    }
    offThread([this](QString* why) { return _extractor.switchIn(why); },
              [this](bool installed, const QString& why) { report(installed, why); });
}

void ExtractionJob::report(bool ok, const QString& error)
{
    // The owner may drop the job from inside its callback.
    const Done done = _done;
    done(ok, error);
}
