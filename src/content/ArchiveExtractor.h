#pragma once

#include "content/ArchiveStream.h"
#include "content/ContentVersions.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QSet>
#include <QString>

#include "platform/NoFollowFs.h"

#include <atomic>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

class GrowingFile;
class QIODevice;
class QuaZip;
struct QuaZipFileInfo64;

/// Extracts a ZIP archive (a file, or bytes in memory) under a root folder, by the content package's
/// rules (see ZipUtil); names that could reach outside the root and links are skipped.
///
/// Phases, so that the slow ones can run off the main thread: stage() walks the archive's
/// directory (the declared sizes first; then skipped entries are logged, folders made and
/// the files to write listed) and decompresses those files, over a few threads, straight
/// into a new version of the content folder laid out beside the current one
/// (ContentVersions: hard links of the current files, each replaced by name, never written
/// into); checkStaged() runs the check on them (on the thread that owns what the check
/// reads); layOut() stamps the new version and flushes it to disk; switchIn() makes it
/// current in one rename. Entries outside the content folder are skipped with a log line
/// (nothing reads them there). A damaged archive changes nothing, and a kill leaves exactly
/// the old or exactly the new content (a version never made current is removed at the next
/// start). Nothing below the root is followed through a link while writing or removing.
///
/// An archive still arriving can be followed first (follow()): its files are decompressed
/// into the new version from their local entries as their bytes arrive, each checked by its
/// declared length and checksum and counted against the limits as it unpacks. stage() then
/// holds what was followed against the archive's directory, the archive's own word: every
/// file it lists must have been followed with the same name, length and checksum or is
/// decompressed then, and a followed file it does not list refuses the archive.
class ArchiveExtractor {
public:
    using Log = std::function<void(const QString&)>;

    ArchiveExtractor(const QString& root, Log log);
    ~ArchiveExtractor();

    /// Free space left on the disk after an extraction, at the least.
    static constexpr qint64 FREE_SPACE_RESERVE = qint64(64) << 20;

    /// The most bytes the archive's files may unpack to together; the free space of the
    /// disk (less FREE_SPACE_RESERVE) bounds it further. An archive whose directory declares
    /// more is refused before anything is written; one that passes it anyway is refused as
    /// it unpacks, whatever its directory claims.
    void setMaxUnpackedSize(qint64 bytes) { _allowed = _maxUnpacked = bytes; }
    /// Says that `needed` bytes do not fit a disk with `free` bytes free, and the reserve.
    static QString roomText(qint64 needed, qint64 free);

    /// Says why a staged file may not be installed (empty when it may): `entryName` is its
    /// name in the archive, `stagedFile` where its bytes wait.
    using Check = std::function<QString(const QString& entryName, const QString& stagedFile)>;
    /// Every staged file passes the check before anything is put in place; one refusal
    /// refuses the whole archive, as a damaged one.
    void setCheck(Check check) { _check = std::move(check); }

    /// The version record to stamp into the new content version before it is made current;
    /// without one, the new version has no stamp (its version is unknown until recorded).
    void setStamp(QByteArray record) { _stamp = std::move(record); }

    /// All phases in a row, for an archive in memory; returns false and fills `error` when
    /// the archive cannot be extracted.
    bool extract(const QByteArray& archive, QString* error);
    /// Decompresses the files to be written from `archive`, open for reading and seekable.
    /// A file (a QFileDevice with a descriptor) or a QBuffer is read by a few workers at
    /// once; a failure in any entry fails the whole stage, naming the entry.
    bool stage(QIODevice& archive, QString* error);
    /// Decompresses the files of `archive`, still arriving, as their bytes arrive, over a
    /// few workers; returns when the walk of its local entries ends (see ArchiveStream) or
    /// a file fails. Then stage() with the whole archive. False when a file failed (stage()
    /// then fails with its reason).
    bool follow(GrowingFile& archive);
    bool checkStaged(QString* error);
    /// layOut() then switchIn().
    bool install(QString* error);
    /// Finishes the new version: stamped and flushed to disk, but not yet current (see
    /// newVersion()).
    bool layOut(QString* error);
    /// The folder name of the new version, empty when the archive had no content.
    QString newVersion() const { return _newVersion; }
    /// Makes the laid-out version current in one rename.
    bool switchIn(QString* error);
    /// Drops what was staged (and a new version not made current). Also done on destruction.
    void discard();
    /// Stops the phase under way at its next step, from any thread; it then fails.
    void cancel() { _cancelled = true; }

