/*
 * Eases along half a cosine wave: 0.25 gives about 0.146.
 */
#include "platform/Ease.h"

#include <cmath>

double Ease::sineInOut(double t)
{
    return -0.5 * (std::cos(M_PI * t) - 1);
}
