#pragma once

#include <functional>
#include <memory>
#include <utility>

/// Wraps `fn` so that it runs at most once, however many copies of the wrapper are
/// called and however often: for a completion that several animations may report.
/// An empty `fn` gives a wrapper that does nothing.
inline std::function<void()> callOnce(std::function<void()> fn)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(fn));
    return [pending] {
        if (!*pending)
            return;
        const std::function<void()> run = std::exchange(*pending, {});
        run();
    };
}
