#pragma once

#include "components/ScrollMVC/AbstractView.h"

#include <QPointer>

class ScrollModel;
class Stage;

/// Content that scrolls vertically under a fixed window by dragging. After a release the
/// content glides on in the direction of the last movement and stops softly.
///
/// Set-up: place the view at x 0 of its parent and at its resting y before adding it (that
/// y becomes the top bound), set the model's scrollViewH to the content's height, then
/// activate(). The window's mask belongs to the owner.
///
/// States: idle (no press subscription), ready, dragging (press until release) and gliding
/// (after a release that moves on, until the glide ends or a press stops it).
class AbstractScrollView : public AbstractView {
    Q_OBJECT
public:
    static constexpr double GLIDE_FACTOR = 5;
    static constexpr double GLIDE_DURATION = 0.4;

    explicit AbstractScrollView(ScrollModel* model);

    ScrollModel* scrollModel() const { return _scrollModel; }
    double origY() const { return _origY; }
    void setOrigY(double y) { _origY = y; }
    /// The lowest y allowed: the content's bottom at the window's bottom.
    double scrollTop() const { return _scrollTop; }
    /// 0 with the content at its top, 1 with its bottom at the window's bottom.
    double scrollFraction() const;
    bool isDragging() const { return _releaseSubscription != 0; }

    /// The height of everything the view holds, whatever the window's mask shows.
    double contentHeight() const;
    void activate();
    /// Takes `h` (the content's height when 0) as the content height: scrolling is on while
    /// it exceeds the window's height. Recomputes the lower bound.
    void setHeight(double h = 0) override;
    void deactivate();
    void resetVelocity() { _velocity = 0; }

    Signal<double> sigOnDown;
    Signal<double> sigOnUp;
    Signal<double> sigOnMove;
    Signal<double> sigOnSwipe;
    Signal<> sigOnScrollStopped;

protected:
    void init() override;
    void removeAllEventListeners() override;
    void destroy() override;

private:
    void onPress(PointerEvent& e);
    void onDragMove(PointerEvent& e);
    void onRelease(PointerEvent& e);
    void swallowMoves();
    void dropMoveHandler();
    void dropReleaseSubscription();

    QPointer<ScrollModel> _scrollModel;
    double _origY = 0;
    double _scrollTop = 0;
    double _velocity = 0;
    double _lastY = 0;
    Signal<PointerEvent&>::Id _pressSubscription = 0;
    Signal<PointerEvent&>::Id _moveSubscription = 0;
    Signal<PointerEvent&>::Id _releaseSubscription = 0;
    QPointer<Stage> _releaseStage;
};
