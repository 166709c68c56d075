#include "kit/Captions.h"

#include "kit/Brand.h"
#include "kit/Icons.h"
#include "kit/Paint.h"

#include <algorithm>

void Captions::bar(QPainter& p, const QRectF& r, const QString& text, double presence)
{
    if (presence <= 0)
        return;
    const double h = r.height() * 0.14;
    const QFont font = Brand::display(h * 0.5);
    // The band grows with its text until 0.1 h is left at the right edge; fitText() gets the same
    // band for longer texts.
    const double w = std::min(r.width() - h * 0.5, Paint::textWidth(font, text) + h * 1.2);
    // In a frame 1000 high h is 140 and the band rests 49 above the bottom. At presence 0.5 it
    // sits 70 left of its final place.
    const QRectF band(r.left() + h * 0.4 - (1 - presence) * h, r.bottom() - h * 1.35, w, h);
    p.save();
    p.setOpacity(p.opacity() * presence);
    Paint::box(p, band, h * 0.12, Brand::alpha(Qt::black, 0.72));
    p.fillRect(QRectF(band.left(), band.top(), h * 0.14, band.height()), Brand::BRIGHT_RED);
    Paint::fitText(p, band.adjusted(h * 0.4, 0, -h * 0.2, 0), text, font, Qt::white);
    p.restore();
}

void Captions::headline(QPainter& p, const QRectF& r, const QString& kicker, const QString& title,
                        double presence)
{
    if (presence <= 0)
        return;
    const double unit = r.height() * 0.09;
    p.save();
    p.setOpacity(p.opacity() * presence);
    const double x = r.left() + unit - (1 - presence) * unit;
    if (!kicker.isEmpty())
        Paint::text(p, QRectF(x, r.top() + unit * 0.6, r.width(), unit), kicker.toUpper(),
                    Brand::display(unit * 0.62), Brand::RED);
    Paint::fitText(p, QRectF(x, r.top() + unit * 1.4, r.width() - unit * 2, unit * 1.5), title,
                   Brand::display(unit * 1.15), Brand::BLACK);
    p.restore();
}

void Captions::badge(QPainter& p, const QPointF& topLeft, double height, const QString& text, bool dot,
                     double opacity)
{
    const QFont font = Brand::display(height * 0.58);
    const double pad = height * 0.4;
    const double dotSpace = dot ? height * 0.55 : 0;
    const QRectF r(topLeft, QSizeF(Paint::textWidth(font, text) + pad * 2 + dotSpace, height));
    p.save();
    p.setOpacity(p.opacity() * opacity);
    Paint::box(p, r, height * 0.22, Brand::RED);
    if (dot)
        Icons::record(p, QPointF(r.left() + pad + height * 0.12, r.center().y()), height * 0.16, Qt::white);
    Paint::text(p, r.adjusted(pad + dotSpace, 0, 0, 0), text, font, Qt::white,
                Qt::AlignLeft | Qt::AlignVCenter);
    p.restore();
}
