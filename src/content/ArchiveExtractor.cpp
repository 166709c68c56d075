#include "content/ArchiveExtractor.h"

#include "content/AssetPathManager.h"
#include "content/ContentVersions.h"
#include "platform/FreeSpace.h"
#include "platform/NoFollowFs.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStorageInfo>

#include <algorithm>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>

namespace {
constexpr qint64 CHUNK_SIZE = 1024 * 1024;

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / 1e6, 'f', 1);
}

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

ArchiveExtractor::ArchiveExtractor(const QString& root, Log log)
    : _root(QDir::cleanPath(QDir(root).absolutePath())), _log(std::move(log))
{
}

ArchiveExtractor::~ArchiveExtractor()
{
    discard();
}

bool ArchiveExtractor::fail(const QString& why)
{
    if (_error.isEmpty())
        _error = why;
    return false;
}

bool ArchiveExtractor::finish(bool ok, QString* error)
{
    if (!ok) {
        discard();
        if (error)
            *error = _error;
    }
    return ok;
}

bool ArchiveExtractor::extract(const QByteArray& archive, QString* error)
{
    QBuffer buffer;
    buffer.setData(archive);
    buffer.open(QIODevice::ReadOnly);
    return stage(buffer, error) && checkStaged(error) && install(error);
}

bool ArchiveExtractor::stage(QIODevice& archive, QString* error)
{
    bool ok = true;
    QString why;
    if (const std::optional<qint64> free = FreeSpace::available(_root.path(), &why))
        _maxUnpacked = std::min(_maxUnpacked, std::max<qint64>(*free - FREE_SPACE_RESERVE, 0));
    else
        ok = fail(
            QStringLiteral("the free space of the disk under %1 cannot be read (%2)").arg(_root.path(), why));
    _unpacked = 0;

    QuaZip zip(&archive);
    if (ok && !zip.open(QuaZip::mdUnzip))
        ok = fail(
            QStringLiteral("the archive is not a readable ZIP archive (error %1)").arg(zip.getZipError()));
    if (ok)
        ok = declaredSizeFits(zip);
    if (ok) {
        QuaZipFileInfo64 info;
        for (bool more = zip.goToFirstFile(); ok && more; more = zip.goToNextFile())
            ok = !stopped() && (zip.getCurrentFileInfo(&info)
                                    ? stageEntry(zip, info)
                                    : fail(QStringLiteral("an entry of the archive cannot be read")));
        if (ok && zip.getZipError() != UNZ_OK)
            ok = fail(QStringLiteral("the archive's directory is damaged (error %1)").arg(zip.getZipError()));
        zip.close();
    }
    return finish(ok, error);
}

bool ArchiveExtractor::isWritten(const QuaZipFileInfo64& info) const
{
    const QString fileName = info.name.section(QLatin1Char('/'), -1);
    return unsafeReason(info.name).isEmpty() && isContent(targetOf(info.name)) && !info.isSymbolicLink() &&
           !fileName.isEmpty() && !isSkippedFile(fileName);
}

// The directory's word first, so a bomb is refused before its first byte is written; the
// bytes themselves are still counted as they unpack, and an entry that gives other than
// it declares is refused as damaged.
bool ArchiveExtractor::declaredSizeFits(QuaZip& zip)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    qint64 declared = 0;
    QuaZipFileInfo64 info;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (!zip.getCurrentFileInfo(&info))
            return fail(QStringLiteral("an entry of the archive cannot be read"));
        if (isWritten(info))
            declared = qint64(std::min<quint64>(quint64(declared) + info.uncompressedSize, quint64(most)));
    }
    if (declared <= _maxUnpacked)
        return true;
    return fail(unpacksTooLarge() +
                QStringLiteral(": its directory declares %1 MB").arg(megabytes(declared)));
}

QString ArchiveExtractor::roomText(qint64 needed, qint64 free)
{
    return QStringLiteral("it needs %1 MB on a disk with %2 MB free, of which %3 MB stay free for the app")
        .arg(megabytes(needed), megabytes(free), megabytes(FREE_SPACE_RESERVE));
}

QString ArchiveExtractor::unpacksTooLarge() const
{
    if (_maxUnpacked >= _allowed)
        return QStringLiteral("it unpacks to more than the %1 MB allowed").arg(megabytes(_allowed));
    return QStringLiteral(
               "it unpacks to more than the disk has room for (%1 MB free, of which %2 MB stay free "
               "for the app)")
        .arg(megabytes(QStorageInfo(_root.path()).bytesAvailable()), megabytes(FREE_SPACE_RESERVE));
}

