#include "tablet/android/kit/SpinLoader.h"

#include "platform/Clock.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/ButtonStyles.h"

void SpinLoader::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _picture = new Bitmap(BuiltinPictures::get(ButtonStyles::LOADER_PICTURE), true);
    _picture->setPosition(-_picture->width() / 2, -_picture->height() / 2);
    _spinner = new DisplayObject;
    _spinner->addChild(_picture);
    addChild(_spinner);
    Clock::instance().frame.add([this] { turn(); }, this);
}

double SpinLoader::angle() const
{
    return _spinner ? _spinner->rotationZ() : 0;
}

void SpinLoader::turn()
{
    _spinner->setRotationZ(_spinner->rotationZ() + ButtonStyles::LOADER_DEGREES_PER_FRAME);
}
