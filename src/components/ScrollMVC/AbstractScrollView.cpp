/*
 * Scrolls a view by moving its own y between _origY at the top and _scrollTop at the far end.
 * setHeight() listens for presses only when the content is taller than the window; a press then
 * follows the pointer, and the release glides on from the last movement. Signals report the
 * position as a fraction along the way. init() has to run at the resting position, since both
 * bounds derive from it.
 */
#include "components/ScrollMVC/AbstractScrollView.h"

#include "components/ScrollMVC/ScrollModel.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

#include <utility>

#include <algorithm>

AbstractScrollView::AbstractScrollView(ScrollModel* model) : _scrollModel(model)
{
    Q_ASSERT(model);
}

void AbstractScrollView::init()
{
    _origY = y();
    // An owner that activated the view before it joined the stage gets its bound right.
    if (_scrollModel)
        _scrollTop = _scrollModel->offsetY() + _origY;
    swallowMoves();
}

// With _origY 100 and an offset of -400, y at -100 gives -200 / -400 = 0.5; the top gives 0 and
// the far end 1.
double AbstractScrollView::scrollFraction() const
{
    const double offset = _scrollModel ? _scrollModel->offsetY() : 0;
    // Content exactly as tall as the window has no scroll distance.
    return offset == 0 ? 0 : (y() - _origY) / offset;
}

double AbstractScrollView::contentHeight() const
{
    // The window's mask limits height(); the scroll decision needs the whole content.
    QRectF bounds;
    // Child rectangles are mapped into this view's coordinates before they are united; hidden
    // children add nothing.
    for (const DisplayObject* child : children())
        if (child->isVisible())
            bounds |= child->mapRectToParent(child->localBounds());
    return bounds.height();
}

void AbstractScrollView::activate()
{
    setHeight(contentHeight());
}

void AbstractScrollView::setHeight(double h)
{
    if (!_scrollModel)
        return;
    // Zero asks for the height to be measured from the children.
    const double content = h == 0 ? contentHeight() : h;
    if (content > _scrollModel->viewportHeight()) {
        // The check keeps repeated calls from stacking press handlers.
        if (_pressSubscription == 0)
            _pressSubscription = mouseDown.add([this](PointerEvent& e) { onPress(e); });
    } else {
        // exchange() zeroes the stored id as it unsubscribes, so a later call with taller content
        // can subscribe again.
        mouseDown.remove(std::exchange(_pressSubscription, 0));
        dropMoveHandler();
        dropReleaseSubscription();
    }
    _scrollTop = _scrollModel->offsetY() + _origY;
}

void AbstractScrollView::deactivate()
{
    removeAllEventListeners();
}

void AbstractScrollView::removeAllEventListeners()
{
    dropReleaseSubscription();
    mouseDown.remove(std::exchange(_pressSubscription, 0));
    dropMoveHandler();
}

void AbstractScrollView::destroy()
{
    // The glide's callbacks capture this view, so the tween has to end before the view is
    // destroyed.
    Tween::killTweensOf(this);
    AbstractView::destroy();
}

void AbstractScrollView::onPress(PointerEvent& e)
{
    Stage* s = stage();
    if (!s)
        return;
    dropReleaseSubscription();
    _releaseStage = s;
    // The release is awaited on the stage, so a drag also ends when the pointer is let go outside
    // the view.
    _releaseSubscription = s->stageMouseUp.add([this](PointerEvent& up) { onRelease(up); }, this);
    // A press during a glide stops it where it is.
    Tween::killTweensOf(this);
    sigOnDown.dispatch(e.stageY());
    _lastY = e.stageY();
    dropMoveHandler();
    _moveSubscription = mouseMove.add([this](PointerEvent& m) { onDragMove(m); });
    e.stopPropagation();
}

void AbstractScrollView::onDragMove(PointerEvent& e)
{
    if (!_scrollModel || !_scrollModel->showSlider())
        return;
    _velocity = e.stageY() - _lastY;
    _lastY = e.stageY();
    // The clamp needs _scrollTop at or below _origY. With bounds -300 and 100, a move of -50 from
    // -280 stops at -300.
    setPos(0, std::clamp(y() + _velocity, _scrollTop, _origY));
    sigOnMove.dispatch(scrollFraction());
    e.stopPropagation();
}

void AbstractScrollView::onRelease(PointerEvent& e)
{
    dropReleaseSubscription();
    const double target = std::clamp(y() + _velocity * GLIDE_FACTOR, _scrollTop, _origY);
    if (target != y()) {
        Tween::to(this, GLIDE_DURATION,
                  TweenVars()
                      .y(target)
                      .ease(Ease::quadOut)
                      .onUpdate([this] { sigOnSwipe.dispatch(scrollFraction()); })
                      .onComplete([this] { sigOnScrollStopped.dispatch(); }));
    } else {
        // Without a distance to glide no tween runs, so the stop is signalled here instead of on
        // completion.
        sigOnScrollStopped.dispatch();
    }
    dropMoveHandler();
    swallowMoves();
    sigOnUp.dispatch(e.stageY());
    // Otherwise a later press without a move would glide with this drag's velocity.
    _velocity = 0;
    e.stopPropagation();
}

// Outside a drag, moves over the view are stopped here so they do not propagate further. The drag
// handler shares the same subscription id, so one of the two is active at a time.
void AbstractScrollView::swallowMoves()
{
    dropMoveHandler();
    _moveSubscription = mouseMove.add([](PointerEvent& m) { m.stopPropagation(); });
}

void AbstractScrollView::dropMoveHandler()
{
    mouseMove.remove(std::exchange(_moveSubscription, 0));
}

void AbstractScrollView::dropReleaseSubscription()
{
    // The stage is remembered from the press, because stage() may no longer return it once the
    // view has been removed.
    if (_releaseStage)
        _releaseStage->stageMouseUp.remove(_releaseSubscription);
    _releaseSubscription = 0;
    _releaseStage = nullptr;
}
