#include "utils/ArchiveExtractor.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {
// Entries pass through a buffer of this size, so an entry is never held decompressed in memory as
// a whole.
constexpr qint64 CHUNK_SIZE = 1024 * 1024;

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

/// A file the content rules keep off the device: hidden files, resource forks, and
/// files without an extension.
bool isSkippedFile(const QString& fileName)
{
    return fileName.startsWith(QLatin1Char('.')) || fileName.startsWith(QLatin1Char('_')) ||
           !fileName.contains(QLatin1Char('.'));
}
} // namespace

// The root is made absolute and cleaned because targetOf() compares paths as plain text.
ArchiveExtractor::ArchiveExtractor(const QString& root, Log log)
    : _root(QDir::cleanPath(QDir(root).absolutePath())), _staging(_root.filePath(STAGING_FOLDER)),
      _log(std::move(log))
{
}

// Keeps the first reason, which is the cause, and returns false so that callers can record a
// failure and leave in one statement.
bool ArchiveExtractor::fail(const QString& why)
{
    if (_error.isEmpty())
        _error = why;
    return false;
}

bool ArchiveExtractor::extract(const QByteArray& archive, QString* error)
{
    // A staging folder left by an earlier run that stopped half-way goes first.
    _staging.removeRecursively();
    bool ok = _staging.mkpath(QStringLiteral("."));
    if (!ok)
        fail(QStringLiteral("the staging folder %1 cannot be made").arg(_staging.path()));
    QStorageInfo disk(_root.path());
    if (disk.isValid())
        _maxUnpacked =
            std::min(_maxUnpacked, std::max<qint64>(disk.bytesAvailable() - FREE_SPACE_RESERVE, 0));
    _unpacked = 0;

    QBuffer buffer;
    buffer.setData(archive);
    QuaZip zip(&buffer);
    if (ok && !zip.open(QuaZip::mdUnzip))
        ok = fail(
            QStringLiteral("the archive is not a readable ZIP archive (error %1)").arg(zip.getZipError()));
    if (ok) {
        QuaZipFileInfo64 info;
        for (bool more = zip.goToFirstFile(); ok && more; more = zip.goToNextFile())
            ok = zip.getCurrentFileInfo(&info)
                     ? stageEntry(zip, info)
                     : fail(QStringLiteral("an entry of the archive cannot be read"));
        if (ok && zip.getZipError() != UNZ_OK)
            ok = fail(QStringLiteral("the archive's directory is damaged (error %1)").arg(zip.getZipError()));
        zip.close();
    }
    ok = ok && checkStaged() && syncToDisk() && commit();
    discard();
    if (!ok && error)
        *error = _error;
    return ok;
}

// Returns true for entries that are skipped, too; false means that the whole extraction has to
// stop.
bool ArchiveExtractor::stageEntry(QuaZip& zip, const QuaZipFileInfo64& info)
{
    const QString& name = info.name;
    _log(name);
    const QString unsafe = unsafeReason(name);
    if (!unsafe.isEmpty() || targetOf(name).isEmpty()) {
        _log(QStringLiteral("skipped %1: %2")
                 .arg(name,
                      unsafe.isEmpty()
                          ? QStringLiteral("it would land outside the storage root or in the staging folder")
                          : unsafe));
        return true;
    }
    if (info.isSymbolicLink()) {
        _log(QStringLiteral("skipped %1: a link").arg(name));
        return true;
    }
    // The part after the last slash: "img/logo.png" gives "logo.png", while the folder entry
    // "img/" gives an empty string.
    const QString fileName = name.section(QLatin1Char('/'), -1);
    if (fileName.isEmpty()) {
        // This looks at the start of the whole name, not of the last folder: "_x/" is left out,
        // but "a/_x/" is made.
        if (name.startsWith(QLatin1Char('_')))
            return true;
        const QString folder = targetOf(name);
        _log(name + QStringLiteral(" exist = ") + yesNo(QFileInfo(folder).isDir()));
        // Only noted here; commit() makes the folder, so that a failure in a later entry leaves no
        // new folder behind.
        _folders << folder;
        return true;
    }
    if (isSkippedFile(fileName))
        return true;
    return stageFile(zip, name);
}

