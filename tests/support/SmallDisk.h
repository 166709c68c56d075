#pragma once

#include <QString>
#include <QTemporaryDir>

/// A real, small file system for tests of a full disk: a tmpfs of the given size mounted
/// on a temporary folder, unmounted when it goes. Mounting needs root; without it the disk
/// is not mounted and skipReason() says why (tests skip with that line).
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    /// Mounted on the folder `at` (made when missing) rather than a temporary one.
    SmallDisk(qint64 bytes, const QString& at);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return _mounted; }
    QString skipReason() const { return _why; }
    QString path() const { return _path; }
    /// Fills the disk with one file until at most `left` bytes are free.
    void fill(qint64 left = 0);

private:
    void mount(qint64 bytes);

    QTemporaryDir _dir;
    QString _path;
    bool _mounted = false;
    QString _why;
};

/// Skips the test when the disk could not be mounted.
#define SMALL_DISK_OR_SKIP(disk)                                                                             \
    do {                                                                                                     \
        if (!(disk).isMounted())                                                                             \
            QSKIP(qPrintable((disk).skipReason()));                                                          \
    } while (false)
