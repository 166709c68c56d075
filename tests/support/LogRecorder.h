#pragma once

#include "platform/Log.h"

#include <QList>
#include <QString>
#include <QStringList>

/// Keeps every line written to the log sink while it lives, instead of letting the lines
/// reach the installed writer; puts that writer back when it goes.
class LogRecorder {
public:
    struct Line {
        QString tag;
        QString message;
    };

    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const QList<Line>& lines() const { return _lines; }
    /// The messages written under `tag`, in order.
    QStringList messages(const QString& tag) const;

private:
    QList<Line> _lines;
    Log::Writer _previous;
};
