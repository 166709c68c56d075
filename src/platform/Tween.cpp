#include "platform/Tween.h"

#include "platform/DisplayObject.h"
#include "platform/Log.h"

#include <QColor>

#include <algorithm>
#include <map>

namespace {

using Prop = TweenVars::Prop;

// One property on its way between two values. The name, get and put are filled for custom
// properties only; the others go through Tween::read() and Tween::write().
struct Track {
    Prop prop;
    QString name;
    double from = 0;
    double to = 0;
    std::function<double()> get;
    std::function<void(double)> put;
};

struct Running {
    Tween::Handle id = 0;
    QPointer<DisplayObject> target;
    const DisplayObject* key = nullptr;
    double duration = 0;
    double created = 0;
    double delay = 0;
    std::vector<Track> tracks;
    Ease::Fn ease = Ease::quadOut;
    std::function<void()> onStart, onUpdate, onComplete;
    quint32 tintTo = 0;
    quint32 tintFrom = 0;
    bool started = false;
    std::vector<QPointer<const QObject>> guards;

    /// Whether the target and every guard are still there.
    bool live() const
    {
        return target && std::all_of(guards.begin(), guards.end(), [](const auto& g) { return !g.isNull(); });
    }
    bool guardedBy(const QObject* guard) const
    {
        return std::any_of(guards.begin(), guards.end(),
                           [guard](const auto& g) { return g.data() == guard; });
    }
};

// Properties that write the same thing overwrite each other.
int group(Prop p)
{
    return p == Prop::AutoAlpha ? static_cast<int>(Prop::Alpha) : static_cast<int>(p);
}

bool sameProperty(const Track& a, const Track& b)
{
    return group(a.prop) == group(b.prop) && (a.prop != Prop::Custom || a.name == b.name);
}

// Blends two RGB colours channel by channel and leaves the top byte 0. Adding 0.5 rounds to the
// nearest value: 0 to 255 at t = 0.5 gives 127.5 + 0.5 = 128.
quint32 mix(quint32 a, quint32 b, double t)
{
    auto ch = [t](int x, int y) { return static_cast<quint32>(x + (y - x) * t + 0.5) & 0xFF; };
    return (ch((a >> 16) & 0xFF, (b >> 16) & 0xFF) << 16) | (ch((a >> 8) & 0xFF, (b >> 8) & 0xFF) << 8) |
           ch(a & 0xFF, b & 0xFF);
}

class Engine {
public:
    static Engine& get()
    {
        static Engine engine;
        return engine;
    }

    Engine()
    {
        Clock::instance().beforeFrame.add([this] { frame(); });
    }

    Tween::Handle add(Running r)
    {
        r.id = ++_nextId;
        const Tween::Handle id = r.id;
        _tweens.emplace(id, std::move(r));
        return id;
    }

    // The pointer stays good while other tweens are added or erased, because map nodes do not
    // move. It dangles once this tween itself is erased.
    Running* find(Tween::Handle id)
    {
        auto it = _tweens.find(id);
        return it == _tweens.end() ? nullptr : &it->second;
    }

    void erase(Tween::Handle id) { _tweens.erase(id); }

    // Returns handles rather than records so that callers can erase tweens while they walk the
    // list.
    std::vector<Tween::Handle> of(const DisplayObject* target) const
    {
        std::vector<Tween::Handle> ids;
        for (const auto& [id, r] : _tweens)
            if (r.key == target)
                ids.push_back(id);
        return ids;
    }

    std::vector<Tween::Handle> guardedBy(const QObject* guard) const
    {
        std::vector<Tween::Handle> ids;
        for (const auto& [id, r] : _tweens)
            if (r.guardedBy(guard))
                ids.push_back(id);
        return ids;
    }

    int count() const { return static_cast<int>(_tweens.size()); }

    /// Takes the tracks of `starting` away from the other running tweens of its target.
    void overwrite(const Running& starting)
    {
        for (Tween::Handle id : of(starting.key)) {
            Running* other = find(id);
            // A tween still waiting out its delay keeps its tracks; it takes the properties over
            // in its turn when it starts.
            if (!other || other->id == starting.id || !other->started)
                continue;
            std::erase_if(other->tracks, [&](const Track& t) {
                return std::any_of(starting.tracks.begin(), starting.tracks.end(),
                                   [&](const Track& s) { return sameProperty(s, t); });
            });
            // A tween with nothing left to change is dropped without its onComplete.
            if (other->tracks.empty())
                erase(id);
        }
    }

