#include "platform/media/Bitmap.h"

#include <QPainter>

Bitmap::Bitmap(const QImage& image, bool smoothing) : _smoothing(smoothing)
{
    setMayOcclude();
    setImage(image);
}

void Bitmap::setImage(const QImage& image)
{
    setDrawableImage(drawable(image));
}

void Bitmap::setDrawableImage(const QImage& image)
{
    Q_ASSERT(image.isNull() || image.format() == QImage::Format_RGB32 ||
             image.format() == QImage::Format_ARGB32_Premultiplied);
    _image = image;
    contentChanged();
}

QImage Bitmap::drawable(const QImage& image)
{
    // The raster painter copies opaque pixels straight and blends premultiplied ones
    // fastest; a picture without a single transparent pixel is kept as opaque.
    if (image.isNull())
        return image;
    if (!image.hasAlphaChannel() || isOpaque(image))
        return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    return image.format() == QImage::Format_ARGB32_Premultiplied
               ? image
               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool Bitmap::isOpaque(const QImage& image)
{
    const QImage argb =
        image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

void Bitmap::setSmoothing(bool on)
{
    _smoothing = on;
    update();
}

QRectF Bitmap::contentBounds() const
{
    // The size takes the device pixel ratio into account: 200 x 100 pixels at ratio 2 cover 100 x
    // 50 units.
    return _image.isNull() ? QRectF() : QRectF(QPointF(0, 0), _image.deviceIndependentSize());
}

void Bitmap::paintContent(QPainter* painter)
{
    if (!_image.isNull())
        drawImage(painter, contentBounds(), _image, _smoothing);
}

void Bitmap::drawImage(QPainter* painter, const QRectF& target, const QImage& image, bool smoothing)
{
    const bool wasSmooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter->drawImage(target, image);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, wasSmooth);
}
