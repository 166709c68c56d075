#pragma once

#include "platform/Signal.h"

#include <QObject>

/// The heights of a scrolling area and the relay of its scroll position: the scroll view
/// reports fractions here and slider views follow them.
class ScrollModel : public QObject {
    Q_OBJECT
public:
    explicit ScrollModel(double viewportHeight, QObject* parent = nullptr);

    double viewportHeight() const { return _viewportHeight; }
    void setViewportHeight(double h) { _viewportHeight = h; }

    double scrollViewH() const { return _scrollViewH; }
    /// Sets the content height and announces it on sigScrollViewHupdate.
    void setScrollViewH(double h);

    /// Negative when the content is taller than the window; its magnitude is the scroll distance.
    double offsetY() const { return _viewportHeight - _scrollViewH; }
    bool showSlider() const { return _scrollViewH > _viewportHeight; }

    /// Relays a scroll fraction (0 top, 1 bottom) to sigScrollViewYupdate.
    void onScrollViewMove(double fraction);

    Signal<double> sigScrollViewHupdate;
    Signal<double> sigScrollViewYupdate;

private:
    double _viewportHeight;
    double _scrollViewH = 0;
};
