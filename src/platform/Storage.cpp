#include "platform/Storage.h"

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

bool Storage::writeFile(const QString& path, const QByteArray& data, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Could not write %1: %2").arg(path, why);
        return false;
    };
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return fail(QStringLiteral("the folder cannot be made"));
    // Written by hand rather than through QSaveFile, which commits a file cut short when
    // the disk fills in the middle of its write: every byte is checked here.
    const QByteArray temp =
        QFile::encodeName(QDir(target.absolutePath()).filePath(QStringLiteral(".") + target.fileName())) +
        ".tmp-XXXXXX";
    QByteArray tempName = temp;
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    auto dropTemp = qScopeGuard([&] { ::unlink(tempName.constData()); });
    const auto systemFail = [&] {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return fail(why);
    };
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return systemFail();
        done += n;
    }
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0)
        return systemFail();
    if (::close(fd) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    dropTemp.dismiss();
    // The rename itself reaches the disk with the folder.
    const int dir =
        ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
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
    return info.exists() ? info.size() : -1;
}

bool Storage::exists(const QString& path)
{
    return QFileInfo::exists(path);
}
