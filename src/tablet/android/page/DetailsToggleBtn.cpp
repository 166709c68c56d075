#include "tablet/android/page/DetailsToggleBtn.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/kit/labels/Labels.h"

#include <algorithm>
#include <cmath>

DetailsToggleBtn::DetailsToggleBtn(std::shared_ptr<ViewDetailsModel> model) : _model(std::move(model))
{
    _bg = new Bitmap;
    addChild(_bg);
    _label = new DetailsToggleBtnLabel(_model->detailsTitle);
    _label->setMouseEnabled(false);
    addChild(_label);
    showBackground(false);
    mouseDown.add([this](PointerEvent& e) { click.dispatch(e); });
}

void DetailsToggleBtn::showBackground(bool selected)
{
    _selected = selected;
    _bg->setImage(BuiltinPictures::get(selected ? QStringLiteral("detailsBtnBgPressed.png")
                                                : QStringLiteral("detailsBtnBg.png")));
    const double width = std::max(std::round(_label->width()) + EXTRA_WIDTH, MIN_WIDTH);
    _bg->setScaleX(1);
    _bg->setWidth(width);
    const double height = std::max(_bg->height(), _label->height());
    _label->setPosition((width - _label->width()) / 2, (height - _label->height()) / 2);
    // The whole segment takes presses, also where its picture is transparent.
    graphics().clear();
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, width, height);
    graphicsChanged();
}

void DetailsToggleBtn::showSelect()
{
    showBackground(true);
}

void DetailsToggleBtn::hideSelect()
{
    showBackground(false);
}
