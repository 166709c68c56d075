#pragma once

/// Timing helpers for scenes. Loops are made seamless by building every movement from the
/// loop's phase, so the last frame leads into the first.
namespace Motion {

double clamp01(double x);
/// Progress 0..1 of `t` through the window [start, end].
double window(double t, double start, double end);
double easeInOut(double x);
double easeOut(double x);
double easeIn(double x);
/// Overshooting ease-out, as a card or badge that settles in place.
double backOut(double x);
/// 0 → 1 → 0 over one period: soft pulse.
double pulse(double phase);
/// Rises over [inStart, inEnd], holds, falls over [outStart, outEnd]: a caption that
/// appears and leaves within the loop.
double presence(double t, double inStart, double inEnd, double outStart, double outEnd);
/// Fractional part, for repeating motion.
double wrap(double x);

} // namespace Motion
