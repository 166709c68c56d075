#include "content/ArchiveExtractor.h"

#include "content/AssetPathManager.h"
#include "content/ContentVersions.h"
#include "content/GrowingFile.h"
#include "content/PreadDevice.h"
#include "platform/FreeSpace.h"
#include "platform/NoFollowFs.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTextCodec>

#include <algorithm>
#include <memory>
#include <thread>
#include <unordered_set>
#include <vector>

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
    const std::lock_guard lock(_mutex);
    if (_error.isEmpty())
        _error = why;
    _failed = true;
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

bool ArchiveExtractor::prepare()
{
    if (std::exchange(_prepared, true))
        return !_failed;
    _unpacked = 0;
    _staged.clear();
    QString why;
    const std::optional<qint64> free = FreeSpace::available(_root.path(), &why);
    if (!free)
        return fail(
            QStringLiteral("the free space of the disk under %1 cannot be read (%2)").arg(_root.path(), why));
    _maxUnpacked = std::min(_maxUnpacked, std::max<qint64>(*free - FREE_SPACE_RESERVE, 0));
    return true;
}

bool ArchiveExtractor::stage(QIODevice& archive, QString* error)
{
    bool ok = prepare();

    // The directory is walked twice, with a seek for every record: through a reader of its
    // own that keeps a window of the archive, not through the archive's buffer, which
    // each seek would empty.
    const std::unique_ptr<QIODevice> reader = readerOf(archive);
    QuaZip zip(reader ? reader.get() : &archive);
    if (ok && !zip.open(QuaZip::mdUnzip))
        ok = fail(
            QStringLiteral("the archive is not a readable ZIP archive (error %1)").arg(zip.getZipError()));
    ok = ok && declaredSizeFits(zip) && plan(zip) && reconcile() &&
         unpackPlanned(archive, zip, reader != nullptr);
    if (zip.isOpen())
        zip.close();
    if (ok)
        _log(QStringLiteral("unpacked into the new version: %1 files, %2 folders, %3 MB")
                 .arg(_staged.size())
                 .arg(_folders)
                 .arg(megabytes(_unpacked)));
    return finish(ok, error);
}

bool ArchiveExtractor::plan(QuaZip& zip)
{
    _planned.clear();
    _repeated.clear();
    _links.clear();
    _folders = 0;
    QuaZipFileInfo64 info;
    QSet<QString> targets;
    qsizetype index = 0;
    bool ok = true;
    for (bool more = zip.goToFirstFile(); ok && more; more = zip.goToNextFile(), ++index)
        ok = !stopped() &&
             (readEntry(zip, &info) ? planEntry(zip, info, index, targets)
                                    : fail(QStringLiteral("an entry of the archive cannot be read")));
    if (ok && zip.getZipError() != UNZ_OK)
        ok = fail(QStringLiteral("the archive's directory is damaged (error %1)").arg(zip.getZipError()));
    return ok;
}

