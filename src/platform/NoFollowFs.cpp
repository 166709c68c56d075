#include "platform/NoFollowFs.h"

#include "platform/Log.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

QString joined(const QString& a, const QString& b)
{
    return a.isEmpty() ? b : a + QLatin1Char('/') + b;
}

bool isLink(int dirFd, const QByteArray& name)
{
    struct stat info {};
    return ::fstatat(dirFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

/// Empties the open folder `fd` (it is closed on return).
bool emptyFolder(int fd, const QString& shown, QString* error)
{
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        *error = QStringLiteral("%1 cannot be listed: %2").arg(shown, systemError());
        return false;
    }
    const auto closeListing = qScopeGuard([listing] { ::closedir(listing); });
    NoFollowFs::Dir dir(::dup(fd));
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (!NoFollowFs::removeAt(dir, QFile::decodeName(name), error))
            return false;
    }
    return true;
}
} // namespace

NoFollowFs::Dir& NoFollowFs::Dir::operator=(Dir&& other) noexcept
{
    if (this != &other) {
        if (_fd >= 0)
            ::close(_fd);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

NoFollowFs::Dir::~Dir()
{
    if (_fd >= 0)
        ::close(_fd);
}

void NoFollowFs::removePlantedLink(const Dir& dir, const QString& name, const QString& shownPath)
{
    char target[PATH_MAX] = {};
    const ssize_t length = ::readlinkat(dir.fd(), encoded(name).constData(), target, sizeof target - 1);
    const QString pointsTo = length > 0 ? QFile::decodeName(QByteArray(target, int(length))) : QString();
    if (::unlinkat(dir.fd(), encoded(name).constData(), 0) == 0)
        Log::write(TAG, QStringLiteral("removed the link %1 (to %2) planted where the app keeps its files")
                            .arg(shownPath, pointsTo));
    else
        Log::write(TAG, QStringLiteral("the link %1 (to %2) planted where the app keeps its files cannot be "
                                       "removed: %3")
                            .arg(shownPath, pointsTo, systemError()));
}

NoFollowFs::Dir NoFollowFs::openChild(const Dir& parent, const QString& name, bool create,
                                      const QString& shownPath, QString* error)
{
    const QByteArray raw = encoded(name);
    // At most: a planted link removed, a folder made in its place, the folder opened.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd =
            ::openat(parent.fd(), raw.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            return Dir(fd);
        const int why = errno;
        if ((why == ELOOP || why == ENOTDIR) && isLink(parent.fd(), raw)) {
            removePlantedLink(parent, name, shownPath);
            if (!create)
                break;
            continue;
        }
        if (why == ENOENT && create && ::mkdirat(parent.fd(), raw.constData(), 0755) == 0)
            continue;
        if (why == ENOENT && create && errno == EEXIST)
            continue;
        errno = why;
        break;
    }
    const int why = errno;
    *error = QStringLiteral("the folder %1 cannot be opened: %2").arg(shownPath, systemError());
    errno = why;
    return Dir();
}

NoFollowFs::Dir NoFollowFs::openDir(const QString& base, const QString& relative, bool create, QString* error)
{
    if (create && ::mkdir(encoded(base).constData(), 0755) != 0 && errno != EEXIST) {
        *error = QStringLiteral("the folder %1 cannot be made: %2").arg(base, systemError());
        return Dir();
    }
    Dir dir(::open(encoded(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.isOpen()) {
        *error = QStringLiteral("the folder %1 cannot be opened: %2").arg(base, systemError());
        return dir;
    }
    QString shown = base;
    for (const QString& step : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("."))
            continue;
        shown = joined(shown, step);
        dir = openChild(dir, step, create, shown, error);
        if (!dir.isOpen())
            return dir;
    }
    return dir;
}

int NoFollowFs::openUnnamedFile(const Dir& dir, QString* error)
{
    // A file that never has a name, where the file system can make one.
    int fd = ::openat(dir.fd(), ".", O_RDWR | O_TMPFILE | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    static std::atomic<quint64> counter = 0;
    const QByteArray name =
        UNNAMED_PREFIX.toLatin1() + QByteArray::number(::getpid()) + "-" + QByteArray::number(++counter);
    fd = ::openat(dir.fd(), name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        // Left by an earlier process of the same number that died between the two steps.
        ::unlinkat(dir.fd(), name.constData(), 0);
        fd = ::openat(dir.fd(), name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
        *error = systemError();
        return -1;
    }
    ::unlinkat(dir.fd(), name.constData(), 0);
    return fd;
}

bool NoFollowFs::writeFileAt(const Dir& dir, const QString& name, const QByteArray& data, QString* error)
{
    const QByteArray target = encoded(name);
    QByteArray temp = "." + target + TEMP_MARK.toLatin1() + QByteArray::number(::getpid()) + "-" +
                      QByteArray::number(quintptr(&data), 16);
    const int fd =
        ::openat(dir.fd(), temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = systemError();
        return false;
    }
    auto dropTemp = qScopeGuard([&] { ::unlinkat(dir.fd(), temp.constData(), 0); });
    const auto systemFail = [&] {
        *error = systemError();
        ::close(fd);
        return false;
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
    if (::fsync(fd) != 0)
        return systemFail();
    if (::close(fd) != 0) {
        *error = systemError();
        return false;
    }
    if (isLink(dir.fd(), target))
        Log::write(TAG, QStringLiteral("replaced the link %1 planted in place of a file").arg(name));
    // renameat() replaces a link in the target's place; it never writes through it.
    if (::renameat(dir.fd(), temp.constData(), dir.fd(), target.constData()) != 0) {
        *error = systemError();
        return false;
    }
    dropTemp.dismiss();
    syncDir(dir);
    return true;
}

bool NoFollowFs::removeAt(const Dir& dir, const QString& name, QString* error)
{
    const QByteArray raw = encoded(name);
    struct stat info {};
    if (::fstatat(dir.fd(), raw.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? true : (*error = QStringLiteral("%1: %2").arg(name, systemError()), false);
    if (!S_ISDIR(info.st_mode)) {
        if (::unlinkat(dir.fd(), raw.constData(), 0) != 0 && errno != ENOENT) {
            *error = QStringLiteral("%1 cannot be removed: %2").arg(name, systemError());
            return false;
        }
        return true;
    }
    const int fd = ::openat(dir.fd(), raw.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("%1 cannot be opened: %2").arg(name, systemError());
        return false;
    }
    if (!emptyFolder(fd, name, error))
        return false;
    if (::unlinkat(dir.fd(), raw.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
        *error = QStringLiteral("%1 cannot be removed: %2").arg(name, systemError());
        return false;
    }
    return true;
}

bool NoFollowFs::remove(const QString& base, const QString& relative, QString* error)
{
    const int slash = int(relative.lastIndexOf(QLatin1Char('/')));
    const QString parent = slash < 0 ? QString() : relative.left(slash);
    QString openError;
    const Dir dir = openDir(base, parent, false, &openError);
    if (!dir.isOpen())
        return errno == ENOENT || errno == ELOOP || errno == ENOTDIR ? true : (*error = openError, false);
    const QString name = relative.mid(slash + 1);
    if (isLinkAt(dir, name)) {
        removePlantedLink(dir, name, base + QLatin1Char('/') + relative);
        return true;
    }
    return removeAt(dir, name, error);
}

bool NoFollowFs::isLinkAt(const Dir& dir, const QString& name)
{
    return isLink(dir.fd(), encoded(name));
}

void NoFollowFs::syncDir(const Dir& dir)
{
    ::fsync(dir.fd());
}

bool NoFollowFs::isLeftOver(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\..+%1[0-9]+-[0-9a-f]+|%2[0-9]+-[0-9]+)$")
            .arg(QRegularExpression::escape(TEMP_MARK), QRegularExpression::escape(UNNAMED_PREFIX)));
    return pattern.match(name).hasMatch();
}

void NoFollowFs::removeLeftOvers(const Dir& dir, const QString& shownPath)
{
    DIR* listing = ::fdopendir(::dup(dir.fd()));
    if (!listing)
        return;
    QStringList found;
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (isLeftOver(name))
            found << name;
    }
    ::closedir(listing);
    for (const QString& name : std::as_const(found)) {
        struct stat info {};
        // Only files: a folder or a link of that name is not one of these writes.
        if (::fstatat(dir.fd(), encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || ::unlinkat(dir.fd(), encoded(name).constData(), 0) != 0)
            continue;
        Log::write(
            TAG, QStringLiteral("removed %1, left by a write that was stopped").arg(joined(shownPath, name)));
    }
}
