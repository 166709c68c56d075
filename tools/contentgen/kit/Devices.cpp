#include "kit/Devices.h"

#include "kit/Brand.h"
#include "kit/Logo.h"

#include <QPainterPath>

#include <algorithm>

namespace {

const QColor& BODY_TOP = Brand::SLATE;
const QColor BODY_BOTTOM{0x16, 0x17, 0x1A};

// Paints the screen content between a black ground and the glass sheen. An empty `screen` function
// leaves the display black, as if switched off.
void fillScreen(QPainter& p, const QRectF& glass, double radius, const Paint::Painter& screen)
{
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(glass, radius, radius);
    // Intersecting keeps a clip that the caller has already set; replacing it would let the screen
    // spill outside that area.
    p.setClipPath(clip, Qt::IntersectClip);
    p.fillRect(glass, Qt::black);
    if (screen)
        screen(p, glass);
    Paint::glass(p, glass, 0.10);
    p.restore();
}

void body(QPainter& p, const QRectF& r, double radius)
{
    Paint::box(p, r, radius, Paint::vertical(r, BODY_TOP, BODY_BOTTOM));
    // A hairline rim catches the light on the upper edge.
    p.save();
    // The rim is 0.4 % of the width but at least 1 px, which is what bodies up to 250 px wide get.
    p.setPen(QPen(Brand::alpha(Qt::white, 0.18), std::max(1.0, r.width() * 0.004)));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps a 1 px line inside the body's edge.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

QRectF handheld(QPainter& p, const QRectF& r, double radiusRatio, double sideRatio, double endRatio,
                const Paint::Painter& screen)
{
    const bool portrait = r.height() >= r.width();
    const double shortSide = std::min(r.width(), r.height());
    const double radius = shortSide * radiusRatio;
    body(p, r, radius);
    const double side = shortSide * sideRatio;
    const double end = shortSide * endRatio;
    const QRectF glass = portrait ? r.adjusted(side, end, -side, -end) : r.adjusted(end, side, -end, -side);
    fillScreen(p, glass, radius * 0.35, screen);
    // Camera dot in the bezel.
    const QPointF cam =
        portrait ? QPointF(r.center().x(), r.top() + end / 2) : QPointF(r.left() + end / 2, r.center().y());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0A, 0x0A, 0x0C));
    p.drawEllipse(cam, shortSide * 0.02, shortSide * 0.02);
    p.restore();
    return glass;
}

} // namespace

QRectF Devices::tv(QPainter& p, const QRectF& r, const Paint::Painter& screen)
{
    const QRectF panel(r.left(), r.top(), r.width(), r.height() * 0.9);
    const double bezel = std::max(2.0, r.width() * 0.018);
    // Foot: a slim neck and a wide flat base.
    const QRectF neck(r.center().x() - r.width() * 0.04, panel.bottom() - 2, r.width() * 0.08,
                      r.height() * 0.07);
    const QRectF foot(r.center().x() - r.width() * 0.2, r.bottom() - r.height() * 0.035, r.width() * 0.4,
                      r.height() * 0.035);
    Paint::box(p, neck, 1, Paint::vertical(neck, BODY_TOP, BODY_BOTTOM));
    Paint::box(p, foot, foot.height() / 2, Paint::vertical(foot, QColor(0x55, 0x57, 0x5E), BODY_BOTTOM));
    body(p, panel, bezel * 0.8);
    const QRectF glass = panel.adjusted(bezel, bezel, -bezel, -bezel * 1.6);
    fillScreen(p, glass, 1, screen);
    // Power light on the lower bezel.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Brand::BRIGHT_RED);
    p.drawEllipse(QPointF(panel.center().x(), panel.bottom() - bezel * 0.8), bezel * 0.22, bezel * 0.22);
    p.restore();
    return glass;
}

QRectF Devices::phone(QPainter& p, const QRectF& r, const Paint::Painter& screen)
{
    return handheld(p, r, 0.16, 0.045, 0.14, screen);
}

QRectF Devices::tablet(QPainter& p, const QRectF& r, const Paint::Painter& screen)
{
    return handheld(p, r, 0.07, 0.06, 0.08, screen);
}

QRectF Devices::laptop(QPainter& p, const QRectF& r, const Paint::Painter& screen)
{
    const QRectF lid(r.left() + r.width() * 0.09, r.top(), r.width() * 0.82, r.height() * 0.86);
    body(p, lid, lid.width() * 0.03);
    const double bezel = lid.width() * 0.035;
    const QRectF glass = lid.adjusted(bezel, bezel, -bezel, -bezel);
    fillScreen(p, glass, 1, screen);
    QPainterPath base;
    base.moveTo(lid.left() - r.width() * 0.02, lid.bottom());
    base.lineTo(lid.right() + r.width() * 0.02, lid.bottom());
    base.lineTo(r.right(), r.bottom() - r.height() * 0.03);
    base.quadTo(r.right(), r.bottom(), r.right() - r.width() * 0.02, r.bottom());
    base.lineTo(r.left() + r.width() * 0.02, r.bottom());
    base.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - r.height() * 0.03);
    base.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Paint::vertical(QRectF(r.left(), lid.bottom(), r.width(), r.bottom() - lid.bottom()),
                               QColor(0xB8, 0xBB, 0xC2), QColor(0x7A, 0x7D, 0x84)));
    p.drawPath(base);
    p.setBrush(QColor(0x5C, 0x5F, 0x66));
    p.drawRoundedRect(
        QRectF(r.center().x() - r.width() * 0.08, lid.bottom(), r.width() * 0.16, r.height() * 0.03), 2, 2);
    p.restore();
    return glass;
}

