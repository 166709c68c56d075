#include "kit/Logo.h"

#include "kit/Brand.h"
#include "kit/Paint.h"

#include <QFontMetricsF>

#include <algorithm>

void Logo::mark(QPainter& p, const QRectF& r, const QColor& disc, const QColor& ring)
{
    const double d = std::min(r.width(), r.height());
    const QRectF sq(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(sq);
    QPen pen(ring, d * 0.15);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF arc = sq.adjusted(d * 0.24, d * 0.24, -d * 0.24, -d * 0.24);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: 50° to 310°
    // leaves a 100° opening on the right, where the dot sits.
    p.drawArc(arc, 50 * 16, 260 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(QPointF(sq.center().x() + d * 0.2, sq.center().y()), d * 0.085, d * 0.085);
    p.restore();
}

static QFont wordFont(double height)
{
    // The display face's x-height is about 0.55 of its pixel size; the word mark is lower case.
    return Brand::display(height / 0.55);
}

double Logo::wordmark(QPainter& p, double left, double centreY, double height, const QColor& c)
{
    const QFont font = wordFont(height);
    const QString word = QStringLiteral("cirra");
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(word);
    p.save();
    p.setFont(font);
    p.setPen(c);
    // The baseline lies half an x-height below the centre, which centres letters without
    // ascenders.
    p.drawText(QPointF(left, centreY + fm.xHeight() / 2), word);
    p.restore();
    return w;
}

static constexpr double MARK_GAP = 0.22;

// Width/height ratio the lock-up needs for a product name.
static double lockupAspect(const QString& product)
{
    const QFont font = wordFont(100);
    const double word = QFontMetricsF(font).horizontalAdvance(QStringLiteral("cirra"));
    const double prod =
        product.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ') + product);
    // mark (1.6 x-heights) + gap + words, height about 1.6 x-heights.
    return (160 + 100 * MARK_GAP + word + prod) / 160.0;
}

void Logo::lockup(QPainter& p, const QRectF& r, const QString& product, const QColor& word,
                  const QColor& accent)
{
    const double aspect = lockupAspect(product);
    const double h = std::min(r.height(), r.width() / aspect);
    const double xh = h / 1.6;
    const double cy = r.center().y();
    const QRectF markBox(r.left(), cy - h / 2, h, h);
    mark(p, markBox, Brand::RED, Brand::WHITE);
    double x = markBox.right() + xh * MARK_GAP;
    x += wordmark(p, x, cy, xh, word);
    if (product.isEmpty())
        return;
    const QFont font = wordFont(xh);
    const QFontMetricsF fm(font);
    p.save();
    p.setFont(font);
    p.setPen(accent);
    p.drawText(QPointF(x, cy + fm.xHeight() / 2), QLatin1Char(' ') + product);
    p.restore();
}
