#pragma once

#include "platform/Signal.h"

#include <QObject>

/// A repeating timer on the application clock. Each tick is scheduled when the
/// previous one fires, so the interval runs from that tick.
class Timer : public QObject {
    Q_OBJECT
public:
    /// `repeatCount` 0 repeats for ever.
    explicit Timer(double intervalSeconds, int repeatCount = 0, QObject* parent = nullptr);
    ~Timer() override;

    void start();
    void stop();
    /// Stops and sets the count of ticks back to 0.
    void reset();
    bool running() const { return _pending != 0; }
    int currentCount() const { return _count; }
    double interval() const { return _interval; }
    void setInterval(double seconds) { _interval = seconds; }

    Signal<> tick;
    Signal<> complete;

private:
    void schedule();
    double _interval;
    int _repeatCount;
    int _count = 0;
    quint64 _pending = 0;
};
