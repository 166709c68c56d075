#include "app/TimedApplication.h"

#include "platform/FrameStats.h"

#include <QThread>

TimedApplication::TimedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TimedApplication::notify(QObject* receiver, QEvent* event)
{
    // Worker threads' objects get their events here too; only the main thread's frames count.
    if (!FrameStats::instance().enabled() || QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    const FrameWorkScope work;
    return QApplication::notify(receiver, event);
}
