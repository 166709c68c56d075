#include "support/LogRecorder.h"

LogRecorder::LogRecorder()
    : _previous(Log::setWriter([this](const QString& tag, const QString& message) {
          _lines.append({tag, message});
      }))
{
}

LogRecorder::~LogRecorder()
{
    Log::setWriter(std::move(_previous));
}

QStringList LogRecorder::messages(const QString& tag) const
{
    QStringList found;
    for (const Line& line : _lines) {
        if (line.tag == tag)
            found.append(line.message);
    }
    return found;
}
