#include "platform/Clock.h"

#include "platform/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

Clock& Clock::instance()
{
    static Clock clock;
    return clock;
}

Clock::Clock()
{
    _driver.setTimerType(Qt::PreciseTimer);
    // 1000 / 24 is 41.67, rounded to 42 ms. Steps use measured time, so neither the rounding nor a
    // late timer makes the clock drift.
    _driver.setInterval(static_cast<int>(std::lround(1000.0 * FRAME_DURATION)));
    connect(&_driver, &QTimer::timeout, this, [this] {
        const double real = _real.nsecsElapsed() / 1e9;
        step(real - _realAtLastStep);
        // Stores the time read before the step, so time spent inside the step counts towards the
        // next one.
        _realAtLastStep = real;
    });
}

void Clock::start()
{
    if (_driver.isActive())
        return;
    // Restarting the measurement keeps the time spent stopped out of the next step.
    _real.start();
    _realAtLastStep = 0;
    _driver.start();
}

void Clock::stop()
{
    _driver.stop();
}

void Clock::advance(double seconds)
{
    // Absorbs rounding from the repeated subtraction, so a last frame that comes out slightly
    // short still counts as whole. For example, 0.1 s gives two full frames and one step of about
    // 0.0167 s.
    constexpr double epsilon = 1e-9;
    while (seconds >= FRAME_DURATION - epsilon) {
        step(FRAME_DURATION);
        seconds -= FRAME_DURATION;
    }
    if (seconds > epsilon)
        step(seconds);
}

void Clock::advanceFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        step(FRAME_DURATION);
}

Clock::CallId Clock::callLater(double delay, std::function<void()> fn, const QObject* guard)
{
    if (!guard)
        return callLater(delay, std::move(fn), std::initializer_list<const QObject*>{});
    return callLater(delay, std::move(fn), {guard});
}

Clock::CallId Clock::callLater(double delay, std::function<void()> fn,
                               std::initializer_list<const QObject*> guards)
{
    const CallId id = ++_nextCall;
    Call call;
    call.due = _now + std::max(0.0, delay);
    call.order = id;
    call.fn = std::move(fn);
    for (const QObject* guard : guards) {
        Q_ASSERT(guard);
        call.guards.emplace_back(guard);
    }
    _calls.emplace(id, std::move(call));
    return id;
}

int Clock::pendingCount() const
{
    return static_cast<int>(
        std::count_if(_calls.begin(), _calls.end(), [](const auto& kv) { return kv.second.guardsLive(); }));
}

bool Clock::Call::guardsLive() const
{
    return std::all_of(guards.begin(), guards.end(), [](const auto& g) { return !g.isNull(); });
}

bool Clock::Call::guardedBy(const QObject* guard) const
{
    return std::any_of(guards.begin(), guards.end(), [guard](const auto& g) { return g.data() == guard; });
}

bool Clock::cancel(CallId id)
{
    return _calls.erase(id) > 0;
}

void Clock::cancelGuarded(const QObject* guard)
{
    std::erase_if(_calls, [guard](const auto& kv) { return kv.second.guardedBy(guard); });
}

void Clock::reset()
{
    _calls.clear();
    _now = 0;
    _frames = 0;
}

void Clock::step(double dt)
{
    FrameStats::instance().nextFrame();
    const FrameWorkScope work;
    _now += dt;
    ++_frames;
    runDueCalls();
    beforeFrame.dispatch();
    frame.dispatch();
    stepEnding.dispatch();
}

void Clock::runDueCalls()
{
    // Calls scheduled by a running call for a time already past run in the same step.
    for (;;) {
        auto next = _calls.end();
        for (auto it = _calls.begin(); it != _calls.end(); ++it) {
            if (it->second.due > _now + 1e-9)
                continue;
            if (next == _calls.end() || it->second.due < next->second.due ||
                (it->second.due == next->second.due && it->second.order < next->second.order))
                next = it;
        }
        if (next == _calls.end())
            return;
        Call call = std::move(next->second);
        _calls.erase(next);
        if (!call.guardsLive())
            continue;
        call.fn();
    }
}
