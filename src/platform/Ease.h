#pragma once

/// Easing curves: each maps a progress of 0..1 to an eased progress (0 at 0, 1 at 1).
class Ease {
public:
    using Fn = double (*)(double);

    static double linear(double t) { return t; }
    static double quadIn(double t) { return t * t; }
    static double quadOut(double t) { return t * (2 - t); }
    static double quadInOut(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
    static double cubicOut(double t)
    {
        const double u = t - 1;
        return u * u * u + 1;
    }
    /// "Strong" is the quintic curve.
    static double strongIn(double t) { return t * t * t * t * t; }
    static double strongOut(double t)
    {
        const double u = t - 1;
        return u * u * u * u * u + 1;
    }
    static double strongInOut(double t)
    {
        if (t < 0.5)
            return 16 * t * t * t * t * t;
        const double u = 2 * t - 2;
        return 0.5 * u * u * u * u * u + 1;
    }
    static double sineInOut(double t);
    /// Overshoots the target by about 10 % before settling.
    static double backOut(double t)
    {
        constexpr double s = 1.70158;
        const double u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    static double backIn(double t)
    {
        constexpr double s = 1.70158;
        return t * t * ((s + 1) * t - s);
    }
};
