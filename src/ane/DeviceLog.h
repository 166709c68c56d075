#pragma once

#include "platform/NoFollowFs.h"

#include <QString>

/// The device log of the desktop backend: one line per entry, with a timestamp, to
/// "logs/cirra-tablet.log" in the private folder and to standard error; when standard
/// error is the systemd journal's stream, the journal gets the lines as entries of their
/// own (it stamps them itself). The file stays open between lines (a burst of lines costs
/// a write each), but is found again by its name, at most CHECK_SECONDS or CHECK_LINES
/// later, when it was moved, removed or replaced while the app runs, and it is rotated
/// once it passes MAX_FILE_SIZE, so a kiosk that runs for months keeps at most two files.
class DeviceLog {
public:
    static constexpr qint64 MAX_FILE_SIZE = 5 * 1024 * 1024;
    /// How often (application seconds, or lines) the open file is checked against its name
    /// and size.
    static constexpr double CHECK_SECONDS = 1;
    static constexpr int CHECK_LINES = 1000;

    DeviceLog();
    ~DeviceLog();
    DeviceLog(const DeviceLog&) = delete;
    DeviceLog& operator=(const DeviceLog&) = delete;

    void write(const QString& tag, const QString& msg);
    /// Where the lines go now.
    static QString filePath();

private:
    void append(const QByteArray& line);
    /// Whether the file open now is the one `path` names, below its size limit.
    bool isStillOpen(const QString& path);
    bool open(const QString& path, QString* error);
    void close();

    const bool _toJournal;
    bool _reportedFailure = false;
    NoFollowFs::Dir _folder;
    int _fd = -1;
    QString _openPath;
    double _checkedAt = 0;
    int _linesSinceCheck = 0;
};
