#include "tablet/android/components/DetailsToggleBtn.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/components/labels/DetailsToggleBtnLabel.h"
#include "tablet/android/models/ViewDetailsModel.h"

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
    _bg->setScaleX(1);
    _bg->setWidth(std::max(std::round(_label->width()) + EXTRA_WIDTH, MIN_WIDTH));
    _label->setPosition((_bg->width() - _label->width()) / 2, (_bg->height() - _label->height()) / 2);
}

void DetailsToggleBtn::showSelect()
{
    showBackground(true);
}

void DetailsToggleBtn::hideSelect()
{
    showBackground(false);
}

void DetailsToggleBtn::onRemovedFromStage()
{
    _bg->dispose();
    AbstractSprite::onRemovedFromStage();
}
