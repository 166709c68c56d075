#pragma once

#include "components/ScrollMVC/AbstractScrollView.h"
#include "components/ScrollMVC/ScrollModel.h"
#include "components/ScrollMVC/ScrollSliderView.h"

#include <QPointer>

/// Wires a scroll view to a model: the view's moves and glide steps become the model's
/// scroll fractions, which slider views follow by themselves.
///
/// The screen that makes the controller owns it; the routing ends when the controller is
/// destroyed or the screen goes.
class ScrollController {
public:
    ScrollController(DisplayObject* screen, ScrollModel* model);
    ~ScrollController();
    ScrollController(const ScrollController&) = delete;
    ScrollController& operator=(const ScrollController&) = delete;

    void setView(AbstractScrollView* view);
    void setSliderView(ScrollSliderView* slider) { _sliderView = slider; }
    /// The model that later setView() calls route to.
    void setModel(ScrollModel* model) { _model = model; }

    AbstractScrollView* view() const { return _view; }
    ScrollSliderView* sliderView() const { return _sliderView; }
    ScrollModel* model() const { return _model; }

private:
    void detachView();

    QPointer<DisplayObject> _screen;
    QPointer<ScrollModel> _model;
    QPointer<AbstractScrollView> _view;
    QPointer<ScrollSliderView> _sliderView;
    Signal<double>::Id _moveRoute = 0;
    Signal<double>::Id _swipeRoute = 0;
};