    /// Why an entry of this name may not be extracted (empty when it may): an absolute
    /// path, a drive letter, a backslash or a ".." step could reach outside the root.
    static QString unsafeReason(const QString& entryName);

private:
    /// Threads that decompress at once (this one among them): entries are independent, and
    /// small files cost more in calls to the system than in decompression.
    static constexpr qsizetype MAX_WORKERS = 4;
    /// The most files, and about the most bytes, a worker takes at once.
    static constexpr qsizetype BATCH_FILES = 256;
    static constexpr qint64 BATCH_BYTES = qint64(8) << 20;

    /// Cuts files met in archive order into the runs a worker takes at once: one folder's
    /// files, at most BATCH_FILES of them and about BATCH_BYTES. A folder is anything that
    /// tells folders apart (its path, or the new version's open folder).
    template <typename Folder> struct RunCutter {
        /// Counts a file into its run; true when it begins a new one.
        bool begins(const Folder& folder, qint64 size)
        {
            const bool fresh =
                _files == 0 || folder != _folder || _files >= BATCH_FILES || _bytes >= BATCH_BYTES;
            if (fresh) {
                _folder = folder;
                _files = 0;
                _bytes = 0;
            }
            ++_files;
            _bytes += size;
            return fresh;
        }

    private:
        Folder _folder{};
        qsizetype _files = 0;
        qint64 _bytes = 0;
    };

    struct Staged {
        /// Where its bytes are, in the new version.
        QString path;
        QString name;
        /// Its place in the archive, so that the check goes in archive order.
        qsizetype index = 0;
    };
    /// A file entry to be written, as the directory declares it.
    struct Planned {
        qsizetype index = 0;
        /// Where its directory record lies (minizip's unz64_file_pos).
        quint64 directoryOffset = 0;
        quint64 number = 0;
        QString name;
        /// Its path below the root.
        QString target;
        /// The new version's folder it goes in, and its name there.
        const NoFollowFs::Dir* folder = nullptr;
        QByteArray fileName;
        qint64 size = 0;
        quint32 crc = 0;
        /// An entry of the same name came before it.
        bool repeated = false;
    };

    /// A file decompressed while following the archive, as its local entry declares it.
    struct Streamed {
        QString name;
        qint64 size = 0;
        quint32 crc = 0;
    };

