#pragma once

#include "components/ScrollMVC/AbstractView.h"
#include "platform/Signal.h"

#include <QPointer>

class ScrollModel;
class SliderBar;

/// The thin slider beside a scrolling area: a track and a bar whose height shows the
/// window's share of the content and whose position follows the scroll fraction.
class ScrollSliderView : public AbstractView {
    Q_OBJECT
public:
    static constexpr double TRACK_WIDTH = 2;
    static constexpr quint32 TRACK_COLOR = 0xDFDDDA;

    /// Takes ownership of `bar`.
    ScrollSliderView(ScrollModel* model, SliderBar* bar, double trackHeight);

    /// Sizes the bar for content of height `h` when that exceeds the track; otherwise the
    /// bar stays as it is and stops following the scroll position.
    void updateHeight(double h);
    /// Places the bar for a scroll fraction (after the owner scrolled the view by program).
    void scrollToPercent(double fraction);

    SliderBar* slider() const { return _slider; }
    double trackHeight() const { return _viewportH; }
    double travel() const { return scrollRange; }

protected:
    void init() override;
    void destroy() override;
    /// Draws the track into `_bgBar`.
    virtual void drawTrack();

    SliderBar* _slider;
    QPointer<ScrollModel> _scrollModel;
    double scrollRange = 0;
    DisplayObject* _bgBar = nullptr;
    double _viewportH;

private:
    void onScrollViewHupdate(double h);
    void unsubscribe();

    Signal<double>::Id _heightSubscription = 0;
    Signal<double>::Id _fractionSubscription = 0;
};
