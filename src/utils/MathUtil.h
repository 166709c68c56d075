#pragma once

/// Small numeric helpers.
class MathUtil {
public:
    MathUtil() = delete;

    static double degreeToRadian(double degrees);
};
