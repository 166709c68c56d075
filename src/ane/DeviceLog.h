#pragma once

#include <QString>

/// The device log of the desktop backend: one line per entry, with a timestamp, to
/// "logs/cirra-tablet.log" in the private folder and to standard error; when standard
/// error is the systemd journal's stream, the journal gets the lines as entries of their
/// own (it stamps them itself). The file is opened for each line, so it may be moved or
/// removed while the app runs, and rotated once it passes MAX_FILE_SIZE, so a kiosk that
/// runs for months keeps at most two files.
class DeviceLog {
public:
    static constexpr qint64 MAX_FILE_SIZE = 5 * 1024 * 1024;

    DeviceLog();

    void write(const QString& tag, const QString& msg);
    /// Where the lines go now.
    static QString filePath();

private:
    void append(const QByteArray& line);

    const bool _toJournal;
    bool _reportedFailure = false;
};
