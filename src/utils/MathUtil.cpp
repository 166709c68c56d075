/*
 * Converts degrees to radians, so that 180 gives pi.
 */
#include "utils/MathUtil.h"

#include <numbers>

double MathUtil::degreeToRadian(double degrees)
{
    return degrees / (180.0 / std::numbers::pi);
}