void Devices::router(QPainter& p, const QRectF& r, double glow)
{
    const double radius = r.width() * 0.22;
    QLinearGradient shell(r.topLeft(), r.topRight());
    shell.setColorAt(0, QColor(0xE4, 0xE5, 0xE8));
    shell.setColorAt(0.35, QColor(0xFF, 0xFF, 0xFF));
    shell.setColorAt(1, QColor(0xC8, 0xCA, 0xCF));
    Paint::box(p, r, radius, shell, QPen(QColor(0xB5, 0xB8, 0xBE), std::max(1.0, r.width() * 0.012)));
    // Top cap and vents.
    const QRectF cap(r.left() + r.width() * 0.08, r.top() + r.height() * 0.04, r.width() * 0.84,
                     r.height() * 0.05);
    Paint::box(p, cap, cap.height() / 2, QColor(0xD8, 0xDA, 0xDE));
    p.save();
    p.setPen(QPen(QColor(0xC4, 0xC7, 0xCC), std::max(1.0, r.width() * 0.015)));
    for (int i = 0; i < 5; ++i) {
        const double y = r.top() + r.height() * (0.16 + 0.035 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.3, y), QPointF(r.right() - r.width() * 0.3, y));
    }
    p.restore();
    // The light bar down the front, glowing red.
    const QRectF bar(r.center().x() - r.width() * 0.05, r.top() + r.height() * 0.38, r.width() * 0.1,
                     r.height() * 0.36);
    const QColor lit = Brand::mix(QColor(0x7A, 0x1C, 0x20), Brand::BRIGHT_RED, glow);
    Paint::shadow(p, bar, bar.width() / 2, r.width() * 0.12 * glow,
                  Brand::alpha(Brand::BRIGHT_RED, 0.5 * glow), {0, 0});
    Paint::box(p, bar, bar.width() / 2, Paint::vertical(bar, lit.lighter(125), lit));
    Logo::mark(p,
               QRectF(r.center().x() - r.width() * 0.12, r.bottom() - r.height() * 0.18, r.width() * 0.24,
                      r.width() * 0.24),
               Brand::RED, Brand::WHITE);
}

void Devices::console(QPainter& p, const QRectF& r, double glow)
{
    const QRectF box(r.left(), r.top(), r.width(), r.height() * 0.55);
    body(p, box, box.height() * 0.12);
    const QRectF strip(box.left() + box.width() * 0.08, box.top() + box.height() * 0.42, box.width() * 0.84,
                       box.height() * 0.06);
    Paint::box(p, strip, strip.height() / 2,
               Brand::mix(QColor(0x1E, 0x3A, 0x70), QColor(0x4D, 0xA3, 0xFF), glow));
    // Controller resting in front.
    const QRectF pad(r.left() + r.width() * 0.22, r.top() + r.height() * 0.6, r.width() * 0.56,
                     r.height() * 0.38);
    QPainterPath shape;
    shape.addRoundedRect(pad.adjusted(pad.width() * 0.12, 0, -pad.width() * 0.12, -pad.height() * 0.3),
                         pad.height() * 0.25, pad.height() * 0.25);
    shape.addEllipse(
        QRectF(pad.left(), pad.top() + pad.height() * 0.1, pad.width() * 0.38, pad.height() * 0.9));
    shape.addEllipse(QRectF(pad.right() - pad.width() * 0.38, pad.top() + pad.height() * 0.1,
                            pad.width() * 0.38, pad.height() * 0.9));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Paint::vertical(pad, BODY_TOP, BODY_BOTTOM));
    p.drawPath(shape.simplified());
    p.setBrush(QColor(0x8A, 0x8D, 0x94));
    const double k = pad.height() * 0.1;
    p.drawEllipse(QPointF(pad.left() + pad.width() * 0.22, pad.top() + pad.height() * 0.38), k, k);
    p.setBrush(Brand::BRIGHT_RED);
    p.drawEllipse(QPointF(pad.right() - pad.width() * 0.2, pad.top() + pad.height() * 0.32), k * 0.7,
                  k * 0.7);
    p.setBrush(QColor(0x4D, 0xA3, 0xFF));
    p.drawEllipse(QPointF(pad.right() - pad.width() * 0.3, pad.top() + pad.height() * 0.5), k * 0.7, k * 0.7);
    p.restore();
}

void Devices::setTopBox(QPainter& p, const QRectF& r, const QString& display, double glow)
{
    body(p, r, r.height() * 0.12);
    const QRectF panel(r.left() + r.width() * 0.06, r.top() + r.height() * 0.3, r.width() * 0.3,
                       r.height() * 0.4);
    Paint::box(p, panel, 2, QColor(0x07, 0x07, 0x08));
    Paint::text(p, panel, display, Brand::display(panel.height() * 0.7),
                Brand::mix(QColor(0x60, 0x10, 0x12), Brand::BRIGHT_RED, glow), Qt::AlignCenter);
    Logo::mark(p,
               QRectF(r.right() - r.width() * 0.14, r.center().y() - r.height() * 0.22, r.height() * 0.44,
                      r.height() * 0.44),
               Brand::RED, Brand::WHITE);
}