    void capture(Running& r)
    {
        for (Track& t : r.tracks)
            t.from = t.prop == Prop::Custom ? t.get() : Tween::read(r.target, t.prop);
        // An untinted object has no colour to come from, so the blend begins at the target colour
        // and only the amount changes.
        r.tintFrom = r.target->tintAmount() > 0 ? r.target->tintColor() : r.tintTo;
    }

    void apply(Running& r, double progress)
    {
        // The last step uses 1 whatever the ease function would return, so the value cannot stop
        // short of its end. In between, a track from 10 to 30 with e = 0.75 gets 25.
        const double e = progress >= 1 ? 1.0 : r.ease(progress);
        for (const Track& t : r.tracks) {
            const double v = t.from + (t.to - t.from) * e;
            if (t.prop == Prop::Custom)
                t.put(v);
            else
                Tween::write(r.target, t.prop, v, mix(r.tintFrom, r.tintTo, e));
        }
    }

    /// Runs one step of `id` (to its end when `toEnd`); an ended tween is erased.
    void step(Tween::Handle id, double now, bool toEnd)
    {
        Running* r = find(id);
        if (!r)
            return;
        if (!r->live()) {
            erase(id);
            return;
        }
        const double elapsed = toEnd ? r->duration : now - r->created - r->delay;
        if (elapsed < 0)
            return;
        if (!r->started) {
            r->started = true;
            capture(*r);
            overwrite(*r);
            if (auto start = r->onStart) {
                start();
                if (!(r = find(id)))
                    return;
            }
        }
        const bool ended = toEnd || r->duration <= 0 || elapsed >= r->duration - 1e-9;
        const double progress = ended ? 1.0 : elapsed / r->duration;
        apply(*r, progress);
        if (auto update = r->onUpdate) {
            update();
            if (!(r = find(id)))
                return;
        }
        if (progress >= 1) {
            auto complete = r->onComplete;
            erase(id);
            if (complete)
                complete();
        }
    }

    void frame()
    {
        const double now = Clock::instance().now();
        // Steps and their callbacks change the map, so the loop walks a copy of the handles. A
        // tween added meanwhile waits for the next frame, and one killed meanwhile is not found
        // and is skipped.
        std::vector<Tween::Handle> ids;
        ids.reserve(_tweens.size());
        for (const auto& kv : _tweens)
            ids.push_back(kv.first);
        for (Tween::Handle id : ids)
            step(id, now, false);
    }

private:
    std::map<Tween::Handle, Running> _tweens;
    Tween::Handle _nextId = 0;
};

Running makeRunning(DisplayObject* target, double duration, std::vector<Track> tracks, quint32 tintColor,
                    Ease::Fn ease, double delay, std::function<void()> onStart,
                    std::function<void()> onUpdate, std::function<void()> onComplete,
                    const std::vector<const QObject*>& guards)
{
    Running r;
    r.guards.assign(guards.begin(), guards.end());
    r.target = target;
    r.key = target;
    r.duration = std::max(0.0, duration);
    r.created = Clock::instance().now();
    r.delay = std::max(0.0, delay);
    r.tracks = std::move(tracks);
    r.ease = ease ? ease : Ease::linear;
    r.onStart = std::move(onStart);
    r.onUpdate = std::move(onUpdate);
    r.onComplete = std::move(onComplete);
    r.tintTo = tintColor;
    return r;
}

} // namespace

TweenVars& TweenVars::set(Prop p, double v)
{
    // Setting a property again replaces the earlier entry: x(10).x(20) leaves one entry with 20.
    // Custom entries share one Prop value, so they must not be removed by it.
    std::erase_if(_entries, [p](const Entry& e) { return e.prop == p && p != Prop::Custom; });
    _entries.push_back({p, v, {}, {}, {}});
    return *this;
}

TweenVars& TweenVars::custom(const QString& name, std::function<double()> get,
                             std::function<void(double)> put, double v)
{
    _entries.push_back({Prop::Custom, v, name, std::move(get), std::move(put)});
    return *this;
}

namespace {

/// A target that is gone means a caller kept a pointer past its component's life: the
/// tween is refused with a line rather than written through freed memory.
bool refusesGone(const DisplayObject* target)
{
    if (DisplayObject::isLive(target))
        return false;
    Log::write(QStringLiteral("Tween"), QStringLiteral("a tween on a component that is gone is dropped"));
    return true;
}

} // namespace

Tween::Handle Tween::to(DisplayObject* target, double duration, const TweenVars& vars)
{
    Q_ASSERT(target);
    if (refusesGone(target))
        return 0;
    std::vector<Track> tracks;
    for (const auto& e : vars._entries)
        tracks.push_back({e.prop, e.name, 0, e.value, e.get, e.put});
    return Engine::get().add(makeRunning(target, duration, std::move(tracks), vars._tintColor, vars._ease,
                                         vars._delay, vars._onStart, vars._onUpdate, vars._onComplete,
                                         vars._guards));
}