bool ArchiveExtractor::stageFile(QuaZip& zip, const QString& name)
{
    const QString target = targetOf(name);
    if (QFileInfo(target).isDir())
        return fail(QStringLiteral("%1 cannot replace the folder %2").arg(name, target));
    const QString temp = _staging.filePath(QString::number(_staged.size()));
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1 cannot be read from the archive (error %2)")
                        .arg(name)
                        .arg(entry.getZipError()));
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("%1 cannot be written: %2").arg(temp, out.errorString()));
    QByteArray chunk(CHUNK_SIZE, Qt::Uninitialized);
    qint64 read = 0;
    while ((read = entry.read(chunk.data(), CHUNK_SIZE)) > 0) {
        _unpacked += read;
        if (_unpacked > _maxUnpacked)
            return fail(
                QStringLiteral("it unpacks to more than the %1 MB allowed (or that the disk has room for)")
                    .arg(QString::number(double(_maxUnpacked) / 1e6, 'f', 1)));
        if (out.write(chunk.constData(), read) != read)
            return fail(QStringLiteral("%1 cannot be written: %2").arg(temp, out.errorString()));
    }
    entry.close();
    // The entry's checksum is checked on closing it.
    if (read < 0 || entry.getZipError() != UNZ_OK)
        return fail(
            QStringLiteral("%1 is damaged in the archive (error %2)").arg(name).arg(entry.getZipError()));
    if (!out.flush())
        return fail(QStringLiteral("%1 cannot be written: %2").arg(temp, out.errorString()));
#ifdef Q_OS_LINUX
    // Starts writing the file to disk now, while the next entries are decompressed, so
    // that the flush before the renames has little left to do.
    ::sync_file_range(out.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    _staged.append({temp, target, name});
    _log(QStringLiteral("extracted = ") + QDir::toNativeSeparators(target));
    return true;
}

bool ArchiveExtractor::syncToDisk()
{
#ifdef Q_OS_LINUX
    // syncfs() flushes the whole file system that holds the given descriptor, so opening the root
    // folder covers all staged files in one call.
    const int fd = ::open(QFile::encodeName(_root.path()).constData(), O_RDONLY | O_DIRECTORY);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        return fail(QStringLiteral("the extracted files cannot be flushed to disk"));
#else
    ::sync();
#endif
    return true;
}

bool ArchiveExtractor::checkStaged()
{
    if (!_check)
        return true;
    for (const Staged& file : std::as_const(_staged))
        if (const QString refused = _check(file.name, file.temp); !refused.isEmpty())
            return fail(QStringLiteral("its %1 is refused: %2").arg(file.name, refused));
    return true;
}

bool ArchiveExtractor::commit()
{
    // mkpath() also succeeds for a folder that is already there, so existing folders need no
    // special case.
    for (const QString& folder : std::as_const(_folders))
        if (!QDir().mkpath(folder))
            return fail(QStringLiteral("the folder %1 cannot be made").arg(folder));
    // Files are renamed in archive order, so if two entries have the same target, the later one
    // remains.
    for (const Staged& file : std::as_const(_staged)) {
        if (!QDir().mkpath(QFileInfo(file.target).path()))
            return fail(QStringLiteral("the folder of %1 cannot be made").arg(file.target));
        // rename() replaces the old file in one step.
        if (std::rename(QFile::encodeName(file.temp).constData(),
                        QFile::encodeName(file.target).constData()) != 0)
            return fail(
                QStringLiteral("%1 cannot be put in place: %2").arg(file.target, qt_error_string(errno)));
    }
    // The renames reach the disk with the next journal commit, at the latest with the
    // version record's own flush, which follows.
    return true;
}

// After a failure this also deletes the staged files that were never renamed.
void ArchiveExtractor::discard()
{
    _staging.removeRecursively();
    _staged.clear();
    _folders.clear();
}

QString ArchiveExtractor::targetOf(const QString& name) const
{
    const QString path = QDir::cleanPath(_root.filePath(name));
    // The closing slash keeps a sibling with a longer name out: with the root "/data/app", the
    // path "/data/app2/x" would otherwise pass as inside. A root of "/" already ends with one.
    const QString inside =
        _root.path().endsWith(QLatin1Char('/')) ? _root.path() : _root.path() + QLatin1Char('/');
    if (!path.startsWith(inside) || path == _staging.path() ||
        path.startsWith(_staging.path() + QLatin1Char('/')))
        return {};
    return path;
}

// Judges the text of the name alone, without touching the disk; targetOf() checks the resulting
// path separately.
QString ArchiveExtractor::unsafeReason(const QString& entryName)
{
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    if (entryName.isEmpty())
        return QStringLiteral("an empty name");
    if (entryName.contains(QLatin1Char('\\')))
        return QStringLiteral("a backslash in the name");
    if (entryName.startsWith(QLatin1Char('/')))
        return QStringLiteral("an absolute path");
    if (driveLetter.match(entryName).hasMatch())
        return QStringLiteral("a drive letter");
    // Whole path steps are compared, so "a/../b.txt" is refused while "a..b.txt" is accepted.
    if (entryName.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QStringLiteral("a parent-folder step");
    if (entryName.contains(QChar(0)))
        return QStringLiteral("a NUL character in the name");
    return {};
}
