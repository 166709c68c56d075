#include "tablet/android/kit/AbstractButton.h"

#include "abstracts/AbstractTextField.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/AbstractBtnBackground.h"

#include <algorithm>

AbstractButton::AbstractButton()
{
    mouseDown.add([this](PointerEvent& e) { click.dispatch(e); });
}

double AbstractButton::barWidth() const
{
    return _btnBg ? _btnBg->width() : 0;
}

void AbstractButton::build(AbstractTextField* label, const QString& background,
                           const ButtonStyles::Kind& kind)
{
    _label = label;
    const double w = std::max(_label->width() + kind.space, kind.minWidth);
    _btnBg = new AbstractBtnBackground(background, w);
    addChildAt(_btnBg, 0);
    if (kind.arrow == ButtonStyles::Arrow::Forward)
        layoutForward();
    else
        layoutBackward();
    _arrow->setTint(kind.arrowTint);
}

void AbstractButton::makeGroup(const QString& arrowPicture)
{
    _labelContainer = new DisplayObject;
    _labelContainer->addChild(_label);
    _label->setPosition(0, 0);
    _arrow = new Bitmap(BuiltinPictures::get(arrowPicture), true);
    _labelContainer->addChild(_arrow);
    addChild(_labelContainer);
}

void AbstractButton::centreGroup()
{
    _labelContainer->setPosition((_btnBg->width() - _labelContainer->width()) / 2,
                                 (_btnBg->height() - _labelContainer->height()) / 2);
}

void AbstractButton::layoutForward()
{
    makeGroup(ButtonStyles::FORWARD_ARROW);
    _arrow->setPosition(_label->x() + _label->width() + ButtonStyles::ARROW_GAP,
                        (_label->height() - _arrow->height()) / 2);
    centreGroup();
}

void AbstractButton::layoutBackward()
{
    makeGroup(ButtonStyles::BACK_ARROW);
    _arrow->setPosition(_label->x() - ButtonStyles::ARROW_GAP - _arrow->width(),
                        (_label->height() - _arrow->height()) / 2);
    centreGroup();
}
