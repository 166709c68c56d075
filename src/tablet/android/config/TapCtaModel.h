#pragma once

#include <QString>

#include <limits>
#include <memory>

class ConfigNode;

/// The tap hint of a demonstration: where the tap icon shows and after how long.
class TapCtaModel {
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    QString copy;
    double xpos = NaN;
    double ypos = NaN;
    /// Seconds before the hint shows.
    double showTapCtaDelay = NaN;

    /// The hint of `node` ("tapCtaCopy", "tapCtaX", "tapCtaY", "showTapCtaDelay"); none
    /// unless "tapCtaCopy" is present.
    static std::shared_ptr<TapCtaModel> read(const ConfigNode& node);
    /// The same, with "showTapCtaDelay" read from `delayNode` instead (a missing or bad
    /// delay is reported at that place).
    static std::shared_ptr<TapCtaModel> read(const ConfigNode& node, const ConfigNode& delayNode);
};
