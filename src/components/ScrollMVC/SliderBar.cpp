/*
 * Redraws the whole bar on each height change, so the corners are not stretched, and records the
 * height that slider views read to work out the bar's travel.
 */
#include "components/ScrollMVC/SliderBar.h"

SliderBar::SliderBar()
{
    drawBar(-barWidth / 2, barWidth, INITIAL_HEIGHT, INITIAL_RADIUS);
}

void SliderBar::updateHeight(double h)
{
    drawBar(-barWidth / 2, barWidth, h, RADIUS);
}

void SliderBar::drawBar(double left, double w, double h, double radius)
{
    _barHeight = h;
    Graphics& g = graphics();
    g.clear();
    g.beginFill(COLOR);
    g.drawRoundRect(left, 0, w, h, radius * 2);
    g.endFill();
    graphicsChanged();
}
