#include "tablet/android/kit/OnScreenKeyboardKey.h"

#include "tablet/android/kit/labels/Labels.h"

OnScreenKeyboardKey::OnScreenKeyboardKey(const QString& caption, double width, double height, bool action)
    : _width(width), _height(height)
{
    graphics().beginFill(action ? ACTION_CAP_COLOR : CAP_COLOR);
    graphics().drawRoundRect(0, 0, width, height, CORNER);
    graphics().endFill();
    graphicsChanged();
    _label = new StyledLabel(LabelStyles::ON_SCREEN_KEYBOARD_KEY, {}, -1, -1);
    _label->setMouseEnabled(false);
    addChild(_label);
    setCaption(caption);
    mouseDown.add(
        [this](PointerEvent& e) {
            e.stopPropagation();
            click.dispatch(e);
        },
        this);
}

QString OnScreenKeyboardKey::caption() const
{
    return _label->text();
}

void OnScreenKeyboardKey::setCaption(const QString& caption)
{
    _label->setText(caption);
    _label->setPosition((_width - _label->width()) / 2, (_height - _label->height()) / 2);
}
