#include "platform/Log.h"

#include <QDateTime>
#include <QTextStream>

#include <cstdio>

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

void Log::setWriter(Writer next)
{
    writer() = std::move(next);
}

void Log::writeToStandardError(const QString& tag, const QString& message)
{
    QTextStream(stderr) << QDateTime::currentDateTime().toString(Qt::ISODateWithMs) << ' ' << tag << ": "
                        << message << '\n';
}