Tween::Handle Tween::from(DisplayObject* target, double duration, const TweenVars& vars)
{
    Q_ASSERT(target);
    if (refusesGone(target))
        return 0;
    // The current values become the end; the given values apply at once and are the start.
    std::vector<Track> tracks;
    const quint32 tintNow = target->tintAmount() > 0 ? target->tintColor() : vars._tintColor;
    for (const auto& e : vars._entries) {
        const double now = e.prop == Prop::Custom ? e.get() : read(target, e.prop);
        tracks.push_back({e.prop, e.name, 0, now, e.get, e.put});
    }
    for (const auto& e : vars._entries) {
        if (e.prop == Prop::Custom)
            e.put(e.value);
        else
            write(target, e.prop, e.value, vars._tintColor);
    }
    Running r = makeRunning(target, duration, std::move(tracks), tintNow, vars._ease, vars._delay,
                            vars._onStart, vars._onUpdate, vars._onComplete, vars._guards);
    auto& engine = Engine::get();
    const Handle id = engine.add(std::move(r));
    // A from-tween owns its properties from the moment it is made.
    if (Running* made = engine.find(id)) {
        made->started = true;
        for (size_t i = 0; i < made->tracks.size(); ++i)
            made->tracks[i].from = vars._entries[i].value;
        made->tintFrom = vars._tintColor;
        engine.overwrite(*made);
    }
    return id;
}

Clock::CallId Tween::delayedCall(double delay, std::function<void()> fn, const QObject* owner)
{
    return Clock::instance().callLater(delay, std::move(fn), owner);
}

Clock::CallId Tween::delayedCall(double delay, std::function<void()> fn,
                                 std::initializer_list<const QObject*> guards)
{
    return Clock::instance().callLater(delay, std::move(fn), guards);
}

void Tween::killTweensOf(const DisplayObject* target, bool complete)
{
    auto& engine = Engine::get();
    // The handles are collected beforehand, so tweens that a completion callback starts on this
    // target are left running.
    for (Handle id : engine.of(target)) {
        if (complete)
            engine.step(id, Clock::instance().now(), true);
        else
            engine.erase(id);
    }
}

void Tween::killTweensGuardedBy(const QObject* guard)
{
    auto& engine = Engine::get();
    for (Handle id : engine.guardedBy(guard))
        engine.erase(id);
}

void Tween::kill(Handle handle)
{
    Engine::get().erase(handle);
}

void Tween::finish(const DisplayObject* target)
{
    killTweensOf(target, true);
}

bool Tween::isTweening(const DisplayObject* target)
{
    return !Engine::get().of(target).empty();
}

int Tween::activeCount()
{
    return Engine::get().count();
}

double Tween::read(const DisplayObject* t, TweenVars::Prop prop)
{
    switch (prop) {
    case Prop::X:
        return t->x();
    case Prop::Y:
        return t->y();
    case Prop::Z:
        return t->z();
    case Prop::RotationZ:
        return t->rotationZ();
    case Prop::RotationY:
        return t->rotationY();
    case Prop::ScaleX:
        return t->scaleX();
    case Prop::ScaleY:
        return t->scaleY();
    case Prop::Alpha:
        return t->alpha();
    case Prop::AutoAlpha:
        return t->isVisible() ? t->alpha() : 0.0;
    case Prop::Tint:
        return t->tintAmount();
    case Prop::Exposure:
        return t->exposure();
    case Prop::Custom:
        break;
    }
    return 0;
}

void Tween::write(DisplayObject* t, TweenVars::Prop prop, double v, quint32 tintColor)
{
    switch (prop) {
    case Prop::X:
        t->setX(v);
        break;
    case Prop::Y:
        t->setY(v);
        break;
    case Prop::Z:
        t->setZ(v);
        break;
    case Prop::RotationZ:
        t->setRotationZ(v);
        break;
    case Prop::RotationY:
        t->setRotationY(v);
        break;
    case Prop::ScaleX:
        t->setScaleX(v);
        break;
    case Prop::ScaleY:
        t->setScaleY(v);
        break;
    case Prop::Alpha:
        t->setAlpha(v);
        break;
    case Prop::AutoAlpha:
        t->setAlpha(v);
        t->setVisible(v > 0);
        break;
    case Prop::Tint:
        t->setTint(tintColor, v);
        break;
    case Prop::Exposure:
        t->setExposure(v);
        break;
    case Prop::Custom:
        break;
    }
}
