#include "tablet/android/kit/CloseBtn.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/ButtonStyles.h"

CloseBtn::CloseBtn()
{
    _picture = new Bitmap(BuiltinPictures::get(ButtonStyles::CLOSE_PICTURE), true);
    _pictureSize = QSizeF(_picture->width(), _picture->height());
    graphics().beginFill(0, 0);
    graphics().drawCircle(_pictureSize.width() / 2, _pictureSize.height() / 2, touchRadius());
    graphics().endFill();
    graphicsChanged();
    addChild(_picture);
    mouseDown.add([this](PointerEvent& e) { click.dispatch(e); });
}

double CloseBtn::width() const
{
    return _pictureSize.width() * scaleX();
}

double CloseBtn::height() const
{
    return _pictureSize.height() * scaleY();
}

double CloseBtn::touchRadius() const
{
    return _pictureSize.width();
}
