#include "app/StartupChecks.h"

#include "app/TimedApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

StartupChecks::Failure unusable(const QString& role, const QString& path, const QString& what, int error)
{
    return {StartupChecks::FOLDER_UNUSABLE,
            QStringLiteral("the %1 %2 cannot be %3: %4").arg(role, path, what, systemReason(error))};
}

/// mkdir -p with `mode` for each part it makes; the errno of the first part that fails, or 0.
int makePath(const QString& path, mode_t mode)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    QString sofar;
    for (const QString& part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        sofar += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(sofar);
        struct stat info {};
        if (::stat(native.constData(), &info) == 0)
            continue;
        if (errno != ENOENT)
            return errno;
        if (::mkdir(native.constData(), mode) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

/// Lines Qt writes while it looks for a window system: replayed when it finds one, folded
/// into the one line of the failure when it does not.
QStringList& platformMessages()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void noDisplayHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        platformMessages() << message;
        return;
    }
    // Qt's own text names the platform plugins it has; the first lines say what it tried.
    QString why = platformMessages().value(0, message).trimmed();
    if (why.isEmpty())
        why = message.section(QLatin1Char('\n'), 0, 0);
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"));
    const QString line =
        QStringLiteral("cirra-tablet: no display: the window system cannot be reached "
                       "(platform %1, DISPLAY=\"%2\", WAYLAND_DISPLAY=\"%3\"): %4\n")
            .arg(platform, qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"), why);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    (void)context;
    ::_exit(StartupChecks::NO_DISPLAY);
}
} // namespace

StartupChecks::Failure StartupChecks::usableFolder(const QString& path, const QString& role, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    const Failure underAFile{NOT_A_FOLDER, QStringLiteral("the %1 %2 cannot be made: a part of its path "
                                                          "is a file, not a folder")
                                               .arg(role, path)};
    if (::stat(native.constData(), &info) != 0) {
        if (errno == ENOTDIR)
            return underAFile;
        if (errno != ENOENT)
            return unusable(role, path, QStringLiteral("reached"), errno);
        if (const int error = makePath(path, mode); error != 0)
            return error == ENOTDIR ? underAFile : unusable(role, path, QStringLiteral("made"), error);
        if (::stat(native.constData(), &info) != 0)
            return unusable(role, path, QStringLiteral("reached"), errno);
    }
    if (!S_ISDIR(info.st_mode))
        return {NOT_A_FOLDER, QStringLiteral("the %1 %2 is not a folder").arg(role, path)};
    DIR* listing = ::opendir(native.constData());
    if (!listing)
        return unusable(role, path, QStringLiteral("read"), errno);
    ::closedir(listing);
    // Written to for real: permissions alone do not tell a read-only file system.
    const QByteArray probe = native + "/.cirra-tablet-write-check-" + QByteArray::number(::getpid());
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return unusable(role, path, QStringLiteral("written in"), errno);
    ::close(fd);
    ::unlink(probe.constData());
    return {};
}

StartupChecks::Failure StartupChecks::takeInstanceLock(QLockFile& lock, const QString& root)
{
    // A lock left by a killed instance is taken over: its process is gone.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return {};
    if (lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, name;
        if (lock.getLockInfo(&pid, &host, &name))
            return {ALREADY_RUNNING, QStringLiteral("another instance (process %1) runs on the storage root "
                                                    "%2; exiting")
                                         .arg(pid)
                                         .arg(root)};
        return {ALREADY_RUNNING,
                QStringLiteral("another instance runs on the storage root %1 (its lock file %2 names no "
                               "process); exiting")
                    .arg(root, lock.fileName())};
    }
    const int error = errno;
    return {FOLDER_UNUSABLE, QStringLiteral("the instance lock %1 cannot be taken: %2")
                                 .arg(lock.fileName(), lock.error() == QLockFile::PermissionError
                                                           ? QStringLiteral("permission denied")
                                                           : systemReason(error))};
}

std::unique_ptr<QApplication> StartupChecks::openDisplay(int& argc, char** argv)
{
    platformMessages().clear();
    previousHandler() = qInstallMessageHandler(noDisplayHandler);
    auto app = std::make_unique<TimedApplication>(argc, argv);
    qInstallMessageHandler(previousHandler());
    // Found one: what Qt said on the way goes out as it would have.
    const QMessageLogContext context;
    for (const QString& message : std::as_const(platformMessages()))
        (previousHandler() ? previousHandler() : qt_message_output)(QtWarningMsg, context, message);
    platformMessages().clear();
    return app;
}

QString StartupChecks::exitStatusHelp()
{
    return QStringLiteral(
        "Exit status:\n"
        "  0  quit as asked (Ctrl+Alt+Q, --quit-after, the daily shut-down), or --update-only "
        "found the content up to date\n"
        "  1  --update-only: the update or the version check failed; --check-settings: a "
        "setting needs attention\n"
        "  2  a setting or option is unknown, lacks its value or has a wrong value\n"
        "  3  another instance runs on the storage root (its process id is named)\n"
        "  4  the private folder or the storage root cannot be made, read or written in\n"
        "  5  the private folder or the storage root is not a folder\n"
        "  6  no display: the window system cannot be reached\n");
}
