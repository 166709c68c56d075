#include "kit/Icons.h"

#include "kit/Brand.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

static void fillPath(QPainter& p, const QPainterPath& path, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

// Round caps and joins make strokes that meet at a point, such as an arrow's three lines, join
// without notches.
static QPen strokePen(const QColor& c, double w)
{
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Icons::play(QPainter& p, const QRectF& r, const QColor& c)
{
    QPainterPath path;
    // Leaving 18 % free on the left moves the triangle's centre of mass from 33 % to about 45 % of
    // the width, so it looks centred in a round button.
    path.moveTo(r.left() + r.width() * 0.18, r.top());
    path.lineTo(r.right(), r.center().y());
    path.lineTo(r.left() + r.width() * 0.18, r.bottom());
    path.closeSubpath();
    fillPath(p, path, c);
}

void Icons::pause(QPainter& p, const QRectF& r, const QColor& c)
{
    // Across the width this gives 8 % margin, 32 % bar, 20 % gap, 32 % bar and 8 % margin.
    const double w = r.width() * 0.32;
    QPainterPath path;
    path.addRoundedRect(QRectF(r.left() + r.width() * 0.08, r.top(), w, r.height()), w * 0.2, w * 0.2);
    path.addRoundedRect(QRectF(r.right() - r.width() * 0.08 - w, r.top(), w, r.height()), w * 0.2, w * 0.2);
    fillPath(p, path, c);
}

void Icons::skip(QPainter& p, const QRectF& r, const QColor& c, Direction direction)
{
    const bool right = direction == Direction::Right;
    QPainterPath path;
    for (int i = 0; i < 2; ++i) {
        // Each triangle fills one half of the box. For Left the two x values swap roles, which
        // mirrors both triangles without a transform.
        const double x0 = r.left() + r.width() * 0.5 * i;
        const double x1 = x0 + r.width() * 0.5;
        path.moveTo(right ? x0 : x1, r.top());
        path.lineTo(right ? x1 : x0, r.center().y());
        path.lineTo(right ? x0 : x1, r.bottom());
        path.closeSubpath();
    }
    fillPath(p, path, c);
}

void Icons::record(QPainter& p, const QPointF& centre, double radius, const QColor& c)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    fillPath(p, path, c);
}

void Icons::check(QPainter& p, const QRectF& r, const QColor& c, double stroke)
{
    QPainterPath path;
    // The points lie on the box's edges, so the stroke reaches half its width outside; callers
    // need to leave that room.
    path.moveTo(r.left(), r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.38, r.bottom());
    path.lineTo(r.right(), r.top());
    p.save();
    p.setPen(strokePen(c, stroke));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void Icons::chevron(QPainter& p, const QRectF& r, const QColor& c, double stroke, Direction direction)
{
    // Unlike check(), the line is moved in by half its width, so its straight extent stays within
    // the box.
    const QRectF in = r.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    QPainterPath path;
    switch (direction) {
    case Direction::Right:
        path.moveTo(in.topLeft());
        path.lineTo(in.right(), in.center().y());
        path.lineTo(in.bottomLeft());
        break;
    case Direction::Left:
        path.moveTo(in.topRight());
        path.lineTo(in.left(), in.center().y());
        path.lineTo(in.bottomRight());
        break;
    case Direction::Up:
        path.moveTo(in.bottomLeft());
        path.lineTo(in.center().x(), in.top());
        path.lineTo(in.bottomRight());
        break;
    case Direction::Down:
        path.moveTo(in.topLeft());
        path.lineTo(in.center().x(), in.bottom());
        path.lineTo(in.topRight());
        break;
    }
    p.save();
    QPen pen = strokePen(c, stroke);
    // Replaces the round ends of strokePen() with sharp ones, giving the chevron a pointed tip and
    // square ends.
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void Icons::wifi(QPainter& p, const QRectF& r, const QColor& on, const QColor& off, int arcs, double strength)
{
    const QPointF base(r.center().x(), r.bottom() - r.height() * 0.08);
    // The step is chosen so that the outermost arc with its stroke just fits. With height 100 and
    // 3 arcs it is 24.6, the radii are 31.9, 56.5 and 81.1, and the top edge ends about 6 below
    // the box's top. The added 0.5 also keeps the divisor above zero when there are no arcs.
    const double step = r.height() * 0.86 / (arcs + 0.5);
    const double stroke = step * 0.42;
    p.save();
    // The dot has no half-lit stage: any strength above 0 lights it fully.
    p.setBrush(strength > 0 ? on : off);
    p.setPen(Qt::NoPen);
    p.drawEllipse(base, stroke * 0.7, stroke * 0.7);
    for (int i = 1; i <= arcs; ++i) {
        // Strength fills the arcs from the inside out. With 3 arcs and strength 0.5 the product is
        // 1.5, so the first arc is fully lit, the second half blended and the third off.
        const double lit = std::clamp(strength * arcs - (i - 1), 0.0, 1.0);
        p.setPen(strokePen(Brand::mix(off, on, lit), stroke));
        const double rad = step * (i + 0.3);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock; 45 to
        // 135 degrees is the quarter that opens upwards.
        p.drawArc(QRectF(base.x() - rad, base.y() - rad, rad * 2, rad * 2), 45 * 16, 90 * 16);
    }
    p.restore();
}

void Icons::lock(QPainter& p, const QRectF& r, const QColor& c)
{
    const QRectF body(r.left(), r.top() + r.height() * 0.42, r.width(), r.height() * 0.58);
    p.save();
    p.setPen(strokePen(c, r.width() * 0.14));
    p.setBrush(Qt::NoBrush);
    const QRectF shackle(r.left() + r.width() * 0.2, r.top() + r.width() * 0.07, r.width() * 0.6,
                         r.height() * 0.66);
    p.drawArc(shackle, 0, 180 * 16);
    p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), body.top()));
    p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), body.top()));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(body, r.width() * 0.1, r.width() * 0.1);
    p.restore();
}