// As QuaZip::getCurrentFileInfo() reads an entry, less its time, comment and extra field:
// the time alone, turned into local time, costs a look at the system's time zone file for
// every entry, twice per entry of an archive of thousands.
bool ArchiveExtractor::readEntry(QuaZip& zip, QuaZipFileInfo64* info)
{
    unz_file_info64 raw{};
    unzFile file = zip.getUnzFile();
    if (unzGetCurrentFileInfo64(file, &raw, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    QByteArray name(qsizetype(raw.size_filename), Qt::Uninitialized);
    if (unzGetCurrentFileInfo64(file, nullptr, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) !=
        UNZ_OK)
        return false;
    info->name =
        (raw.flag & UNZ_ENCODING_UTF8) ? QString::fromUtf8(name) : zip.getFileNameCodec()->toUnicode(name);
    info->versionCreated = quint16(raw.version);
    info->versionNeeded = quint16(raw.version_needed);
    info->flags = quint16(raw.flag);
    info->method = quint16(raw.compression_method);
    info->crc = quint32(raw.crc);
    info->compressedSize = raw.compressed_size;
    info->uncompressedSize = raw.uncompressed_size;
    info->diskNumberStart = quint16(raw.disk_num_start);
    info->internalAttr = quint16(raw.internal_fa);
    info->externalAttr = quint32(raw.external_fa);
    return true;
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
        if (!readEntry(zip, &info))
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
    return _failed || (_cancelled && !fail(QStringLiteral("the extraction was stopped")));
}

// Only what is skipped is logged per entry; the rest is summed up once staged.
bool ArchiveExtractor::planEntry(QuaZip& zip, const QuaZipFileInfo64& info, qsizetype index,
                                 QSet<QString>& targets)
{
    const QString& name = info.name;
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
        _links.insert(targetOf(name));
        _log(QStringLiteral("skipped %1: a link").arg(name));
        return true;
    }
    const QString fileName = name.section(QLatin1Char('/'), -1);
    if ((fileName.isEmpty() && name.startsWith(QLatin1Char('_'))) ||
        (!fileName.isEmpty() && isSkippedFile(fileName)))
        return true;
    // Nothing the app reads lies beside the content folder, and what went there would
    // belong to no version: nothing would ever remove it from the shared storage root.
    const QString target = targetOf(name);
    if (!isContent(target)) {
        _log(QStringLiteral("skipped %1: it lies outside %2/, where the app reads nothing")
                 .arg(name, AssetPathManager::ASSETS_FOLDER));
        return true;
    }
    if (!layOutNew())
        return false;
    if (fileName.isEmpty()) {
        ++_folders;
        return folderOf(target) != nullptr;
    }
    const int slash = int(target.lastIndexOf(QLatin1Char('/')));
    Planned file;
    file.folder = folderOf(target.left(slash));
    if (!file.folder)
        return false;
    unz64_file_pos position{};
    if (unzGetFilePos64(zip.getUnzFile(), &position) != UNZ_OK)
        return fail(QStringLiteral("an entry of the archive cannot be read"));
    file.index = index;
    file.directoryOffset = position.pos_in_zip_directory;
    file.number = position.num_of_file;
    file.name = name;
    file.target = target;
    file.fileName = QFile::encodeName(target.mid(slash + 1));
    file.size = qint64(info.uncompressedSize);
    file.crc = info.crc;
    const qsizetype known = targets.size();
    targets.insert(target);
    file.repeated = targets.size() == known;
    (file.repeated ? _repeated : _planned).append(std::move(file));
    return true;
}

// On the first entry of the content folder: the new version beside the current one, with
// hard links of the current files, into which the entries are decompressed. It is not
// current until switchIn(); a kill leaves it to be removed at the next start.
bool ArchiveExtractor::layOutNew()
{
    const std::lock_guard lock(_layoutMutex);
    if (!_newVersion.isEmpty())
        return true;
    ContentVersions versions(_root.path(), _log);
    QString why;
    // A content folder of the old layout becomes a version first.
    if (!versions.adoptOldLayout(&why))
        return fail(QStringLiteral("the content folder cannot be prepared: %1").arg(why));
    _inherited = !versions.current().isEmpty();
    if (_inherited)
        _currentPath = versions.pathOf(versions.current());
    _newVersion = versions.layOutNext(&why);
    if (_newVersion.isEmpty())
        return fail(QStringLiteral("the new content version cannot be laid out: %1").arg(why));
    _versionPath = versions.pathOf(_newVersion);
    return true;
}

const NoFollowFs::Dir* ArchiveExtractor::folderOf(const QString& target)
{
    const QString below = target.mid(AssetPathManager::ASSETS_FOLDER.size() + 1);
    const std::lock_guard lock(_layoutMutex);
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

std::unique_ptr<QIODevice> ArchiveExtractor::readerOf(QIODevice& archive)
{
    std::unique_ptr<QIODevice> reader;
    if (const auto* buffer = qobject_cast<QBuffer*>(&archive)) {
        auto copy = std::make_unique<QBuffer>();
        // Shares the bytes (implicitly), never copies them.
        copy->setData(buffer->data());
        if (copy->open(QIODevice::ReadOnly))
            reader = std::move(copy);
    } else if (const auto* file = qobject_cast<QFileDevice*>(&archive); file && file->handle() >= 0) {
        auto device = std::make_unique<PreadDevice>(file->handle());
        if (device->open())
            reader = std::move(device);
    }
    return reader;
}

// Entries of one folder go together: files made at once in one folder wait for each other
// on the folder, so each worker takes a run of them at a time, cut short where the run
// grows large so that big files still spread over the workers.
QList<ArchiveExtractor::Batch> ArchiveExtractor::batchesOf(const QList<Planned>& files)
{
    QList<Batch> batches;
    RunCutter<const NoFollowFs::Dir*> runs;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (runs.begins(files[i].folder, files[i].size))
            batches.append({i, i});
        batches.last().end = i + 1;
    }
    return batches;
}

bool ArchiveExtractor::unpackPlanned(QIODevice& archive, QuaZip& zip, bool shareable)
{
    if (_planned.isEmpty() && _repeated.isEmpty())
        return true;
    const QList<Batch> batches = batchesOf(_planned);
    std::atomic<qsizetype> next = 0;
    // Each other worker reads through a ZIP reader of its own over its own view of the
    // archive, both made on its thread.
    const auto work = [this, &archive, &batches, &next] {
        const std::unique_ptr<QIODevice> device = readerOf(archive);
        QuaZip own(device.get());
        if (!device || !own.open(QuaZip::mdUnzip) || !own.goToFirstFile())
            fail(QStringLiteral("the archive cannot be read again (error %1)").arg(own.getZipError()));
        else
            unpackFrom(own, _planned, batches, next);
        if (own.isOpen())
            own.close();
    };
    const qsizetype workers =
        shareable
            ? std::min<qsizetype>(
                  {MAX_WORKERS, qsizetype(std::max(1U, std::thread::hardware_concurrency())), batches.size()})
            : 1;
    std::vector<std::thread> threads;
    for (qsizetype i = 1; i < workers; ++i)
        threads.emplace_back(work);
    // This thread is one of the workers too, on the reader that walked the directory; the
    // walk left it past the last entry, where none opens.
    const bool rewound =
        zip.goToFirstFile() ||
        fail(QStringLiteral("the archive cannot be read again (error %1)").arg(zip.getZipError()));
    if (rewound)
        unpackFrom(zip, _planned, batches, next);
    for (std::thread& thread : threads)
        thread.join();
    // What repeats a name comes last, one at a time in archive order: the last of a name stays.
    QList<Batch> one;
    for (qsizetype i = 0; i < _repeated.size(); ++i)
        one.append({i, i + 1});
    std::atomic<qsizetype> repeated = 0;
    if (rewound)
        unpackFrom(zip, _repeated, one, repeated);
    std::sort(_staged.begin(), _staged.end(),
              [](const Staged& a, const Staged& b) { return a.index < b.index; });
    return !stopped();
}

void ArchiveExtractor::unpackFrom(QuaZip& zip, const QList<Planned>& files, const QList<Batch>& batches,
                                  std::atomic<qsizetype>& next)
{
    // One buffer per worker for all its entries: a fresh one each time costs a mapping.
    QByteArray chunk(CHUNK_SIZE, Qt::Uninitialized);
    for (qsizetype b = next++; b < batches.size(); b = next++)
        for (qsizetype i = batches[b].begin; i < batches[b].end; ++i)
            if (stopped() || !unpack(zip, files[i], chunk))
                return;
}

bool ArchiveExtractor::unpack(QuaZip& zip, const Planned& file, QByteArray& chunk)
{
    const QString& name = file.name;
    const QString temp = versionPathOf(file.target);
    unz64_file_pos position{file.directoryOffset, file.number};
    if (unzGoToFilePos64(zip.getUnzFile(), &position) != UNZ_OK)
        return fail(QStringLiteral("%1 cannot be found in the archive again").arg(name));
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1 cannot be read from the archive (error %2)")
                        .arg(name)
                        .arg(entry.getZipError()));
    const int fd =
        createFile(*file.folder, file.fileName, _inherited || file.repeated, name, file.target, temp);
    if (fd < 0)
        return false;
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    qint64 read = 0;
    qint64 length = 0;
    uLong crc = ::crc32(0, nullptr, 0);
    while ((read = entry.read(chunk.data(), CHUNK_SIZE)) > 0) {
        if (stopped())
            return false;
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(read));
        length += read;
        if (_unpacked.fetch_add(read) + read > _maxUnpacked)
            return fail(unpacksTooLarge());
        if (!writeAll(fd, chunk.constData(), read))
            return fail(QStringLiteral("%1 cannot be written: %2").arg(temp, qt_error_string(errno)));
    }
    entry.close();
    if (read < 0 || entry.getZipError() != UNZ_OK)
        return fail(
            QStringLiteral("%1 is damaged in the archive (error %2)").arg(name).arg(entry.getZipError()));
    // Checked here on every entry: the reader checks the checksum on closing only when the
    // entry gave all its declared bytes, so one that ends short would pass it.
    if (length != file.size)
        return fail(
            QStringLiteral("%1 is damaged in the archive: it unpacks to %2 bytes, not the %3 declared")
                .arg(name)
                .arg(length)
                .arg(file.size));
    if (crc != file.crc)
        return fail(QStringLiteral("%1 is damaged in the archive: its checksum differs").arg(name));
    startWriteBack(fd, length);
    const std::lock_guard lock(_mutex);
    _staged.append({temp, name, file.index});
    return true;
}

