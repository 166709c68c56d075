#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

#include <functional>
#include <limits>

class QuaZip;
struct QuaZipFileInfo64;

/// Extracts a ZIP archive held in memory under a root folder, by the content package's
/// rules (see ZipUtil); names that could reach outside the root and links are skipped. Two phases: every file
/// to be written is first decompressed into a staging folder under the root and flushed to disk; only then
/// are the folders made and the files renamed into place, each rename replacing the old file at once. A
/// damaged archive therefore changes nothing, and a crash leaves every file either old or new.
class ArchiveExtractor {
public:
    using Log = std::function<void(const QString&)>;

    static inline const QString STAGING_FOLDER = QStringLiteral(".cirra-staging");

    ArchiveExtractor(const QString& root, Log log);

    /// Free space left on the disk after an extraction, at the least.
    static constexpr qint64 FREE_SPACE_RESERVE = qint64(64) << 20;

    /// The most bytes the archive's files may unpack to together; the free space of the
    /// disk (less FREE_SPACE_RESERVE) bounds it further. An archive that passes it is
    /// refused as it unpacks, whatever its directory claims.
    void setMaxUnpackedSize(qint64 bytes) { _maxUnpacked = bytes; }

    /// Says why a staged file may not be installed (empty when it may): `entryName` is its
    /// name in the archive, `stagedFile` where its bytes wait.
    using Check = std::function<QString(const QString& entryName, const QString& stagedFile)>;
    /// Every staged file passes the check before anything is put in place; one refusal
    /// refuses the whole archive, as a damaged one.
    void setCheck(Check check) { _check = std::move(check); }

    /// Returns false and fills `error` when the archive cannot be extracted.
    bool extract(const QByteArray& archive, QString* error);

    /// Why an entry of this name may not be extracted (empty when it may): an absolute
    /// path, a drive letter, a backslash or a ".." step could reach outside the root.
    static QString unsafeReason(const QString& entryName);

private:
    struct Staged {
        QString temp;
        QString target;
        QString name;
    };
    bool checkStaged();

    bool stageEntry(QuaZip& zip, const QuaZipFileInfo64& info);
    bool stageFile(QuaZip& zip, const QString& name);
    bool commit();
    void discard();
    bool fail(const QString& why);
    /// Flushes what was written under the root to the disk.
    bool syncToDisk();
    /// The entry's place under the root, or empty when it would land outside.
    QString targetOf(const QString& name) const;

    QDir _root;
    QDir _staging;
    Log _log;
    QStringList _folders;
    QList<Staged> _staged;
    QString _error;
    qint64 _maxUnpacked = std::numeric_limits<qint64>::max();
    qint64 _unpacked = 0;
    Check _check;
};
