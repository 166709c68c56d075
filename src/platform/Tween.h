#pragma once

#include "platform/Clock.h"
#include "platform/Ease.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class DisplayObject;

/// What a tween changes and how: end values (or start values for a "from" tween),
/// duration modifiers and callbacks. Built fluently:
///     Tween::to(panel, 0.65, TweenVars().z(3000).ease(Ease::quadOut).onComplete(done));
class TweenVars {
public:
    enum class Prop {
        X,
        Y,
        Z,
        RotationZ,
        RotationY,
        ScaleX,
        ScaleY,
        Alpha,
        AutoAlpha,
        Tint,
        Exposure,
        Custom
    };

    TweenVars& x(double v) { return set(Prop::X, v); }
    TweenVars& y(double v) { return set(Prop::Y, v); }
    TweenVars& z(double v) { return set(Prop::Z, v); }
    TweenVars& rotation(double v) { return set(Prop::RotationZ, v); }
    TweenVars& rotationY(double v) { return set(Prop::RotationY, v); }
    TweenVars& scaleX(double v) { return set(Prop::ScaleX, v); }
    TweenVars& scaleY(double v) { return set(Prop::ScaleY, v); }
    TweenVars& scale(double v) { return set(Prop::ScaleX, v).set(Prop::ScaleY, v); }
    TweenVars& alpha(double v) { return set(Prop::Alpha, v); }
    /// Opacity that also hides the component at 0 and shows it above 0.
    TweenVars& autoAlpha(double v) { return set(Prop::AutoAlpha, v); }
    /// Tints towards `rgb` by `amount` (0..1); amount 0 removes the tint.
    TweenVars& tint(quint32 rgb, double amount = 1.0)
    {
        _tintColor = rgb;
        return set(Prop::Tint, amount);
    }
    TweenVars& exposure(double factor) { return set(Prop::Exposure, factor); }
    /// Any number the caller can read and write; `name` decides what overwrites what.
    TweenVars& custom(const QString& name, std::function<double()> get, std::function<void(double)> put,
                      double v);

    TweenVars& ease(Ease::Fn fn)
    {
        _ease = fn;
        return *this;
    }
    TweenVars& delay(double seconds)
    {
        _delay = seconds;
        return *this;
    }
    TweenVars& onStart(std::function<void()> fn)
    {
        _onStart = std::move(fn);
        return *this;
    }
    TweenVars& onUpdate(std::function<void()> fn)
    {
        _onUpdate = std::move(fn);
        return *this;
    }
    TweenVars& onComplete(std::function<void()> fn)
    {
        _onComplete = std::move(fn);
        return *this;
    }
    /// A component the callbacks touch besides the target: the tween ends, without its
    /// callbacks, when `other` is destroyed or leaves the stage, as it does with its target.
    TweenVars& guard(const QObject* other)
    {
        Q_ASSERT(other);
        _guards.push_back(other);
        return *this;
    }

private:
    friend class Tween;
    struct Entry {
        Prop prop;
        double value;
        QString name;
        std::function<double()> get;
        std::function<void(double)> put;
    };
    TweenVars& set(Prop p, double v);

    std::vector<Entry> _entries;
    quint32 _tintColor = 0;
    Ease::Fn _ease = Ease::quadOut;
    double _delay = 0;
    std::function<void()> _onStart, _onUpdate, _onComplete;
    std::vector<const QObject*> _guards;
};

/// A timed change of display properties on the application clock.
///
/// A tween reads its start values when its delay has passed, then runs for its
/// duration. When it starts it takes over those of its properties that other running
/// tweens of the same target are changing; their other properties go on.
///
/// Nothing timed outlives what it touches: a tween ends when its target or any of its
/// guards (TweenVars::guard) is destroyed or leaves the stage, and a delayed call when any
/// of its guards does. Work that touches a component therefore names it as a guard.
class Tween {
public:
    using Handle = quint64;

    static Handle to(DisplayObject* target, double duration, const TweenVars& vars);
    /// From the given values to the current ones; the start values apply at once.
    static Handle from(DisplayObject* target, double duration, const TweenVars& vars);
    /// Calls `fn` after `delay` seconds; `owner` lets killDelayedCallsOf() drop it.
    static Clock::CallId delayedCall(double delay, std::function<void()> fn, const QObject* owner = nullptr);
    /// Calls `fn` after `delay` seconds unless one of `guards` (every component `fn`
    /// touches) has been destroyed or has left the stage by then.
    static Clock::CallId delayedCall(double delay, std::function<void()> fn,
                                     std::initializer_list<const QObject*> guards);

    static void killTweensOf(const DisplayObject* target, bool complete = false);
    /// Ends, without callbacks, the tweens that name `guard` with TweenVars::guard().
    static void killTweensGuardedBy(const QObject* guard);
    static void killDelayedCallsOf(const QObject* owner) { Clock::instance().cancelGuarded(owner); }
    static void kill(Handle handle);
    /// Jumps every tween of `target` to its end, with callbacks (teardown, tests).
    static void finish(const DisplayObject* target);
    static bool isTweening(const DisplayObject* target);
    static int activeCount();

    static double read(const DisplayObject* target, TweenVars::Prop prop);
    static void write(DisplayObject* target, TweenVars::Prop prop, double value, quint32 tintColor = 0);
};
