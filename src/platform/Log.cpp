#include "platform/Log.h"

#include "platform/JournalStream.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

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
    // Writers live on the main thread; a line from a worker (an extraction) is handed to
    // it and written in turn.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(
            app, [tag, message] { write(tag, message); }, Qt::QueuedConnection);
        return;
    }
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
