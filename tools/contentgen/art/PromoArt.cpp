// The promotion: the small picture of the corner button and the large offer picture of
// the overlay, each in two themes ("launch" and "holiday") so a content update can
// change the offer. Every text on them comes from the media list.

#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Devices.h"
#include "kit/Icons.h"
#include "kit/Logo.h"
#include "kit/Paint.h"
#include "kit/Shows.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Paints two still pictures of one offer, a small badge and a large feature panel, and pairs each
// with a name in the table at the end. Both painters first turn their parameters into a Theme,
// whose colours and festive flag then decide the tints, the scenes on the devices and whether snow
// and a gift appear. Layers go down back to front, so the order of calls is part of the design. No
// state is kept between calls, and scene times are constants.
struct Theme {
    QColor ground;     // picture background
    QColor groundEdge; // its darker end
    QColor ink;        // headline colour
    QColor soft;       // body text colour
    bool festive;
};

Theme theme(const Params& params)
{
    if (params.text("theme") == QLatin1String("holiday"))
        return {QColor(0x2A, 0x0B, 0x10), QColor(0x0F, 0x04, 0x06), Qt::white, QColor(0xF1, 0xD9, 0xDB),
                true};
    return {QColor(0xFF, 0xFF, 0xFF), QColor(0xEE, 0xEF, 0xF2), Brand::BLACK, Brand::TEXT_GREY, false};
}

// Scatters flakes by index instead of a random generator, so the same arguments give the same
// picture each time. The fractional part of a large multiple of a sine lands in 0 to 1 and is
// scaled to the rectangle; index 0 gives 0 for both, the top left corner. The painter's pen and
// brush are left changed.
void snow(QPainter& p, const QRectF& r, int count, double size)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double a = std::sin(i * 12.9898) * 43758.5453;
        const double b = std::sin(i * 78.233) * 12345.678;
        const double x = r.left() + (a - std::floor(a)) * r.width();
        const double y = r.top() + (b - std::floor(b)) * r.height();
        // Varies the opacity of the dots: index 3 gives 21 % 10 = 1, so 0.25 + 0.05 = 0.30.
        // Multiples of five become stars with a fixed 0.6 instead.
        p.setBrush(Brand::alpha(Qt::white, 0.25 + 0.5 * ((i * 7) % 10) / 10.0));
        if (i % 5 == 0)
            Icons::star(p, QPointF(x, y), size * 1.6, Brand::alpha(Qt::white, 0.6));
        else
            p.drawEllipse(QPointF(x, y), size * 0.5, size * 0.5);
    }
}

// The corner button's picture: a round badge with a ribbon across it.
// params: theme, ribbon.
void promoBadge(QPainter& p, const Frame& f, const Params& params)
{
    const Theme t = theme(params);
    const QRectF r = f.rect().adjusted(6, 4, -6, -8);
    Paint::shadow(p, r, r.width() / 2, 5, Brand::alpha(Qt::black, 0.3), {0, 3});
    QRadialGradient disc(r.center() - QPointF(r.width() * 0.2, r.height() * 0.25), r.width() * 0.8);
    disc.setColorAt(0, t.festive ? QColor(0x5A, 0x14, 0x1C) : Brand::BRIGHT_RED);
    disc.setColorAt(1, t.festive ? QColor(0x1A, 0x06, 0x08) : Brand::DEEP_RED);
    p.setPen(QPen(Qt::white, r.width() * 0.035));
    p.setBrush(disc);
    p.drawEllipse(r);
    p.save();
    QPainterPath clip;
    clip.addEllipse(r);
    p.setClipPath(clip);
    if (t.festive) {
        snow(p, r, 24, r.width() * 0.025);
        Icons::gift(p,
                    QRectF(r.center().x() - r.width() * 0.24, r.top() + r.height() * 0.16, r.width() * 0.48,
                           r.height() * 0.48),
                    Brand::BRIGHT_RED, QColor(0xF5, 0xD0, 0x6B));
    } else {
        const QRectF tv(r.center().x() - r.width() * 0.3, r.top() + r.height() * 0.2, r.width() * 0.6,
                        r.height() * 0.42);
        Devices::tv(p, tv, [](QPainter& q, const QRectF& screen) {
            Shows::paint(q, screen, QStringLiteral("harbor"), 1.5, 0);
        });
        Devices::router(p,
                        QRectF(tv.right() - r.width() * 0.06, tv.top() + tv.height() * 0.3, r.width() * 0.12,
                               r.height() * 0.3),
                        1);
    }
    p.restore();
    // The ribbon: a white band across the lower part with folded ends.
    const QRectF band(r.left() - r.width() * 0.06, r.top() + r.height() * 0.66, r.width() * 1.12,
                      r.height() * 0.2);
    QPainterPath ribbon;
    ribbon.addRoundedRect(band, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCC, 0xCC, 0xCF));
    p.drawRect(QRectF(band.left(), band.bottom() - 2, band.height() * 0.4, 6));
    p.drawRect(QRectF(band.right() - band.height() * 0.4, band.bottom() - 2, band.height() * 0.4, 6));
    p.setBrush(Qt::white);
    p.drawPath(ribbon);
    Paint::fitText(p, band.adjusted(6, 0, -6, 0), params.requireText("ribbon"),
                   Brand::display(band.height() * 0.62), t.festive ? Brand::DEEP_RED : Brand::RED,
                   Qt::AlignCenter);
}