bool ArchiveExtractor::install(QString* error)
{
    return layOut(error) && switchIn(error);
}

bool ArchiveExtractor::layOut(QString* error)
{
    return finish(!stopped() && commit(), error);
}

bool ArchiveExtractor::switchIn(QString* error)
{
    QString why;
    const bool ok =
        !stopped() &&
        (_newVersion.isEmpty() || ContentVersions(_root.path(), _log).makeCurrent(_newVersion, &why) ||
         fail(QStringLiteral("the new content version cannot be made current: %1").arg(why)));
    if (ok)
        _newVersion.clear();
    if (!finish(ok, error))
        return false;
    discard();
    return true;
}

bool ArchiveExtractor::stopped()
{
    return _cancelled && !fail(QStringLiteral("the extraction was stopped"));
}

bool ArchiveExtractor::stageEntry(QuaZip& zip, const QuaZipFileInfo64& info)
{
    const QString& name = info.name;
    _log(name);
    const QString unsafe = unsafeReason(name);
    if (!unsafe.isEmpty() || targetOf(name).isEmpty()) {
        _log(
            QStringLiteral("skipped %1: %2")
                .arg(name, unsafe.isEmpty()
                               ? QStringLiteral(
                                     "it would land outside the storage root or in a folder of the app's own")
                               : unsafe));
        return true;
    }
    if (info.isSymbolicLink()) {
        _log(QStringLiteral("skipped %1: a link").arg(name));
        return true;
    }
    const QString fileName = name.section(QLatin1Char('/'), -1);
    if ((fileName.isEmpty() && name.startsWith(QLatin1Char('_'))) ||
        (!fileName.isEmpty() && isSkippedFile(fileName)))
        return true;
    // Nothing the app reads lies beside the content folder, and what went there would
    // belong to no version: nothing would ever remove it from the shared storage root.
    if (!isContent(targetOf(name))) {
        _log(QStringLiteral("skipped %1: it lies outside %2/, where the app reads nothing")
                 .arg(name, AssetPathManager::ASSETS_FOLDER));
        return true;
    }
    if (!layOutNew())
        return false;
    if (fileName.isEmpty()) {
        const QString folder = targetOf(name);
        _log(name + QStringLiteral(" exist = ") + yesNo(QFileInfo(_root.filePath(folder)).isDir()));
        return folderOf(folder) != nullptr;
    }
    return stageFile(zip, info);
}

// On the first entry of the content folder: the new version beside the current one, with
// hard links of the current files, into which the entries are decompressed. It is not
// current until switchIn(); a kill leaves it to be removed at the next start.
bool ArchiveExtractor::layOutNew()
{
    if (!_newVersion.isEmpty())
        return true;
    ContentVersions versions(_root.path(), _log);
    QString why;
    // A content folder of the old layout becomes a version first.
    if (!versions.adoptOldLayout(&why))
        return fail(QStringLiteral("the content folder cannot be prepared: %1").arg(why));
    _inherited = !versions.current().isEmpty();
    _newVersion = versions.layOutNext(&why);
    if (_newVersion.isEmpty())
        return fail(QStringLiteral("the new content version cannot be laid out: %1").arg(why));
    _versionPath = versions.pathOf(_newVersion);
    return true;
}

const NoFollowFs::Dir* ArchiveExtractor::folderOf(const QString& target)
{
    const QString below = target.mid(AssetPathManager::ASSETS_FOLDER.size() + 1);
    auto it = _dirs.find(below);
    if (it != _dirs.end())
        return &it->second;
    QString why;
    NoFollowFs::Dir folder = NoFollowFs::openDir(_versionPath, below, true, &why);
    if (!folder.isOpen()) {
        fail(QStringLiteral("the folder %1 cannot be made: %2").arg(_root.filePath(target), why));
        return nullptr;
    }
    return &_dirs.emplace(below, std::move(folder)).first->second;
}

