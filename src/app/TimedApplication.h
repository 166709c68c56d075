#pragma once

#include <QApplication>

/// The application object of the app: every event the main thread handles counts as work
/// of the current frame in the frame stats (input, painting, queued calls, timers), so a
/// frame's time is all the main thread did before the next one could begin.
class TimedApplication : public QApplication {
public:
    TimedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
