#pragma once

#include <QByteArray>
#include <QIODevice>

#include <array>

/// A read-only, seekable device over a file descriptor it does not own, read with pread():
/// several of them read one file at once, each at its own position, with no offset shared
/// between them. The descriptor must stay open while the device is in use.
///
/// A ZIP reader asks for a few bytes at a time, turn by turn in two places (an entry's
/// record in the directory, then its local header and bytes), so reads smaller than WINDOW
/// are served from two windows of the file, each read whole, the one used least recently
/// read anew: one call to the system for many small reads. Larger reads go to the file.
class PreadDevice : public QIODevice {
public:
    static constexpr qint64 WINDOW = 32 * 1024;

    explicit PreadDevice(int fd);

    /// Opens it for reading; false when the descriptor cannot be read.
    bool open();
    bool isSequential() const override { return false; }
    qint64 size() const override { return _size; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Window {
        QByteArray bytes;
        /// Where its bytes lie in the file, and how many it holds.
        qint64 at = 0;
        qint64 length = 0;
        bool holds(qint64 from, qint64 size) const { return from >= at && from + size <= at + length; }
    };

    qint64 readAt(char* data, qint64 maxSize, qint64 at) const;

    int _fd;
    qint64 _size = 0;
    std::array<Window, 2> _windows;
    /// The window read last.
    int _last = 0;
};
