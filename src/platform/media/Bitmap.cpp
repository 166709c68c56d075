#include "platform/media/Bitmap.h"

#include <QPainter>

Bitmap::Bitmap(const QImage& image, bool smoothing) : _smoothing(smoothing)
{
    setImage(image);
}

void Bitmap::setImage(const QImage& image)
{
    // Premultiplied pixels are what the raster painter draws fastest.
    _image = image.isNull() || image.format() == QImage::Format_ARGB32_Premultiplied
                 ? image
                 : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    contentChanged();
}

void Bitmap::setSmoothing(bool on)
{
    _smoothing = on;
    update();
}

QRectF Bitmap::contentBounds() const
{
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
