#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

/// A typed publish/subscribe object. Handlers run in the order they were added.
///
/// Re-entrancy: a handler may add or remove handlers (its own included) and may
/// free the object that owns this signal during a dispatch. Handlers added during
/// a dispatch first run on the next dispatch; handlers removed during a dispatch
/// that have not run yet do not run. A handler added with a guard object is
/// dropped once the guard is destroyed.
template <typename... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Id = quint64;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { *_alive = false; }

    Id add(Handler handler, const QObject* guard = nullptr)
    {
        return insert(std::move(handler), guard, false);
    }
    Id addOnce(Handler handler, const QObject* guard = nullptr)
    {
        return insert(std::move(handler), guard, true);
    }

    bool remove(Id id)
    {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }

    /// Drops every handler that was added with the given guard.
    void removeGuarded(const QObject* guard)
    {
        std::erase_if(_entries, [guard](const auto& e) {
            if (e->hasGuard && e->guard.data() == guard) {
                e->removed = true;
                return true;
            }
            return false;
        });
    }

    void removeAll()
    {
        for (auto& e : _entries)
            e->removed = true;
        _entries.clear();
    }

    int numListeners() const
    {
        int n = 0;
        for (const auto& e : _entries)
            n += e->isLive() ? 1 : 0;
        return n;
    }

    void dispatch(Args... args)
    {
        const auto alive = _alive;
        const auto snapshot = _entries;
        for (const auto& e : snapshot) {
            if (e->removed)
                continue;
            if (e->hasGuard && !e->guard) {
                remove(e->id);
                continue;
            }
            if (e->once)
                remove(e->id);
            // Copy: the handler may remove itself and so free its own std::function.
            const Handler handler = e->handler;
            handler(args...);
            if (!*alive)
                return;
        }
    }

private:
    struct Entry {
        Id id = 0;
        Handler handler;
        bool once = false;
        bool hasGuard = false;
        bool removed = false;
        QPointer<const QObject> guard;
        bool isLive() const { return !removed && (!hasGuard || guard); }
    };

    Id insert(Handler handler, const QObject* guard, bool once)
    {
        auto e = std::make_shared<Entry>();
        e->id = ++_nextId;
        e->handler = std::move(handler);
        e->once = once;
        e->hasGuard = guard != nullptr;
        e->guard = guard;
        _entries.push_back(std::move(e));
        return _nextId;
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Id _nextId = 0;
};
