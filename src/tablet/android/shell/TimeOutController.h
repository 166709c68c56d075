#pragma once

#include "platform/DisplayObject.h"
#include "platform/PointerEvent.h"
#include "platform/Signal.h"

#include <QPointer>

#include <functional>
#include <memory>

class Stage;
class Timer;

/// One inactivity countdown: calls an operation once when nobody has pressed the screen
/// for the configured go-back delay. Every press anywhere restarts it from zero.
class TimeOutController {
public:
    /// The countdown of the current AppContext; asserts that one is current.
    static TimeOutController* getInstance();
    ~TimeOutController();

    /// Starts (or restarts) the countdown on `screen`; `onTimeOut` replaces any earlier one.
    /// The delay is read from the global settings when the timer is made. Without a
    /// positive delay nothing counts down.
    void initTimeOutCounter(Stage* screen, std::function<void()> onTimeOut);
    /// Stops the countdown and forgets its timer and press handler; nothing when idle.
    void killTimeOutCounter();
    bool isCounting() const { return _timer != nullptr; }

private:
    friend class AppContext;
    TimeOutController();
    static inline TimeOutController* s_current = nullptr;
    void restart();
    void timeOut();

    std::unique_ptr<Timer> _timer;
    QPointer<Stage> _screen;
    Signal<PointerEvent&>::Id _stageInteractSig = 0;
    Signal<int>::Id _stageKeySig = 0;
    std::function<void()> _onTimeOutFunc;
};
