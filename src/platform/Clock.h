#pragma once

#include "platform/Signal.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

/// The application clock. Frames, delayed calls, repeating timers and tweens all
/// run on it; nothing else in the app reads real time.
///
/// In the app the clock follows real time (start()); tests step it by hand with
/// advance() or advanceFrames() and never wait. Each step runs, in order: the delayed
/// calls that have come due (earliest first), the per-frame work of the tween engine
/// (beforeFrame), the per-frame notification (frame), then the hand-over of work done off
/// the main thread (stepEnding).
class Clock : public QObject {
    Q_OBJECT
public:
    static constexpr int FRAME_RATE = 24;
    static constexpr double FRAME_DURATION = 1.0 / FRAME_RATE;

    using CallId = quint64;

    static Clock& instance();

    /// Seconds since the clock began.
    double now() const { return _now; }
    quint64 frameCount() const { return _frames; }

    /// Follows real time from now on, one step per display frame.
    void start();
    void stop();
    bool isRunning() const { return _driver.isActive(); }

    /// Steps the clock by whole frames of 1/24 s, then by any remainder.
    void advance(double seconds);
    void advanceFrames(int frames);

    /// Runs `fn` once after `delay` seconds. With a guard, the call is dropped when the
    /// guard is destroyed, and cancelGuarded(guard) drops it.
    CallId callLater(double delay, std::function<void()> fn, const QObject* guard = nullptr);
    /// The same with several guards: the call is dropped as soon as any one of them is
    /// destroyed or named by cancelGuarded(). A call that touches several components names
    /// every one of them, so that it dies with whichever goes first.
    CallId callLater(double delay, std::function<void()> fn, std::initializer_list<const QObject*> guards);
    bool cancel(CallId id);
    void cancelGuarded(const QObject* guard);
    bool isPending(CallId id) const { return _calls.contains(id); }
    /// Calls waiting to run, not counting those whose guards have gone (leak checks).
    int pendingCount() const;

    /// Runs before the per-frame notification at every step; the tween engine hangs here.
    Signal<> beforeFrame;
    /// The per-frame notification (24 a second).
    Signal<> frame;
    /// Runs last at every step: what worker threads did for the main thread (decoded
    /// pictures) is handed over here, so the frame drawn after the step shows it.
    Signal<> stepEnding;

    /// Forgets every pending call and sets the time back to 0 (tests). Frame handlers
    /// stay: they belong to their owners (the tween engine among them), who remove them.
    void reset();

private:
    Clock();
    void step(double dt);
    void runDueCalls();

    struct Call {
        double due = 0;
        quint64 order = 0;
        std::function<void()> fn;
        std::vector<QPointer<const QObject>> guards;
        bool guardsLive() const;
        bool guardedBy(const QObject* guard) const;
    };

    double _now = 0;
    quint64 _frames = 0;
    quint64 _nextCall = 0;
    std::map<CallId, Call> _calls;
    QTimer _driver;
    QElapsedTimer _real;
    double _realAtLastStep = 0;
};
