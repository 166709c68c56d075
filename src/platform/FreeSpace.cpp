#include "platform/FreeSpace.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/statvfs.h>

namespace {
std::optional<qint64> fromStatvfs(const QString& path, QString* why)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(path).constData(), &disk) != 0) {
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

FreeSpace::Reader& reader()
{
    static FreeSpace::Reader current = fromStatvfs;
    return current;
}
} // namespace

std::optional<qint64> FreeSpace::available(const QString& path, QString* why)
{
    return reader()(path, why);
}

FreeSpace::Reader FreeSpace::setReader(Reader replacement)
{
    return std::exchange(reader(), replacement ? std::move(replacement) : Reader(fromStatvfs));
}
