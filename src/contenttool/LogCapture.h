#pragma once

#include "platform/Log.h"

#include <QList>
#include <QString>

/// Takes every line written to the platform Log while it lives, instead of passing it on:
/// the app's readers say through the log what they refuse, and a check reads those lines
/// as its findings. The writer it replaced comes back when it goes. Not nestable across
/// threads: the readers it listens to run on the calling thread.
class LogCapture {
public:
    struct Line {
        QString tag;
        QString message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QList<Line>& lines() const { return _lines; }

private:
    QList<Line> _lines;
    Log::Writer _previous;
};
