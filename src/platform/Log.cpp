#include "platform/Log.h"

#include "platform/JournalStream.h"

#include <QTextStream>

#include <cstdio>
#include <utility>

namespace {
Log::Writer& writer()
{
    static Log::Writer current;
    return current;
}
} // namespace

void Log::write(const QString& tag, const QString& message)
{
    if (writer())
        writer()(tag, message);
    else
        writeToStandardError(tag, message);
}

Log::Writer Log::setWriter(Writer next)
{
    return std::exchange(writer(), std::move(next));
}

void Log::writeToStandardError(const QString& tag, const QString& message)
{
    QTextStream(stderr) << JournalStream::line(tag, message, JournalStream::isStandardError());
}
