#include "tablet/android/kit/slider/CirraSliderBar.h"

CirraSliderBar::CirraSliderBar()
{
    drawBar(0, WIDTH, INITIAL_HEIGHT, INITIAL_RADIUS);
}

void CirraSliderBar::updateHeight(double h)
{
    drawBar(0, WIDTH, h, RADIUS);
}
