/*
 * Maps time to eased progress with stateless functions: window() turns a time into 0..1, the
 * easings bend it, and presence() joins a rise and a fall.
 */
#include "kit/Motion.h"

#include <algorithm>
#include <cmath>

namespace Motion {

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

double window(double t, double start, double end)
{
    // An empty window is a step at `end`, which also avoids dividing by zero.
    return end <= start ? (t >= end ? 1.0 : 0.0) : clamp01((t - start) / (end - start));
}

double easeInOut(double x)
{
    x = clamp01(x);
    return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2;
}

double easeOut(double x)
{
    x = clamp01(x);
    return 1 - (1 - x) * (1 - x);
}

double easeIn(double x)
{
    x = clamp01(x);
    return x * x;
}

double backOut(double x)
{
    x = clamp01(x);
    const double c1 = 1.70158;
    const double c3 = c1 + 1;
    return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
}

double pulse(double phase)
{
    return 0.5 - 0.5 * std::cos(wrap(phase) * 2 * M_PI);
}

double presence(double t, double inStart, double inEnd, double outStart, double outEnd)
{
    return easeOut(window(t, inStart, inEnd)) * (1 - easeIn(window(t, outStart, outEnd)));
}

double wrap(double x)
{
    // floor() keeps negatives in range: -0.25 gives 0.75.
    return x - std::floor(x);
}

} // namespace Motion