// The current version's file in its place is a hard link: its name goes, the file stays
// the current version's, and a new one is written. So does the file of an entry of the
// same name before it.
int ArchiveExtractor::createFile(const NoFollowFs::Dir& folder, const QByteArray& fileName, bool replaces,
                                 const QString& name, const QString& target, const QString& path)
{
    if (replaces && ::unlinkat(folder.fd(), fileName.constData(), 0) != 0 && errno != ENOENT) {
        fail(errno == EISDIR
                 ? QStringLiteral("%1 cannot replace the folder %2").arg(name, _root.filePath(target))
                 : QStringLiteral("%1 cannot be written: %2").arg(path, qt_error_string(errno)));
        return -1;
    }
    const int fd = ::openat(folder.fd(), fileName.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        fail(QStringLiteral("%1 cannot be written: %2").arg(path, qt_error_string(errno)));
    return fd;
}

/// Starts a large file on its way to disk now, while the next entries are decompressed, so
/// that the one flush before the swap has little left to do; for a small one the call
/// costs more than it saves.
void ArchiveExtractor::startWriteBack(int fd, qint64 length)
{
#ifdef Q_OS_LINUX
    if (length >= CHUNK_SIZE)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fd);
    Q_UNUSED(length);
#endif
}

bool ArchiveExtractor::follow(GrowingFile& archive)
{
    if (!prepare())
        return false;
    const qsizetype shares =
        std::min<qsizetype>(MAX_WORKERS, qsizetype(std::max(1U, std::thread::hardware_concurrency())));
    std::vector<std::thread> threads;
    for (qsizetype i = 1; i < shares; ++i)
        threads.emplace_back([this, &archive, i, shares] { followShare(archive, i, shares); });
    followShare(archive, 0, shares);
    for (std::thread& thread : threads)
        thread.join();
    return !_failed;
}

