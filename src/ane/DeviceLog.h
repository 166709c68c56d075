#pragma once

#include <QString>

/// The device log of the desktop backend: one line per entry, with a timestamp, to
/// standard error and to "logs/cirra-tablet.log" in the private folder. The file is
/// opened for each line, so it may be moved or removed while the app runs, and rotated
/// once it passes MAX_FILE_SIZE, so a kiosk that runs for months keeps at most two files.
class DeviceLog {
public:
    static constexpr qint64 MAX_FILE_SIZE = 5 * 1024 * 1024;

    void write(const QString& tag, const QString& msg);
    /// Where the lines go now.
    static QString filePath();

private:
    void append(const QByteArray& line);

    bool _reportedFailure = false;
};
