#include "support/SmallDisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

SmallDisk::SmallDisk(qint64 bytes) : _path(_dir.path())
{
    mount(bytes);
}

SmallDisk::SmallDisk(qint64 bytes, const QString& at) : _path(at)
{
    QDir().mkpath(at);
    mount(bytes);
}

void SmallDisk::mount(qint64 bytes)
{
    if (::geteuid() != 0) {
        _why = QStringLiteral("a small disk is mounted as a tmpfs, which needs root");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    _mounted = ::mount("tmpfs", QFile::encodeName(_path).constData(), "tmpfs", 0, options.constData()) == 0;
    if (!_mounted)
        _why = QStringLiteral("a tmpfs cannot be mounted on %1: %2")
                   .arg(_path, QString::fromLocal8Bit(std::strerror(errno)));
}

SmallDisk::~SmallDisk()
{
    if (_mounted && ::umount2(QFile::encodeName(_path).constData(), MNT_DETACH) != 0)
        qWarning("SmallDisk: %s stays mounted: %s", qPrintable(_path), std::strerror(errno));
}

void SmallDisk::fill(qint64 left)
{
    QFile filler(QDir(_path).filePath(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::Append))
        qFatal("SmallDisk: cannot fill %s", qPrintable(_path));
    const QByteArray block(4096, 'x');
    while (QStorageInfo(_path).bytesAvailable() > left) {
        const qint64 room = QStorageInfo(_path).bytesAvailable() - left;
        if (filler.write(block.constData(), std::min<qint64>(room, block.size())) <= 0 || !filler.flush())
            break;
    }
}
