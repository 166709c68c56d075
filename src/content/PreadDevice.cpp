#include "content/PreadDevice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

PreadDevice::PreadDevice(int fd) : _fd(fd) {}

bool PreadDevice::open()
{
    struct stat info {};
    if (_fd < 0 || ::fstat(_fd, &info) != 0)
        return false;
    _size = info.st_size;
    // Unbuffered: the windows are this device's buffer, which seeks do not throw away.
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 PreadDevice::readAt(char* data, qint64 maxSize, qint64 at) const
{
    for (;;) {
        const ssize_t n = ::pread(_fd, data, size_t(maxSize), off_t(at));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

qint64 PreadDevice::readData(char* data, qint64 maxSize)
{
    const qint64 at = pos();
    if (maxSize >= WINDOW)
        return readAt(data, maxSize, at);
    if (!_windows[_last].holds(at, maxSize)) {
        if (_windows[1 - _last].holds(at, maxSize)) {
            _last = 1 - _last;
        } else {
            _last = 1 - _last;
            Window& window = _windows[_last];
            if (window.bytes.isEmpty())
                window.bytes = QByteArray(WINDOW, Qt::Uninitialized);
            const qint64 n = readAt(window.bytes.data(), WINDOW, at);
            if (n < 0)
                return n;
            window.at = at;
            window.length = n;
        }
    }
    const Window& window = _windows[_last];
    const qint64 n = std::min(maxSize, window.at + window.length - at);
    std::memcpy(data, window.bytes.constData() + (at - window.at), size_t(n));
    return n;
}