void ArchiveExtractor::followShare(GrowingFile& archive, qsizetype share, qsizetype shares)
{
    ArchiveStream stream(archive);
    ArchiveStream::Entry entry;
    // Hashes of the names met: a name taken for a repeat by a clash of hashes is merely
    // left to the directory's pass.
    std::unordered_set<size_t> seen;
    qint64 declared = 0;
    // The runs of batchesOf(), numbered as they come.
    RunCutter<QString> runs;
    qsizetype run = -1;
    while (!stopped() && stream.next(&entry)) {
        const QString target = writtenTarget(entry.name);
        if (target.isEmpty())
            continue;
        // What repeats a name waits for the directory, which puts it last (see unpackPlanned).
        if (!seen.insert(qHash(target)).second || !entry.isReadable())
            continue;
        declared = std::min(declared + entry.size, std::numeric_limits<qint64>::max() / 2);
        if (declared > _maxUnpacked) {
            fail(unpacksTooLarge() + QStringLiteral(": its entries declare %1 MB").arg(megabytes(declared)));
            return;
        }
        if (runs.begins(target.left(target.lastIndexOf(QLatin1Char('/'))), entry.size))
            ++run;
        if (run % shares == share && !streamEntry(stream, entry, target))
            return;
    }
}

QString ArchiveExtractor::writtenTarget(const QString& name) const
{
    const QString fileName = name.section(QLatin1Char('/'), -1);
    if (!unsafeReason(name).isEmpty() || fileName.isEmpty() || isSkippedFile(fileName))
        return {};
    const QString target = targetOf(name);
    return isContent(target) ? target : QString();
}

