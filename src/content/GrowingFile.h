#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

/// A file that is still being written, read from other threads as it grows: a read waits
/// until its bytes have arrived or the writer says no more will come. The reader side
/// holds a descriptor of its own, so it may outlive the writer's.
class GrowingFile {
public:
    /// Reads what is written through `fd` (duplicated, and closed again on destruction).
    explicit GrowingFile(int fd);
    ~GrowingFile();
    GrowingFile(const GrowingFile&) = delete;
    GrowingFile& operator=(const GrowingFile&) = delete;

    /// From the writer: the file now holds `size` bytes.
    void grew(qint64 size);
    /// From the writer, or whoever gives up on it: no more bytes come; waiting reads end.
    void end();

    /// From the reader side, once done: lets go of its descriptor, so that a file without a
    /// name is freed (and never flushed to disk) as soon as the writer lets go too.
    void closeReader();

    /// Waits until the file holds at least `size` bytes or no more come; returns how many
    /// it holds then.
    qint64 waitFor(qint64 size);
    /// Waits for [at, at + size), then reads as much of it as there is; -1 on a read error.
    qint64 readAt(char* data, qint64 size, qint64 at);

private:
    int _fd = -1;
    std::mutex _mutex;
    std::condition_variable _grown;
    /// Guarded by _mutex.
    qint64 _size = 0;
    bool _ended = false;
};
