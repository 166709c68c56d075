#include "tablet/android/kit/BitmapDataDrawHelper.h"

#include "ane/NativeExtension.h"
#include "platform/DisplayObject.h"

#include <QPainter>

#include <cmath>

namespace {
// Sizes a hair over a whole pixel (from scaling arithmetic) do not get an extra column.
int wholePixels(double size)
{
    return static_cast<int>(std::ceil(size - 1e-6));
}
} // namespace

QImage BitmapDataDrawHelper::makeCopy(DisplayObject* component)
{
    const int w = component ? wholePixels(component->width()) : 0;
    const int h = component ? wholePixels(component->height()) : 0;
    if (w <= 0 || h <= 0) {
        NativeExtension::getInstance()->log(QStringLiteral("BitmapDataDrawHelper"),
                                            QStringLiteral("Nothing to copy: the component has no size."));
        return {};
    }
    QImage copy(w, h, QImage::Format_ARGB32_Premultiplied);
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    component->render(&painter);
    return copy;
}
