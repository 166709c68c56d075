/*
 * Subscribes one relay to both the moves and the glide steps of a view, and drops both
 * subscriptions when the view is replaced or the controller dies.
 */
#include "components/ScrollMVC/ScrollController.h"

#include "components/ScrollMVC/AbstractScrollView.h"
#include "components/ScrollMVC/ScrollModel.h"
#include "components/ScrollMVC/ScrollSliderView.h"

ScrollController::ScrollController(DisplayObject* screen, ScrollModel* model) : _screen(screen), _model(model)
{
}

ScrollController::~ScrollController()
{
    detachView();
}

void ScrollController::setView(AbstractScrollView* view)
{
    detachView();
    _view = view;
    if (!view)
        return;
    // The relay captures this model, not the controller, so a later setModel() does not redirect
    // the view already wired.
    const QPointer<ScrollModel> model = _model;
    auto relay = [model](double fraction) {
        if (model)
            model->onScrollViewMove(fraction);
    };
    _moveRoute = view->sigOnMove.add(relay, _screen);
    _swipeRoute = view->sigOnSwipe.add(relay, _screen);
}

void ScrollController::detachView()
{
    if (_view) {
        _view->sigOnMove.remove(_moveRoute);
        _view->sigOnSwipe.remove(_swipeRoute);
    }
    _moveRoute = _swipeRoute = 0;
    _view = nullptr;
}