bool ArchiveExtractor::stageFile(QuaZip& zip, const QuaZipFileInfo64& info)
{
    const QString& name = info.name;
    const QString target = targetOf(name);
    const int slash = int(target.lastIndexOf(QLatin1Char('/')));
    const QString temp = _versionPath + target.mid(AssetPathManager::ASSETS_FOLDER.size());
    const NoFollowFs::Dir* folder = folderOf(target.left(slash));
    if (!folder)
        return false;
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1 cannot be read from the archive (error %2)")
                        .arg(name)
                        .arg(entry.getZipError()));
    const QByteArray fileName = QFile::encodeName(target.mid(slash + 1));
    // The current version's file in its place is a hard link: its name goes, the file
    // stays the current version's, and a new one is written.
    if (_inherited && ::unlinkat(folder->fd(), fileName.constData(), 0) != 0 && errno != ENOENT)
        return fail(errno == EISDIR
                        ? QStringLiteral("%1 cannot replace the folder %2").arg(name, _root.filePath(target))
                        : QStringLiteral("%1 cannot be written: %2").arg(temp, qt_error_string(errno)));
    const int fd = ::openat(folder->fd(), fileName.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(QStringLiteral("%1 cannot be written: %2").arg(temp, qt_error_string(errno)));
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    // One buffer for every entry: a fresh one each time costs a mapping of its own.
    if (_chunk.isEmpty())
        _chunk = QByteArray(CHUNK_SIZE, Qt::Uninitialized);
    qint64 read = 0;
    qint64 length = 0;
    uLong crc = ::crc32(0, nullptr, 0);
    while ((read = entry.read(_chunk.data(), CHUNK_SIZE)) > 0) {
        if (stopped())
            return false;
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(_chunk.constData()), uInt(read));
        length += read;
        _unpacked += read;
        if (_unpacked > _maxUnpacked)
            return fail(unpacksTooLarge());
        if (!writeAll(fd, _chunk.constData(), read))
            return fail(QStringLiteral("%1 cannot be written: %2").arg(temp, qt_error_string(errno)));
    }
    entry.close();
    if (read < 0 || entry.getZipError() != UNZ_OK)
        return fail(
            QStringLiteral("%1 is damaged in the archive (error %2)").arg(name).arg(entry.getZipError()));
    // Checked here on every entry: the reader checks the checksum on closing only when the
    // entry gave all its declared bytes, so one that ends short would pass it.
    if (length != qint64(info.uncompressedSize))
        return fail(
            QStringLiteral("%1 is damaged in the archive: it unpacks to %2 bytes, not the %3 declared")
                .arg(name)
                .arg(length)
                .arg(info.uncompressedSize));
    if (crc != info.crc)
        return fail(QStringLiteral("%1 is damaged in the archive: its checksum differs").arg(name));
#ifdef Q_OS_LINUX
    // A large file starts on its way to disk now, while the next entries are decompressed,
    // so that the one flush before the swap has little left to do; for a small one the
    // call costs more than it saves.
    if (length >= CHUNK_SIZE)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    _staged.append({temp, name});
    _log(QStringLiteral("extracted = ") + QDir::toNativeSeparators(_root.filePath(target)));
    return true;
}

bool ArchiveExtractor::syncToDisk()
{
#ifdef Q_OS_LINUX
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

bool ArchiveExtractor::checkStaged(QString* error)
{
    if (!_check)
        return true;
    for (const Staged& file : std::as_const(_staged))
        if (const QString refused = _check(file.name, file.path); !refused.isEmpty())
            return finish(fail(QStringLiteral("its %1 is refused: %2").arg(file.name, refused)), error);
    return true;
}

bool ArchiveExtractor::isContent(const QString& target)
{
    return target == AssetPathManager::ASSETS_FOLDER ||
           target.startsWith(AssetPathManager::ASSETS_FOLDER + QLatin1Char('/'));
}

bool ArchiveExtractor::commit()
{
    if (_newVersion.isEmpty())
        return !stopped();
    ContentVersions versions(_root.path(), _log);
    return stampNewVersion(versions) && syncToDisk() && !stopped();
}

bool ArchiveExtractor::stampNewVersion(ContentVersions& versions)
{
    QString why;
    return _stamp.isEmpty() || versions.stamp(_newVersion, _stamp, &why) || fail(why);
}

void ArchiveExtractor::discard()
{
    _dirs.clear();
    if (!_newVersion.isEmpty())
        ContentVersions(_root.path(), _log).discard(std::exchange(_newVersion, {}));
    _staged.clear();
}

QString ArchiveExtractor::targetOf(const QString& name) const
{
    const QString path = QDir::cleanPath(name);
    const QString top = path.section(QLatin1Char('/'), 0, 0);
    if (path.isEmpty() || path == QLatin1String(".") || path.startsWith(QLatin1Char('/')) ||
        top == QLatin1String("..") || top == ContentVersions::STAGING_FOLDER ||
        top == ContentVersions::VERSIONS_FOLDER || top.startsWith(QStringLiteral(".cirra")))
        return {};
    return path;
}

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
    if (entryName.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QStringLiteral("a parent-folder step");
    if (entryName.contains(QChar(0)))
        return QStringLiteral("a NUL character in the name");
    return {};
}
