#pragma once

#include "platform/Signal.h"

#include <QObject>

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <vector>

/// Records every dispatch of a Signal, with its arguments, for as long as it lives.
template <typename... Args> class SignalRecorder {
public:
    using Call = std::tuple<std::decay_t<Args>...>;

    explicit SignalRecorder(Signal<Args...>& signal)
    {
        signal.add([this](Args... args) { _calls.emplace_back(args...); }, &_guard);
    }

    int count() const { return static_cast<int>(_calls.size()); }
    const Call& at(int i) const { return _calls.at(static_cast<size_t>(i)); }
    const Call& last() const { return _calls.back(); }
    void clear() { _calls.clear(); }

    /// The first argument of every call, in order.
    auto firstArguments() const
    {
        std::vector<std::tuple_element_t<0, Call>> values;
        for (const Call& c : _calls)
            values.push_back(std::get<0>(c));
        return values;
    }
    /// How many calls had `value` as first argument.
    template <typename T> int countOf(const T& value) const
    {
        return static_cast<int>(std::count_if(_calls.begin(), _calls.end(),
                                              [&](const Call& c) { return std::get<0>(c) == value; }));
    }

private:
    QObject _guard;
    std::vector<Call> _calls;
};
