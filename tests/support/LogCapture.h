#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryFile>

/// Captures the diagnostic log (the bridge's log lines) while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The messages logged with this tag so far, in order.
    QStringList messages(const QString& tag) const;
    /// How many of them contain the text.
    int count(const QString& tag, const QString& text) const;

private:
    QTemporaryFile _file;
    int _savedStderr = -1;
};
