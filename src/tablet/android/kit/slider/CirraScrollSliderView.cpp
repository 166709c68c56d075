#include "tablet/android/kit/slider/CirraScrollSliderView.h"

CirraScrollSliderView::CirraScrollSliderView(ScrollModel* model, CirraSliderBar* bar, double trackHeight)
    : ScrollSliderView(model, bar, trackHeight)
{
}

void CirraScrollSliderView::drawTrack()
{
    Graphics& g = _bgBar->graphics();
    g.lineStyle(LINE_THICKNESS, TRACK_COLOR);
    g.moveTo(LINE_X, 0);
    g.lineTo(LINE_X, _viewportH);
    _bgBar->graphicsChanged();
}