void Icons::person(QPainter& p, const QRectF& r, const QColor& c)
{
    QPainterPath path;
    const double head = r.width() * 0.22;
    path.addEllipse(QPointF(r.center().x(), r.top() + head * 1.05), head, head);
    QRectF shoulders(r.left() + r.width() * 0.1, r.top() + r.height() * 0.52, r.width() * 0.8,
                     r.height() * 0.9);
    QPainterPath body;
    body.addEllipse(shoulders);
    QPainterPath clip;
    clip.addRect(QRectF(r.left(), r.top(), r.width(), r.height()));
    path.addPath(body.intersected(clip));
    fillPath(p, path, c);
}

void Icons::cloudUpload(QPainter& p, const QRectF& r, const QColor& c, const QColor& arrow)
{
    QPainterPath cloud;
    const double w = r.width();
    const double h = r.height();
    cloud.addEllipse(QRectF(r.left() + w * 0.08, r.top() + h * 0.42, w * 0.36, h * 0.42));
    cloud.addEllipse(QRectF(r.left() + w * 0.26, r.top() + h * 0.12, w * 0.46, h * 0.6));
    cloud.addEllipse(QRectF(r.left() + w * 0.56, r.top() + h * 0.36, w * 0.36, h * 0.48));
    cloud.addRoundedRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.56, w * 0.6, h * 0.28), h * 0.1, h * 0.1);
    // Merges the three puffs and the flat base, whose overlaps would otherwise be punched out by
    // the odd-even fill.
    fillPath(p, cloud.simplified(), c);
    p.save();
    p.setPen(strokePen(arrow, w * 0.07));
    // The arrow is stroked over the finished cloud; both lines of its head start at the tip, so
    // the round caps close it.
    const QPointF top(r.center().x(), r.top() + h * 0.34);
    const QPointF bottom(r.center().x(), r.top() + h * 0.74);
    p.drawLine(top, bottom);
    p.drawLine(top, top + QPointF(-w * 0.11, h * 0.12));
    p.drawLine(top, top + QPointF(w * 0.11, h * 0.12));
    p.restore();
}