bool ArchiveExtractor::streamEntry(ArchiveStream& stream, const ArchiveStream::Entry& entry,
                                   const QString& target)
{
    if (!layOutNew())
        return false;
    const int slash = int(target.lastIndexOf(QLatin1Char('/')));
    const NoFollowFs::Dir* folder = folderOf(target.left(slash));
    if (!folder)
        return false;
    const QString path = versionPathOf(target);
    const int fd =
        createFile(*folder, QFile::encodeName(target.mid(slash + 1)), _inherited, entry.name, target, path);
    if (fd < 0)
        return false;
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    const auto write = [this, fd, &path](const char* data, qint64 size) {
        if (stopped())
            return false;
        if (_unpacked.fetch_add(size) + size > _maxUnpacked)
            return fail(unpacksTooLarge());
        return writeAll(fd, data, size) ||
               fail(QStringLiteral("%1 cannot be written: %2").arg(path, qt_error_string(errno)));
    };
    QString why;
    if (!stream.unpack(entry, write, &why)) {
        // An empty reason: the write refused, and said why itself. A header whose word is
        // only advisory may be wrong without the entry being damaged: the walk ends there,
        // as if the file had not been met, and the directory's pass takes it.
        if (!why.isEmpty() && !entry.advisory)
            fail(QStringLiteral("%1 is damaged in the archive: %2").arg(entry.name, why));
        else if (!why.isEmpty())
            restoreInherited(target);
        return false;
    }
    startWriteBack(fd, entry.size);
    const std::lock_guard lock(_mutex);
    _streamed.emplace(target, Streamed{entry.name, entry.size, entry.crc});
    return true;
}

bool ArchiveExtractor::reconcile()
{
    if (_streamed.empty())
        return true;
    QList<Planned> left;
    for (Planned& file : _planned) {
        const auto it = _streamed.find(file.target);
        if (it == _streamed.end()) {
            left.append(std::move(file));
            continue;
        }
        const Streamed& streamed = it->second;
        if (streamed.name != file.name || streamed.size != file.size || streamed.crc != file.crc)
            return fail(QStringLiteral("%1 is damaged in the archive: its directory and its entry differ")
                            .arg(file.name));
        _staged.append({versionPathOf(file.target), file.name, file.index});
        _streamed.erase(it);
    }
    _planned = std::move(left);
    for (const auto& [target, file] : _streamed) {
        if (!_links.contains(target))
            return fail(QStringLiteral("%1 is in the archive but not in its directory").arg(file.name));
        if (!restoreInherited(target))
            return false;
    }
    _streamed.clear();
    return true;
}

// A file followed that must not stay (a link the directory lists, followed as a file of
// its target's text; one that failed on an advisory header): the new version goes back to
// the current one's file of that name, as if the entry had not been met.
bool ArchiveExtractor::restoreInherited(const QString& target)
{
    const int slash = int(target.lastIndexOf(QLatin1Char('/')));
    const NoFollowFs::Dir* folder = folderOf(target.left(slash));
    const QByteArray fileName = QFile::encodeName(target.mid(slash + 1));
    if (!folder)
        return false;
    if (::unlinkat(folder->fd(), fileName.constData(), 0) != 0 && errno != ENOENT)
        return fail(
            QStringLiteral("%1 cannot be removed: %2").arg(versionPathOf(target), qt_error_string(errno)));
    const QByteArray current =
        QFile::encodeName(_currentPath + target.mid(AssetPathManager::ASSETS_FOLDER.size()));
    if (_inherited && ::linkat(AT_FDCWD, current.constData(), folder->fd(), fileName.constData(), 0) != 0 &&
        errno != ENOENT)
        return fail(
            QStringLiteral("%1 cannot be kept: %2").arg(versionPathOf(target), qt_error_string(errno)));
    return true;
}

QString ArchiveExtractor::versionPathOf(const QString& target) const
{
    return _versionPath + target.mid(AssetPathManager::ASSETS_FOLDER.size());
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
    if (entryName.isEmpty())
        return QStringLiteral("an empty name");
    if (entryName.contains(QLatin1Char('\\')))
        return QStringLiteral("a backslash in the name");
    if (entryName.startsWith(QLatin1Char('/')))
        return QStringLiteral("an absolute path");
    if (entryName.size() >= 2 && entryName[1] == QLatin1Char(':') && entryName[0].isLetter() &&
        entryName[0].unicode() < 0x80)
        return QStringLiteral("a drive letter");
    if (entryName.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QStringLiteral("a parent-folder step");
    if (entryName.contains(QChar(0)))
        return QStringLiteral("a NUL character in the name");
    return {};
}
