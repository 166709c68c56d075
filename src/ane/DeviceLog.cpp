#include "ane/DeviceLog.h"

#include "platform/JournalStream.h"
#include "platform/NoFollowFs.h"
#include "platform/Storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString DeviceLog::filePath()
{
    return Storage::privatePath(QStringLiteral("logs/cirra-tablet.log"));
}

DeviceLog::DeviceLog() : _toJournal(JournalStream::isStandardError()) {}

void DeviceLog::write(const QString& tag, const QString& msg)
{
    QString text = msg;
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    const QString line = JournalStream::line(tag, text, false);
    QTextStream(stderr) << (_toJournal ? JournalStream::line(tag, text, true) : line);
    append(line.toUtf8());
}

void DeviceLog::append(const QByteArray& line)
{
    // The log lies in the private folder: no link below it is followed (one planted there
    // is removed, see NoFollowFs), so the lines cannot be sent into another file.
    const QString path = filePath();
    const QString below = QDir(Storage::privateDir()).relativeFilePath(QFileInfo(path).absolutePath());
    QString error;
    const NoFollowFs::Dir folder = NoFollowFs::openDir(Storage::privateDir(), below, true, &error);
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const QByteArray rotated = name + ".1";
    struct stat info {};
    if (folder.isOpen() && ::fstatat(folder.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        info.st_size >= MAX_FILE_SIZE)
        ::renameat(folder.fd(), name.constData(), folder.fd(), rotated.constData());
    const auto open = [&] {
        return folder.isOpen() ? ::openat(folder.fd(), name.constData(),
                                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644)
                               : -1;
    };
    int fd = open();
    if (fd < 0 && errno == ELOOP) {
        NoFollowFs::removePlantedLink(folder, QFileInfo(path).fileName(), path);
        fd = open();
    }
    if (fd < 0 && error.isEmpty())
        error = QString::fromLocal8Bit(std::strerror(errno));
    const bool written = fd >= 0 && ::write(fd, line.constData(), size_t(line.size())) == line.size();
    if (fd >= 0)
        ::close(fd);
    if (written) {
        _reportedFailure = false;
        return;
    }
    if (!_reportedFailure)
        QTextStream(stderr) << "The log file " << path << " cannot be written: " << error << '\n';
    _reportedFailure = true;
}
