#pragma once

#include "content/ArchiveExtractor.h"
#include "content/ArchiveFile.h"

#include <QObject>

#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

/// One archive extraction with its slow phases off the main thread, so the screen keeps
/// painting: staging (decompressing into the new version), laying out (stamped and
/// flushed) and the swap run on a worker; the check of the staged documents, the step just before
/// the swap, every log line and the one result come back on the main thread. Destroying the job stops it at
/// its next step and waits for the worker; nothing is reported then, and what was staged is removed.
class ExtractionJob : public QObject {
    Q_OBJECT
public:
    using Log = std::function<void(const QString&)>;
    /// Called once, on the main thread: ok, or the reason of the failure.
    using Done = std::function<void(bool ok, const QString& error)>;

    ExtractionJob(const QString& root, ArchiveExtractor::Check check, qint64 maxUnpacked, Log log, Done done,
                  QObject* parent);
    ~ExtractionJob() override;

    /// Says, on the main thread, why the laid-out version (its folder name; empty when the
    /// archive has no content) may not be made current; empty when it may.
    using BeforeSwitch = std::function<QString(const QString& newVersion)>;
    void setBeforeSwitch(BeforeSwitch beforeSwitch) { _beforeSwitch = std::move(beforeSwitch); }
    /// Asked on the main thread once the new version is laid out: true keeps it aside
    /// (ContentVersions::keepAside, on the worker) to be made current at the next start
    /// instead of now; the step before the switch is then not asked. None: made current now.
    using KeepAside = std::function<bool()>;
    void setKeepAside(KeepAside keepAside) { _keepAside = std::move(keepAside); }
    /// See ArchiveExtractor::setStamp.
    void setStamp(QByteArray record) { _extractor.setStamp(std::move(record)); }

    /// Starts extracting the files of `archive` while it still arrives (see
    /// ArchiveExtractor::follow), on a thread of its own, before start() is given the whole.
    void follow(std::shared_ptr<GrowingFile> archive);
    /// Starts extracting `archive`, which the job closes (and so removes) once staged.
    void start(ArchiveFile archive);

private:
    using Phase = std::function<bool(QString*)>;
    /// Runs `phase` on the worker; `then` gets its result on the main thread.
    void offThread(Phase phase, std::function<void(bool, const QString&)> then);
    /// From the worker: the line waits for the next batch.
    void queueLine(const QString& line);
    /// On the main thread: writes the lines waiting.
    void writeLines();
    void onStaged(bool ok, const QString& error);
    void onLaidOut(bool ok, const QString& error);
    void report(bool ok, const QString& error);

    Log _log;
    Done _done;
    BeforeSwitch _beforeSwitch;
    KeepAside _keepAside;
    QString _root;
    ArchiveExtractor _extractor;
    ArchiveFile _archive;
    std::thread _worker;
    std::shared_ptr<GrowingFile> _growing;
    std::thread _follower;
    std::mutex _linesMutex;
    QStringList _lines;
};
