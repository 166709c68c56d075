#include "content/GrowingFile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

GrowingFile::GrowingFile(int fd) : _fd(fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1) {}

GrowingFile::~GrowingFile()
{
    if (_fd >= 0)
        ::close(_fd);
}

void GrowingFile::grew(qint64 size)
{
    {
        const std::lock_guard lock(_mutex);
        _size = std::max(_size, size);
    }
    _grown.notify_all();
}

void GrowingFile::end()
{
    {
        const std::lock_guard lock(_mutex);
        _ended = true;
    }
    _grown.notify_all();
}

void GrowingFile::closeReader()
{
    if (_fd >= 0)
        ::close(std::exchange(_fd, -1));
}

qint64 GrowingFile::waitFor(qint64 size)
{
    std::unique_lock lock(_mutex);
    _grown.wait(lock, [&] { return _size >= size || _ended; });
    return _size;
}

qint64 GrowingFile::readAt(char* data, qint64 size, qint64 at)
{
    const qint64 held = waitFor(at + size);
    const qint64 wanted = std::clamp<qint64>(held - at, 0, size);
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t n = ::pread(_fd, data + done, size_t(wanted - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}
