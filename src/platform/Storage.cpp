#include "platform/Storage.h"

#include "platform/NoFollowFs.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

QString Storage::privateDir()
{
    const QString set = Settings::instance().value(QStringLiteral("data-dir"));
    return set.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : set;
}

QString Storage::storageRoot()
{
    const QString set = Settings::instance().value(QStringLiteral("storage-root"));
    return set.isEmpty() ? QDir(privateDir()).filePath(QStringLiteral("storage")) : set;
}

QString Storage::privatePath(const QString& fileName)
{
    return QDir(privateDir()).filePath(fileName);
}

namespace {
int openEntries = 0;
QString firstFailure;

int makeEntryPrivate(const char* path, const struct stat* info, int type, struct FTW*)
{
    if ((type != FTW_F && type != FTW_D && type != FTW_DP) || (info->st_mode & 077) == 0)
        return 0;
    ++openEntries;
    if (::chmod(path, info->st_mode & 07700) != 0 && firstFailure.isEmpty())
        firstFailure = QStringLiteral("%1: %2").arg(QFile::decodeName(path),
                                                    QString::fromLocal8Bit(std::strerror(errno)));
    return 0;
}
} // namespace

int Storage::makePrivate(const QString& folder, QString* error)
{
    // nftw's callback takes no context: the walk runs on the main thread at start-up only.
    openEntries = 0;
    firstFailure.clear();
    if (::nftw(QFile::encodeName(folder).constData(), makeEntryPrivate, 32, FTW_PHYS | FTW_MOUNT) != 0 &&
        firstFailure.isEmpty())
        firstFailure = QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (error)
        *error = firstFailure;
    return openEntries;
}

bool Storage::writeFile(const QString& path, const QByteArray& data, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Could not write %1: %2").arg(path, why);
        return false;
    };
    const QFileInfo target(path);
    // Below the storage root or the private folder no link is followed: one planted there
    // could send the write anywhere.
    QString base = target.absolutePath();
    QString below;
    for (const QString& root : {storageRoot(), privateDir()}) {
        const QString clean = QDir::cleanPath(QDir(root).absolutePath());
        if (target.absolutePath() == clean || target.absolutePath().startsWith(clean + QLatin1Char('/'))) {
            base = clean;
            below = target.absolutePath().mid(clean.size() + 1);
            break;
        }
    }
    if (!QDir().mkpath(base))
        return fail(QStringLiteral("the folder cannot be made"));
    QString why;
    const NoFollowFs::Dir folder = NoFollowFs::openDir(base, below, true, &why);
    // Written by hand rather than through QSaveFile, which commits a file cut short when
    // the disk fills in the middle of its write: every byte is checked there.
    if (!folder.isOpen() || !NoFollowFs::writeFileAt(folder, target.fileName(), data, &why))
        return fail(why);
    return true;
}

QByteArray Storage::readFile(const QString& path, QString* error, qint64 limit)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Could not read %1: %2").arg(path, why);
        return QByteArray();
    };
    // Non-blocking, so a FIFO in the file's place cannot stall the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(info.st_mode))
        return fail(QStringLiteral("it is not a regular file"));
    if (info.st_size > limit)
        return fail(
            QStringLiteral("it is %1 bytes long, more than the %2 allowed").arg(info.st_size).arg(limit));
    // One byte more than allowed is asked for, so a file that grows while it is read is
    // caught too.
    QByteArray data(qsizetype(std::min<qint64>(info.st_size, limit) + 1), Qt::Uninitialized);
    qint64 filled = 0;
    while (true) {
        if (filled == data.size()) {
            if (filled > limit)
                return fail(QStringLiteral("it grew past the %1 bytes allowed").arg(limit));
            data.resize(qsizetype(std::min<qint64>(filled * 2, limit + 1)));
        }
        const ssize_t n = ::read(fd, data.data() + filled, size_t(data.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break;
        filled += n;
    }
    if (filled == 0)
        return QByteArray("");
    data.resize(qsizetype(filled));
    return data;
}

qint64 Storage::size(const QString& path)
{
    const QFileInfo info(path);
    // A missing file gives -1, which keeps it apart from an empty one with size 0.
    return info.exists() ? info.size() : -1;
}

bool Storage::exists(const QString& path)
{
    return QFileInfo::exists(path);
}
