#pragma once

#include <algorithm>

/// The sensible values of a number a document gives, and the value it takes when the
/// document gives one that is not a number. A value outside is brought to the nearest bound.
struct Range {
    double minimum;
    double maximum;
    double fallback;

    double bound(double value) const { return std::clamp(value, minimum, maximum); }
};
