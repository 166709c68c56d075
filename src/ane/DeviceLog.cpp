#include "ane/DeviceLog.h"

#include "platform/Clock.h"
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
#include <utility>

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

DeviceLog::~DeviceLog()
{
    close();
}

void DeviceLog::close()
{
    if (_fd >= 0)
        ::close(std::exchange(_fd, -1));
    _folder = NoFollowFs::Dir();
    _openPath.clear();
}

bool DeviceLog::isStillOpen(const QString& path)
{
    if (_fd < 0 || path != _openPath)
        return false;
    // Looked at again after a while or a number of lines, not for every line: a burst of
    // lines (an archive logs two per entry) then costs a write each.
    // A clock that went back (reset) counts as time passed.
    const double since = Clock::instance().now() - _checkedAt;
    if (since >= 0 && since < CHECK_SECONDS - 1e-6 && _linesSinceCheck < CHECK_LINES) {
        ++_linesSinceCheck;
        return true;
    }
    _checkedAt = Clock::instance().now();
    _linesSinceCheck = 0;
    // Moved, removed or replaced since it was opened: the name no longer leads to it.
    struct stat open {};
    struct stat named {};
    return ::fstat(_fd, &open) == 0 && open.st_size < MAX_FILE_SIZE &&
           ::fstatat(_folder.fd(), QFile::encodeName(QFileInfo(path).fileName()).constData(), &named,
                     AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_ino == open.st_ino && named.st_dev == open.st_dev;
}

// The log lies in the private folder: no link below it is followed (one planted there is
// removed, see NoFollowFs), so the lines cannot be sent into another file.
bool DeviceLog::open(const QString& path, QString* error)
{
    close();
    const QString below = QDir(Storage::privateDir()).relativeFilePath(QFileInfo(path).absolutePath());
    NoFollowFs::Dir folder = NoFollowFs::openDir(Storage::privateDir(), below, true, error);
    if (!folder.isOpen())
        return false;
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const QByteArray rotated = name + ".1";
    struct stat info {};
    if (::fstatat(folder.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        info.st_size >= MAX_FILE_SIZE)
        ::renameat(folder.fd(), name.constData(), folder.fd(), rotated.constData());
    const auto openFile = [&] {
        return ::openat(folder.fd(), name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                        0644);
    };
    int fd = openFile();
    if (fd < 0 && errno == ELOOP) {
        NoFollowFs::removePlantedLink(folder, QFileInfo(path).fileName(), path);
        fd = openFile();
    }
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    _fd = fd;
    _folder = std::move(folder);
    _openPath = path;
    _checkedAt = Clock::instance().now();
    _linesSinceCheck = 0;
    return true;
}

void DeviceLog::append(const QByteArray& line)
{
    const QString path = filePath();
    QString error;
    const bool ready = isStillOpen(path) || open(path, &error);
    const bool written = ready && ::write(_fd, line.constData(), size_t(line.size())) == line.size();
    if (written) {
        _reportedFailure = false;
        return;
    }
    if (ready && error.isEmpty())
        error = QString::fromLocal8Bit(std::strerror(errno));
    // The next line opens the file again.
    close();
    if (!_reportedFailure)
        QTextStream(stderr) << "The log file " << path << " cannot be written: " << error << '\n';
    _reportedFailure = true;
}