void Icons::clock(QPainter& p, const QRectF& r, const QColor& c, double hours)
{
    p.save();
    p.setPen(strokePen(c, r.width() * 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(r.width() * 0.05, r.width() * 0.05, -r.width() * 0.05, -r.width() * 0.05));
    const QPointF o = r.center();
    // Angles run clockwise from twelve, hence sine for x and minus cosine for y, as y grows
    // downwards. For 3.5 hours the short hand points to 105 degrees.
    const double a = hours / 12.0 * 2 * M_PI;
    p.drawLine(o, o + QPointF(std::sin(a) * r.width() * 0.22, -std::cos(a) * r.width() * 0.22));
    // The fraction of the hour turns the long hand: 3.5 leaves 0.5, which is 180 degrees, straight
    // down.
    const double m = std::fmod(hours, 1.0) * 2 * M_PI;
    p.drawLine(o, o + QPointF(std::sin(m) * r.width() * 0.32, -std::cos(m) * r.width() * 0.32));
    p.restore();
}

void Icons::star(QPainter& p, const QPointF& centre, double radius, const QColor& c)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten points lie 36 degrees apart, starting straight up. Even ones sit on the outer radius
        // and odd ones at 45 % of it, which makes five spikes.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rad = i % 2 ? radius * 0.45 : radius;
        const QPointF pt = centre + QPointF(std::cos(a) * rad, std::sin(a) * rad);
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    fillPath(p, path, c);
}

void Icons::gift(QPainter& p, const QRectF& r, const QColor& box, const QColor& ribbon)
{
    const QRectF lid(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.2);
    const QRectF body(r.left() + r.width() * 0.06, lid.bottom(), r.width() * 0.88, r.bottom() - lid.bottom());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(box);
    p.drawRoundedRect(body, r.width() * 0.04, r.width() * 0.04);
    p.setBrush(box.lighter(115));
    p.drawRoundedRect(lid, r.width() * 0.04, r.width() * 0.04);
    p.setBrush(ribbon);
    p.drawRect(
        QRectF(r.center().x() - r.width() * 0.07, lid.top(), r.width() * 0.14, r.bottom() - lid.top()));
    p.setPen(strokePen(ribbon, r.width() * 0.08));
    p.setBrush(Qt::NoBrush);
    const QPointF knot(r.center().x(), lid.top());
    p.drawEllipse(
        QRectF(knot.x() - r.width() * 0.3, r.top() + r.height() * 0.06, r.width() * 0.28, r.height() * 0.22));
    p.drawEllipse(QRectF(knot.x() + r.width() * 0.02, r.top() + r.height() * 0.06, r.width() * 0.28,
                         r.height() * 0.22));
    p.restore();
}

void Icons::tap(QPainter& p, const QPointF& tip, double size, const QColor& c, double ripple)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        const double k = std::fmod(ripple + i * 0.5, 1.0);
        p.setPen(strokePen(Brand::alpha(c, (1 - k) * 0.7), size * 0.05));
        p.drawEllipse(tip, size * (0.2 + 0.45 * k), size * (0.2 + 0.45 * k));
    }
    // Index finger: a rounded bar from the tip down-right, with the hand's back behind it.
    QPainterPath hand;
    const double f = size * 0.2;
    hand.addRoundedRect(QRectF(tip.x() - f / 2, tip.y() - f / 2, f, size * 0.75), f / 2, f / 2);
    hand.addRoundedRect(QRectF(tip.x() - f * 0.4, tip.y() + size * 0.38, size * 0.62, size * 0.6),
                        size * 0.16, size * 0.16);
    hand.addRoundedRect(QRectF(tip.x() + f * 0.55, tip.y() + size * 0.3, f * 0.9, size * 0.36), f * 0.45,
                        f * 0.45);
    hand.addRoundedRect(QRectF(tip.x() + f * 1.5, tip.y() + size * 0.36, f * 0.9, size * 0.34), f * 0.45,
                        f * 0.45);
    hand = hand.simplified();
    p.setPen(strokePen(Brand::alpha(Qt::black, 0.35), size * 0.03));
    p.setBrush(c);
    p.drawPath(hand);
    p.restore();
}
