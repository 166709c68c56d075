// Pictures of the address check's result screens: a house under the brand mark, with a
// check when the service is available there and a faded signal when it is not. The ground
// stays transparent so the page's own background shows around the picture.

#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Icons.h"
#include "kit/Logo.h"
#include "kit/Paint.h"

#include <QPainterPath>

namespace {

void house(QPainter& p, const QRectF& r, const QColor& wall, const QColor& roof)
{
    const QRectF body(r.left() + r.width() * 0.15, r.top() + r.height() * 0.45, r.width() * 0.7,
                      r.height() * 0.55);
    Paint::floorShadow(p, QPointF(r.center().x(), r.bottom()), r.width() * 0.9, r.height() * 0.08, 0.25);
    Paint::box(p, body, 6, wall, QPen(Brand::alpha(Brand::MID_GREY, 0.6), 2));
    QPainterPath roofPath;
    roofPath.moveTo(r.left(), body.top() + 4);
    roofPath.lineTo(r.center().x(), r.top());
    roofPath.lineTo(r.right(), body.top() + 4);
    roofPath.closeSubpath();
    p.fillPath(roofPath, roof);
    const QRectF door(r.center().x() - r.width() * 0.08, body.bottom() - body.height() * 0.5,
                      r.width() * 0.16, body.height() * 0.5);
    Paint::box(p, door, 3, Brand::SLATE);
}

// params: available (flag).
void addressResult(QPainter& p, const Frame& f, const Params& params)
{
    const bool available = params.flag("available", true);
    const double size = f.height() * 0.3;
    const QRectF home(f.width() / 2 - size / 2, f.height() * 0.06, size, size);
    house(p, home, Brand::WHITE, available ? Brand::RED : Brand::MID_GREY);
    const QRectF badge(home.right() - size * 0.12, home.top() + size * 0.18, size * 0.36, size * 0.36);
    Paint::shadow(p, badge, badge.width() / 2, 6, Brand::alpha(Qt::black, 0.25));
    Paint::box(p, badge, badge.width() / 2, available ? Brand::GO_GREEN : Brand::DARK_GREY);
    const QRectF glyph = badge.adjusted(badge.width() * 0.22, badge.height() * 0.22, -badge.width() * 0.22,
                                        -badge.height() * 0.22);
    if (available)
        Icons::check(p, glyph, Brand::WHITE, badge.width() * 0.1);
    else
        Icons::wifi(p, glyph, Brand::WHITE, Brand::alpha(Brand::WHITE, 0.3), 3, 0.34);
    Logo::mark(p, QRectF(home.left() - size * 0.45, home.top() + size * 0.1, size * 0.3, size * 0.3),
               available ? Brand::RED : Brand::MID_GREY, Brand::WHITE);
}

const ArtRegistry::Entry entries[] = {
    {"addressResult", addressResult},
};

} // namespace
