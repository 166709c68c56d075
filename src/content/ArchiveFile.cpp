#include "content/ArchiveFile.h"

#include "platform/NoFollowFs.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

ArchiveFile ArchiveFile::create(const QString& folder, QString* error)
{
    ArchiveFile file;
    const NoFollowFs::Dir dir = NoFollowFs::openDir(folder, QString(), true, error);
    if (dir.isOpen())
        file._fd = NoFollowFs::openUnnamedFile(dir, error);
    return file;
}

ArchiveFile::ArchiveFile(ArchiveFile&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _size(std::exchange(other._size, 0)), _hash(std::move(other._hash)),
      _growing(std::move(other._growing))
{
    other._hash = HashUtil::Sha256();
}

ArchiveFile& ArchiveFile::operator=(ArchiveFile&& other) noexcept
{
    if (this != &other) {
        close();
        _fd = std::exchange(other._fd, -1);
        _size = std::exchange(other._size, 0);
        _hash = std::exchange(other._hash, HashUtil::Sha256());
        _growing = std::move(other._growing);
    }
    return *this;
}

ArchiveFile::~ArchiveFile()
{
    close();
}

void ArchiveFile::close()
{
    finishWriting();
    _growing.reset();
    if (_fd >= 0)
        ::close(std::exchange(_fd, -1));
}

std::shared_ptr<GrowingFile> ArchiveFile::growing()
{
    if (!_growing) {
        _growing = std::make_shared<GrowingFile>(_fd);
        _growing->grew(_size);
    }
    return _growing;
}

void ArchiveFile::finishWriting()
{
    if (_growing)
        _growing->end();
}

bool ArchiveFile::append(QByteArrayView part, QString* error)
{
    qsizetype done = 0;
    while (done < part.size()) {
        const ssize_t n = ::write(_fd, part.data() + done, size_t(part.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC));
            return false;
        }
        done += n;
    }
    _hash.add(part);
    _size += part.size();
    if (_growing)
        _growing->grew(_size);
    return true;
}

bool ArchiveFile::openForReading(QFile& file)
{
    if (_fd < 0 || ::lseek(_fd, 0, SEEK_SET) != 0)
        return false;
    if (!file.open(_fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return false;
    finishWriting();
    _growing.reset();
    _fd = -1;
    return true;
}
