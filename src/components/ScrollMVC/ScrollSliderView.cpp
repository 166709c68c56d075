/*
 * Keeps a bar in step with a scroll model: a height announcement resizes the bar and returns it to
 * the top, and a fraction moves it along the free part of the track. The fraction subscription is
 * held just while the content exceeds the track, and id 0 stands for none. Leaving the stage ends
 * both subscriptions before the child pointers are cleared.
 */
#include "components/ScrollMVC/ScrollSliderView.h"

#include "components/ScrollMVC/ScrollModel.h"
#include "components/ScrollMVC/SliderBar.h"

#include <utility>

ScrollSliderView::ScrollSliderView(ScrollModel* model, SliderBar* bar, double trackHeight)
    : _slider(bar), _scrollModel(model), _viewportH(trackHeight)
{
    Q_ASSERT(model && bar);
    updateHeight(model->scrollViewH());
    addChild(_slider);
    _heightSubscription = model->sigScrollViewHupdate.add([this](double h) { onScrollViewHupdate(h); }, this);
}

void ScrollSliderView::init()
{
    _bgBar = new DisplayObject;
    // Index 0 puts the track behind the bar, which the constructor has already added.
    addChildAt(_bgBar, 0);
    drawTrack();
}

void ScrollSliderView::drawTrack()
{
    Graphics& g = _bgBar->graphics();
    g.beginFill(TRACK_COLOR);
    g.drawRect(-TRACK_WIDTH / 2, 0, TRACK_WIDTH, _viewportH);
    g.endFill();
    _bgBar->graphicsChanged();
}

void ScrollSliderView::updateHeight(double h)
{
    if (!_scrollModel || !_slider)
        return;
    if (h > _viewportH) {
        if (_fractionSubscription == 0)
            _fractionSubscription =
                _scrollModel->sigScrollViewYupdate.add([this](double f) { scrollToPercent(f); }, this);
        // A track of 400 and content of 1000 give a bar of 160 and a range of 240, so fraction 0.5
        // puts the bar at y 120.
        _slider->setHeight(_viewportH * _viewportH / h);
        scrollRange = _viewportH - _slider->barHeight();
    } else {
        _scrollModel->sigScrollViewYupdate.remove(std::exchange(_fractionSubscription, 0));
    }
}

void ScrollSliderView::onScrollViewHupdate(double h)
{
    updateHeight(h);
    if (_slider)
        _slider->setY(0);
}

void ScrollSliderView::scrollToPercent(double fraction)
{
    if (_slider)
        _slider->setY(scrollRange * fraction);
}

void ScrollSliderView::destroy()
{
    unsubscribe();
    removeChildren();
    _slider = nullptr;
    _bgBar = nullptr;
    AbstractView::destroy();
}

void ScrollSliderView::unsubscribe()
{
    if (!_scrollModel)
        return;
    _scrollModel->sigScrollViewHupdate.remove(std::exchange(_heightSubscription, 0));
    _scrollModel->sigScrollViewYupdate.remove(std::exchange(_fractionSubscription, 0));
}
