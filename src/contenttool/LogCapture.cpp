#include "contenttool/LogCapture.h"

LogCapture::LogCapture()
    : _previous(Log::setWriter([this](const QString& tag, const QString& message) {
          _lines.append({tag, message});
      }))
{
}

LogCapture::~LogCapture()
{
    Log::setWriter(_previous);
}
