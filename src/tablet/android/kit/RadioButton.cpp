#include "tablet/android/kit/RadioButton.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/ButtonStyles.h"

void RadioButton::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _ring = new Bitmap(BuiltinPictures::get(ButtonStyles::RADIO_OFF_PICTURE), true);
    _dot = new Bitmap(BuiltinPictures::get(ButtonStyles::RADIO_ON_PICTURE), true);
    addChild(_ring);
    addChild(_dot);
    toggle(_on);
}

void RadioButton::toggle(bool on)
{
    _on = on;
    if (_dot)
        _dot->setVisible(on);
}
