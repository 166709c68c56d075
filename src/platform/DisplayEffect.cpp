#include "platform/DisplayEffect.h"

#include "platform/DisplayObject.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

#include <cmath>

void DisplayEffect::setTint(QColor color, double amount)
{
    _tint = color;
    _tintAmount = qBound(0.0, amount, 1.0);
    update();
}

void DisplayEffect::setExposure(double factor)
{
    // 1 leaves the brightness as it is and 0 gives black; negative factors are raised to 0.
    _exposure = std::max(0.0, factor);
    update();
}

void DisplayEffect::setShadow(double distance, double angleDegrees, QColor color, double blur)
{
    const double a = angleDegrees * M_PI / 180.0;
    _shadow = true;
    // The y axis points down, so 0 degrees puts the shadow to the right and 90 degrees puts it
    // below.
    _shadowOffset = QPointF(std::cos(a) * distance, std::sin(a) * distance);
    _shadowColor = color;
    _shadowBlur = std::max(0.0, blur);
    // Needed whenever the result of boundingRectFor changes, or Qt would go on using the old area.
    updateBoundingRect();
    update();
}

void DisplayEffect::setFlatten(bool on)
{
    if (_flatten == on)
        return;
    _flatten = on;
    if (!on)
        _flat = {};
    update();
}

void DisplayEffect::clearShadow()
{
    _shadow = false;
    updateBoundingRect();
    update();
}

QRectF DisplayEffect::boundingRectFor(const QRectF& rect) const
{
    if (!_shadow)
        return rect;
    // The margin is twice the blur radius. A 100 by 100 rectangle at 0,0 with offset (0, 10) and
    // blur 4 grows to x from -8 to 108 and y from 0 to 118.
    const double grow = _shadowBlur * 2;
    return rect.united(rect.translated(_shadowOffset).adjusted(-grow, -grow, grow, grow));
}

// Expects 32-bit premultiplied pixels, as draw() provides, because it reads the rows as QRgb and
// changes them in place.
void DisplayEffect::applyColour(QImage& image) const
{
    if (_tintAmount <= 0 && _exposure == 1.0)
        return;
    const int tr = _tint.red(), tg = _tint.green(), tb = _tint.blue();
    const double k = _tintAmount;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 0)
                continue;
            // Premultiplied: the tint colour is scaled by the pixel's alpha.
            double r = qRed(p) * (1 - k) + tr * a / 255.0 * k;
            double g = qGreen(p) * (1 - k) + tg * a / 255.0 * k;
            double b = qBlue(p) * (1 - k) + tb * a / 255.0 * k;
            // A premultiplied channel must not exceed its alpha. In an opaque pixel, red 100
            // tinted halfway to 200 gives 150; exposure 2 makes that 300, which is capped at 255.
            r = std::min<double>(a, r * _exposure);
            g = std::min<double>(a, g * _exposure);
            b = std::min<double>(a, b * _exposure);
            line[x] = qRgba(int(r), int(g), int(b), a);
        }
    }
}

void DisplayEffect::draw(QPainter* painter)
{
    if (isIdentity()) {
        drawSource(painter);
        return;
    }
    if (_tintAmount <= 0 && _exposure == 1.0 && !_shadow) {
        drawFlat(painter);
        return;
    }
    QPoint offset;
    const QPixmap source =
        sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    applyColour(image);

    if (_shadow) {
        QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        {
            QPainter sp(&shadow);
            sp.drawImage(0, 0, image);
            sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            sp.fillRect(shadow.rect(), _shadowColor);
        }
        if (_shadowBlur > 0) {
            QGraphicsScene scene;
            auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(shadow));
            auto* blur = new QGraphicsBlurEffect;
            blur->setBlurRadius(_shadowBlur);
            item->setGraphicsEffect(blur);
            scene.addItem(item);
            QImage blurred(shadow.size(), QImage::Format_ARGB32_Premultiplied);
            blurred.fill(Qt::transparent);
            QPainter bp(&blurred);
            scene.render(&bp, QRectF(), QRectF(0, 0, shadow.width(), shadow.height()));
            bp.end();
            shadow = blurred;
        }
        painter->drawImage(QPointF(offset) + _shadowOffset, shadow);
    }
    painter->drawImage(offset, image);
}

void DisplayEffect::drawFlat(QPainter* painter)
{
    // The subtree's picture in its own coordinates, over the pixels Qt's source picture
    // would take (the item's and its children's bounds, out to whole pixels). The scene
    // draws the subtree into it, as it does into its own source picture, so each item is
    // drawn with its opacity and the scene keeps track of where it painted them.
    const QRect bounds = (_owner->boundingRect() | _owner->childrenBoundingRect()).toAlignedRect();
    if (bounds.isEmpty())
        return;
    if (_flat.size() != bounds.size())
        _flat = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    _flat.fill(Qt::transparent);
    {
        QPainter flat(&_flat);
        flat.setRenderHints(painter->renderHints());
        flat.translate(-bounds.topLeft());
        drawSource(&flat);
    }
    // One draw of the subtree's picture, smoothed like a bitmap.
    if (_warp.draw(painter, _flat, bounds.topLeft()))
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(bounds.topLeft(), _flat);
}
