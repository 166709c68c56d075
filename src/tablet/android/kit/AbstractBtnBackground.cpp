#include "tablet/android/kit/AbstractBtnBackground.h"

#include "platform/media/Bitmap.h"
#include "tablet/android/kit/BitmapDataDrawHelper.h"

namespace {

struct Fill {
    quint32 rgb;
    double alpha;
};

Fill fillOf(const QString& type)
{
    if (type == AbstractBtnBackground::TYPE_GREY_FLAT)
        return {ButtonStyles::GREY_FLAT_FILL, 1};
    if (type == AbstractBtnBackground::TYPE_RED_FLAT)
        return {ButtonStyles::RED_FLAT_FILL, 1};
    return {0, 0};
}

} // namespace

AbstractBtnBackground::AbstractBtnBackground(const QString& type, double w)
{
    const Fill fill = fillOf(type);
    DisplayObject shape;
    shape.graphics().beginFill(fill.rgb, fill.alpha);
    shape.graphics().drawRect(0, 0, w, ButtonStyles::BAR_HEIGHT);
    shape.graphics().endFill();
    shape.graphicsChanged();
    _picture = new Bitmap(BitmapDataDrawHelper::makeCopy(&shape));
    addChild(_picture);
}