    /// Free space, limits and counts, once for both follow() and stage().
    bool prepare();
    /// One worker's share of follow(): every worker walks all local entries and takes the
    /// runs (see batchesOf) whose number falls to it, so the shares need no coordination.
    void followShare(GrowingFile& archive, qsizetype share, qsizetype shares);
    /// The entry's path below the root when the rules write it as a file, else empty.
    QString writtenTarget(const QString& name) const;
    bool streamEntry(ArchiveStream& stream, const ArchiveStream::Entry& entry, const QString& target);
    /// Makes the followed files answer to the directory: those it lists go to the staged
    /// ones and off the plan; links are put back as they were; anything else refuses.
    bool reconcile();
    bool restoreInherited(const QString& target);
    /// Where the file of `target` (a content folder path below the root) lies in the new version.
    QString versionPathOf(const QString& target) const;
    static void startWriteBack(int fd, qint64 length);
    /// Opens the file `fileName` anew in `folder` for writing, after taking away the name of
    /// what is there (see unpack()); -1 after fail().
    int createFile(const NoFollowFs::Dir& folder, const QByteArray& fileName, bool replaces,
                   const QString& name, const QString& target, const QString& path);
    /// What the directory says of the current entry.
    static bool readEntry(QuaZip& zip, QuaZipFileInfo64* info);
    /// Whether the entry is one the rules write (a file of a safe name and an extension).
    bool isWritten(const QuaZipFileInfo64& info) const;
    /// Refuses the archive when the sizes its directory declares pass the limit.
    bool declaredSizeFits(QuaZip& zip);
    QString unpacksTooLarge() const;
    /// Walks the directory in archive order: logs what is skipped, makes the folders and
    /// lists the files to be written.
    bool plan(QuaZip& zip);
    bool planEntry(QuaZip& zip, const QuaZipFileInfo64& info, qsizetype index, QSet<QString>& targets);
    /// Another reader of the same archive, with a position of its own; null when the
    /// archive is of a kind only one can read.
    static std::unique_ptr<QIODevice> readerOf(QIODevice& archive);
    /// Decompresses the planned files, through `zip` and, when `archive` is `shareable`
    /// (readerOf() gives readers of it), over a few workers besides (each entry is
    /// independent and checked on its own).
    bool unpackPlanned(QIODevice& archive, QuaZip& zip, bool shareable);
    /// Files of `files` a worker takes at once: [begin, end).
    struct Batch {
        qsizetype begin = 0;
        qsizetype end = 0;
    };
    static QList<Batch> batchesOf(const QList<Planned>& files);
    /// Takes the batch `next` counts until none is left or a file fails.
    void unpackFrom(QuaZip& zip, const QList<Planned>& files, const QList<Batch>& batches,
                    std::atomic<qsizetype>& next);
    bool unpack(QuaZip& zip, const Planned& file, QByteArray& chunk);
    bool commit();
    /// Stamps the new version with the record, when there is one.
    bool stampNewVersion(ContentVersions& versions);
    bool layOutNew();
    /// The new version's folder for `target` (a content folder path below the root), made
    /// when missing and opened once; null, with the failure, when it cannot be.
    const NoFollowFs::Dir* folderOf(const QString& target);
    /// Records the first failure, from any thread; returns false.
    bool fail(const QString& why);
    /// Whether cancel() was called or an entry failed; a cancel is recorded as the failure.
    bool stopped();
    bool finish(bool ok, QString* error);
    /// Flushes what was written under the root to the disk.
    bool syncToDisk();
    /// The entry's place below the root, or empty when it would land outside or in a
    /// folder the app keeps for itself.
    QString targetOf(const QString& name) const;
    static bool isContent(const QString& target);

    QDir _root;
    /// Guards the new version's layout (the fields below up to _dirs) while following.
    std::mutex _layoutMutex;
    QString _versionPath;
    /// The current version's folder, of which the new version holds hard links.
    QString _currentPath;
    /// The new version holds hard links of the current one's files.
    bool _inherited = false;
    /// The new version's folders opened so far, by their path below it; made while planning,
    /// only read while unpacking.
    std::map<QString, NoFollowFs::Dir> _dirs;
    Log _log;
    /// Files to be written, in archive order; those of a name met before go after the others,
    /// one at a time in archive order, so that the last of a name is the one that stays.
    QList<Planned> _planned;
    QList<Planned> _repeated;
    /// Links the directory lists, by their path below the root.
    QSet<QString> _links;
    int _folders = 0;
    bool _prepared = false;
    bool _prepareOk = false;
    std::mutex _mutex;
    /// Guarded by _mutex.
    QList<Staged> _staged;
    std::map<QString, Streamed> _streamed;
    QString _error;
    std::atomic<bool> _failed = false;
    QString _newVersion;
    qint64 _allowed = std::numeric_limits<qint64>::max();
    qint64 _maxUnpacked = std::numeric_limits<qint64>::max();
    std::atomic<qint64> _unpacked = 0;
    Check _check;
    QByteArray _stamp;
    std::atomic<bool> _cancelled = false;
};
