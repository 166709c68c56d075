#include "tablet/android/page/BottomNavBtn.h"

#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/kit/labels/Labels.h"

BottomNavBtn::BottomNavBtn(std::shared_ptr<ViewDetailsModel> model)
    : _model(std::move(model)), _label(new BottomNavBtnLabel(_model->detailsTitle))
{
    _label->setMouseEnabled(false);
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(-TOUCH_MARGIN, -TOUCH_MARGIN, _label->width() + 2 * TOUCH_MARGIN,
                        _label->height() + 2 * TOUCH_MARGIN);
    graphicsChanged();
    addChild(_label);
    mouseDown.add([this](PointerEvent& e) { click.dispatch(e); });
}

double BottomNavBtn::width() const
{
    return _label->width() * scaleX();
}

double BottomNavBtn::height() const
{
    return _label->height() * scaleY();
}
