/*
 * Computes expected text sizes straight from Qt's font metrics and examines rendered pictures
 * pixel by pixel. The pixel checks share one loop, which limits them to an optional area.
 */
#include "support/TextProbe.h"

#include "platform/DisplayObject.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QFontMetricsF TextProbe::metrics(const QString& face, int px)
{
    QFont font(face);
    font.setPixelSize(px);
    return QFontMetricsF(font);
}

double TextProbe::advance(const QString& face, int px, const QString& text)
{
    return metrics(face, px).horizontalAdvance(text);
}

double TextProbe::lineWidth(const QString& face, int px, const QString& text)
{
    const QFontMetricsF fm = metrics(face, px);
    // A right bearing of -1.5 adds 1.5 and a positive one adds nothing. The empty check is needed
    // because back() requires at least one character.
    return fm.horizontalAdvance(text) + (text.isEmpty() ? 0 : std::max(0.0, -fm.rightBearing(text.back())));
}

double TextProbe::lineHeight(const QString& face, int px)
{
    const QFontMetricsF fm = metrics(face, px);
    return std::ceil(fm.ascent() + fm.descent());
}

QImage TextProbe::render(DisplayObject& object)
{
    // Rounded up, so a fractional size does not cut off the last row or column.
    QImage image(int(std::ceil(object.width())), int(std::ceil(object.height())),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    object.render(&painter);
    return image;
}

namespace {
template <typename Fn> void forEachPixel(const QImage& image, const QRect& within, Fn&& fn)
{
    // A null rectangle means the whole picture; any other is clipped to it, so no pixel outside is
    // read.
    const QRect area = within.isNull() ? image.rect() : within & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            fn(x, y, image.pixelColor(x, y));
}
} // namespace

QRect TextProbe::inkBounds(const QImage& image, std::optional<QRgb> background, const QRect& within)
{
    QRect bounds;
    forEachPixel(image, within, [&](int x, int y, const QColor& c) {
        // The comparison with a background includes alpha. Without any ink the result stays a null
        // rectangle.
        const bool ink = background ? c.rgba() != *background : c.alpha() > 0;
        if (ink)
            bounds |= QRect(x, y, 1, 1);
    });
    return bounds;
}

int TextProbe::countColor(const QImage& image, quint32 rgb, int tolerance, const QRect& within)
{
    const QColor want(QRgb(rgb & 0xFFFFFF));
    int n = 0;
    forEachPixel(image, within, [&](int, int, const QColor& c) {
        // With a tolerance of 24, channel differences of 10, 10 and 4 still count, while 10, 10
        // and 5 do not.
        const int d = std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
                      std::abs(c.blue() - want.blue());
        if (c.alpha() == 255 && d <= tolerance)
            ++n;
    });
    return n;
}

double TextProbe::inkAmount(const QImage& image)
{
    double sum = 0;
    // Two half-transparent pixels add up to about one.
    forEachPixel(image, {}, [&](int, int, const QColor& c) { sum += c.alphaF(); });
    return sum;
}