void priceBlock(QPainter& p, const QPointF& at, const Params& params, const Theme& t)
{
    const QFont big = Brand::display(92);
    const QString whole = params.requireText("price");
    const double w = Paint::textWidth(big, whole);
    Paint::text(p, QRectF(at.x(), at.y(), w + 4, 100), whole, big, t.festive ? Qt::white : Brand::RED);
    Paint::text(p, QRectF(at.x() + w + 8, at.y() + 14, 200, 34), params.text("cents"), Brand::display(32),
                t.festive ? Qt::white : Brand::RED);
    Paint::text(p, QRectF(at.x() + w + 8, at.y() + 50, 240, 24), params.text("per"), Brand::text(19), t.soft);
    Paint::text(p, QRectF(at.x() + w + 8, at.y() + 72, 260, 24), params.text("term"), Brand::text(16),
                t.soft);
}

// The overlay's offer: kicker, headline, price, three check-marked points and the call
// to action on the left; the devices of the bundle on the right.
// params: theme, kicker, headline, price, cents, per, term, points [3], cta, footnote.
void promoFeature(QPainter& p, const Frame& f, const Params& params)
{
    const Theme t = theme(params);
    const QRectF r = f.rect();
    Paint::cover(p, r, QSizeF(960, 560), [&](QPainter& q, const QRectF& d) {
        q.fillRect(d, Paint::vertical(d, t.ground, t.groundEdge));
        // A red sweep behind the devices.
        QPainterPath sweep;
        sweep.moveTo(520, 560);
        sweep.cubicTo(560, 320, 760, 120, 960, 60);
        sweep.lineTo(960, 560);
        sweep.closeSubpath();
        q.setPen(Qt::NoPen);
        q.setBrush(
            Paint::vertical(d, t.festive ? QColor(0x8A, 0x12, 0x1A) : Brand::BRIGHT_RED, Brand::DEEP_RED));
        q.drawPath(sweep);
        if (t.festive)
            snow(q, QRectF(500, 0, 460, 560), 46, 5);
        Logo::lockup(q, QRectF(48, 36, 170, 40), QString(), t.festive ? Qt::white : Brand::BLACK, Brand::RED);
        q.fillRect(QRectF(48, 104, 60, 5), Brand::BRIGHT_RED);
        Paint::text(q, QRectF(48, 116, 500, 30), params.text("kicker").toUpper(), Brand::display(20),
                    t.festive ? QColor(0xF5, 0xD0, 0x6B) : Brand::RED);
        Paint::wrapText(q, QRectF(48, 146, 500, 120), params.requireText("headline"), Brand::display(42),
                        t.ink);
        priceBlock(q, QPointF(48, 252), params, t);
        double y = 372;
        for (const QString& point : params.texts("points")) {
            q.setPen(Qt::NoPen);
            q.setBrush(Brand::BRIGHT_RED);
            q.drawEllipse(QPointF(60, y + 12), 12, 12);
            Icons::check(q, QRectF(54, y + 7, 12, 10), Qt::white, 2.5);
            Paint::text(q, QRectF(84, y, 420, 24), point, Brand::text(19), t.ink);
            y += 34;
        }
        const QRectF cta(48, 486, 300, 50);
        Paint::pill(q, cta, t.festive ? Qt::white : Brand::RED, QString(), Brand::display(18), Qt::white);
        Paint::text(q, cta.adjusted(26, 0, -40, 0), params.requireText("cta"), Brand::display(18),
                    t.festive ? Brand::DEEP_RED : Qt::white);
        Icons::chevron(q, QRectF(cta.right() - 34, cta.center().y() - 8, 9, 16),
                       t.festive ? Brand::DEEP_RED : Qt::white, 3, Icons::Direction::Right);
        // The bundle: a TV, a tablet leaning beside it and the gateway.
        const QRectF tv(560, 150, 340, 230);
        Paint::floorShadow(q, QPointF(tv.center().x(), tv.bottom() + 4), 320, 26, 0.45);
        Devices::tv(q, tv, [&](QPainter& s, const QRectF& screen) {
            Shows::paint(s, screen, t.festive ? QStringLiteral("mountains") : QStringLiteral("harbor"), 2.0,
                         0);
        });
        const QRectF tablet(520, 330, 190, 130);
        Paint::floorShadow(q, QPointF(tablet.center().x(), tablet.bottom() + 2), 190, 18, 0.4);
        Devices::tablet(q, tablet, [&](QPainter& s, const QRectF& screen) {
            Shows::paint(s, screen, t.festive ? QStringLiteral("cosmos") : QStringLiteral("pitch"), 1.0, 0);
        });
        const QRectF router(838, 318, 64, 140);
        Paint::floorShadow(q, QPointF(router.center().x(), router.bottom() + 2), 110, 16, 0.45);
        Devices::router(q, router, 1.0);
        if (t.festive)
            Icons::gift(q, QRectF(734, 392, 80, 72), QColor(0xF5, 0xD0, 0x6B), Brand::BRIGHT_RED);
        Paint::text(q, QRectF(520, 520, 420, 24), params.text("footnote"), Brand::text(12),
                    Brand::alpha(Qt::white, 0.85), Qt::AlignRight | Qt::AlignVCenter);
    });
}

const ArtRegistry::Entry entries[] = {
    {"promoBadge", promoBadge},
    {"promoFeature", promoFeature},
};

} // namespace
