#include "platform/Timer.h"

#include "platform/Clock.h"

#include <QPointer>

Timer::Timer(double intervalSeconds, int repeatCount, QObject* parent)
    : QObject(parent), _interval(intervalSeconds), _repeatCount(repeatCount)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start()
{
    if (!running())
        schedule();
}

void Timer::stop()
{
    if (_pending)
        Clock::instance().cancel(_pending);
    _pending = 0;
}

void Timer::reset()
{
    stop();
    _count = 0;
}

void Timer::schedule()
{
    _pending = Clock::instance().callLater(
        _interval,
        [this] {
            _pending = 0;
            ++_count;
            const bool last = _repeatCount > 0 && _count >= _repeatCount;
            if (!last)
                schedule();
            const QPointer<Timer> self(this);
            tick.dispatch();
            if (self && last)
                complete.dispatch();
        },
        this);
}
