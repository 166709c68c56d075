#include "kit/Paint.h"

#include "kit/Brand.h"

#include <QFontMetricsF>
#include <QRadialGradient>

#include <algorithm>

void Paint::box(QPainter& p, const QRectF& r, double radius, const QBrush& fill, const QPen& pen)
{
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void Paint::shadow(QPainter& p, const QRectF& r, double radius, double spread, const QColor& c,
                   QPointF offset)
{
    const int layers = std::max(4, int(spread));
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = layers; i >= 1; --i) {
        const double grow = spread * i / layers;
        const double a = c.alphaF() * (1.0 - double(i) / (layers + 1)) / layers * 2.2;
        p.setBrush(Brand::alpha(c, a));
        const QRectF s = r.translated(offset).adjusted(-grow, -grow, grow, grow);
        p.drawRoundedRect(s, radius + grow, radius + grow);
    }
    p.restore();
}

void Paint::floorShadow(QPainter& p, const QPointF& centre, double width, double height, double opacity)
{
    p.save();
    p.translate(centre);
    // Squashing the vertical axis turns the circular gradient into an elliptic one; `width` must
    // not be zero.
    p.scale(1.0, height / width);
    QRadialGradient g(QPointF(0, 0), width / 2);
    g.setColorAt(0, Brand::alpha(Qt::black, opacity));
    g.setColorAt(0.6, Brand::alpha(Qt::black, opacity * 0.4));
    g.setColorAt(1, Brand::alpha(Qt::black, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), width / 2, width / 2);
    p.restore();
}

QLinearGradient Paint::vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QLinearGradient Paint::horizontal(const QRectF& r, const QColor& left, const QColor& right)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    return g;
}

double Paint::textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

void Paint::text(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& c,
                 int flags)
{
    p.save();
    p.setFont(font);
    p.setPen(c);
    p.drawText(r, flags | Qt::TextSingleLine, text);
    p.restore();
}

void Paint::fitText(QPainter& p, const QRectF& r, const QString& text, QFont font, const QColor& c, int flags)
{
    // Needs a font sized in pixels: one sized in points reports -1 and is never shrunk. Shrinking
    // stops at 6 pixels, so longer text may still overrun.
    while (font.pixelSize() > 6 && textWidth(font, text) > r.width())
        font.setPixelSize(font.pixelSize() - 1);
    Paint::text(p, r, text, font, c, flags);
}

void Paint::wrapText(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& c,
                     int align)
{
    p.save();
    p.setFont(font);
    p.setPen(c);
    p.drawText(r, align | Qt::AlignTop | Qt::TextWordWrap, text);
    p.restore();
}

void Paint::pill(QPainter& p, const QRectF& r, const QColor& fill, const QString& text, const QFont& font,
                 const QColor& textColour)
{
    box(p, r, r.height() / 2, fill);
    Paint::text(p, r, text, font, textColour, Qt::AlignCenter);
}

void Paint::glass(QPainter& p, const QRectF& r, double strength)
{
    QLinearGradient g(r.topLeft(), QPointF(r.left() + r.width() * 0.55, r.bottom()));
    g.setColorAt(0, Brand::alpha(Qt::white, strength));
    g.setColorAt(0.45, Brand::alpha(Qt::white, strength * 0.35));
    // The drop between 0.45 and 0.46 makes the sheen's hard diagonal edge.
    g.setColorAt(0.46, Brand::alpha(Qt::white, 0));
    g.setColorAt(1, Brand::alpha(Qt::white, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    p.restore();
}

void Paint::cover(QPainter& p, const QRectF& target, const QSizeF& design, const Painter& draw)
{
    // The larger ratio wins: 386 by 222 onto 772 by 400 scales by 2, giving a height of 444, with
    // 22 cropped at top and bottom.
    const double scale = std::max(target.width() / design.width(), target.height() / design.height());
    p.save();
    p.setClipRect(target, Qt::IntersectClip);
    p.translate(target.center());
    p.scale(scale, scale);
    p.translate(-design.width() / 2, -design.height() / 2);
    draw(p, QRectF(QPointF(0, 0), design));
    p.restore();
}
