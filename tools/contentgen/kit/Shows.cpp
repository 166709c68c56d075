#include "kit/Shows.h"

#include "kit/Brand.h"
#include "kit/Motion.h"
#include "kit/Paint.h"

#include <QHash>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// The design space of the scenes and overlays. Many coordinates below are plain numbers chosen for
// 480 by 270, so changing these two does not rescale the drawings.
constexpr double W = 480;
constexpr double H = 270;
constexpr double TAU = 2 * M_PI;

/// Deterministic pseudo-random value in [0, 1) for an index, so scenes are the same on
/// every build.
double rnd(int i)
{
    // The fraction of a hugely magnified sine looks random yet depends only on the index. Callers
    // add offsets such as i + 40 to draw a second value for the same object, so changing an offset
    // or a loop's numbering rearranges the scene.
    const double x = std::sin(i * 12.9898 + 78.233) * 43758.5453;
    return x - std::floor(x);
}

/// Everything a scene's motion is built from: the loop's phase and whole cycles of it.
struct Timeline {
    double t;
    double loop;
    double phase() const { return loop > 0 ? t / loop : 0; }
    /// A sine that completes `cycles` whole turns over the loop.
    double wave(double cycles, double offset = 0) const
    {
        return std::sin(TAU * (cycles * phase() + offset));
    }
    /// A value sliding from 0 to 1 `cycles` times over the loop.
    double slide(double cycles, double offset = 0) const { return Motion::wrap(cycles * phase() + offset); }
};

using Scene = std::function<void(QPainter&, const Timeline&)>;

void sky(QPainter& p, const QColor& top, const QColor& bottom, double horizon)
{
    // The gradient spans exactly the filled band, so `bottom` is reached at the horizon whatever
    // its height.
    p.fillRect(QRectF(0, 0, W, horizon), Paint::vertical(QRectF(0, 0, W, horizon), top, bottom));
}

void harbor(QPainter& p, const Timeline& c)
{
    const double horizon = 170;
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, QColor(0x2B, 0x1E, 0x4F));
    g.setColorAt(0.55, QColor(0xC8, 0x4B, 0x5A));
    g.setColorAt(1, QColor(0xF6, 0xA5, 0x4E));
    p.fillRect(QRectF(0, 0, W, horizon), g);
    QRadialGradient sun(QPointF(330, horizon), 60);
    sun.setColorAt(0, QColor(0xFF, 0xE3, 0x9A));
    sun.setColorAt(0.5, QColor(0xFF, 0xB8, 0x5C, 200));
    sun.setColorAt(1, QColor(0xFF, 0xB8, 0x5C, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(330, horizon), 60, 60);
    // Skyline with windows that light and go dark.
    for (int i = 0; i < 22; ++i) {
        const double bw = 14 + rnd(i) * 22;
        const double bx = i * 22.0 - 6;
        const double bh = 30 + rnd(i + 40) * 70;
        const QRectF b(bx, horizon - bh, bw, bh);
        p.fillRect(b, QColor(0x1F, 0x17, 0x33));
        for (int w = 0; w < int(bh / 9); ++w)
            for (int k = 0; k < int(bw / 7); ++k) {
                const int id = i * 97 + w * 13 + k;
                const double on = c.wave(1, rnd(id)) > 0.4 - rnd(id + 5) ? 1 : 0;
                if (rnd(id + 9) > 0.55 && on)
                    p.fillRect(QRectF(bx + 2 + k * 7, horizon - bh + 4 + w * 9, 3, 4),
                               QColor(0xFF, 0xD2, 0x7A));
            }
    }
    // Water with moving glints and the sun's reflection.
    p.fillRect(QRectF(0, horizon, W, H - horizon),
               Paint::vertical(QRectF(0, horizon, W, H - horizon), QColor(0x3A, 0x2A, 0x55),
                               QColor(0x12, 0x10, 0x22)));
    for (int i = 0; i < 40; ++i) {
        const double y = horizon + 4 + rnd(i) * (H - horizon - 6);
        const double x = Motion::wrap(rnd(i + 3) + c.slide(1) * (0.5 + rnd(i + 7))) * (W + 60) - 30;
        const double near = (y - horizon) / (H - horizon);
        const double gx = std::abs(x - 330) < 40 + near * 40 ? 0.9 : 0.35;
        p.fillRect(QRectF(x, y, 10 + near * 26, 1.5 + near),
                   QColor(0xFF, 0xC4, 0x7C, int(255 * gx * (0.4 + 0.6 * near))));
    }
    // Two sailing boats rocking.
    for (int b = 0; b < 2; ++b) {
        const double bx = 90 + b * 250 + 10 * c.wave(1, b * 0.3);
        const double by = horizon + 40 + b * 26 + 2.5 * c.wave(2, b * 0.5);
        p.save();
        p.translate(bx, by);
        p.rotate(3 * c.wave(2, b * 0.25));
        QPainterPath hull;
        hull.moveTo(-36, 0);
        hull.lineTo(36, 0);
        hull.lineTo(26, 11);
        hull.lineTo(-28, 11);
        hull.closeSubpath();
        p.setBrush(QColor(0x15, 0x10, 0x22));
        p.drawPath(hull);
        QPainterPath sail;
        sail.moveTo(0, -4);
        sail.lineTo(0, -62);
        sail.lineTo(28, -6);
        sail.closeSubpath();
        p.setBrush(QColor(0xF2, 0xD6, 0xC0));
        p.drawPath(sail);
        p.fillRect(QRectF(-1, -64, 2, 62), QColor(0x15, 0x10, 0x22));
        p.restore();
    }
}

void pitch(QPainter& p, const Timeline& c)
{
    // A broadcast camera pans along the pitch in perspective.
    const double pan = 40 * c.wave(1);
    p.fillRect(QRectF(0, 0, W, 60),
               Paint::vertical(QRectF(0, 0, W, 60), QColor(0x14, 0x1C, 0x2C), QColor(0x2A, 0x3A, 0x55)));
    for (int i = 0; i < 60; ++i) {
        const double x = Motion::wrap(rnd(i) + pan / 900) * W;
        const QColor fan = i % 3 ? QColor(0xCE, 0x21, 0x27) : QColor(0xF0, 0xF0, 0xF0);
        p.fillRect(QRectF(x, 34 + rnd(i + 2) * 22, 3, 3),
                   Brand::alpha(fan, 0.5 + 0.5 * std::abs(c.wave(4, rnd(i)))));
    }
    const double top = 60;
    // Mowing stripes converge on a vanishing point far above the screen.
    const QPointF vanish(W / 2 - pan, -420);
    const double k = (top - vanish.y()) / (H - vanish.y());
    p.fillRect(QRectF(0, top, W, H - top), QColor(0x2F, 0x8A, 0x3C));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x38, 0x9C, 0x46));
    for (int s = -8; s < 16; s += 2) {
        const double x0 = s * 70 - pan * 2;
        const double x1 = x0 + 70;
        QPainterPath stripe;
        stripe.moveTo(vanish.x() + (x0 - vanish.x()) * k, top);
        stripe.lineTo(vanish.x() + (x1 - vanish.x()) * k, top);
        stripe.lineTo(x1, H);
        stripe.lineTo(x0, H);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    p.setPen(QPen(Brand::alpha(Qt::white, 0.8), 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, top + 6), QPointF(W, top + 6));
    const double mid = 240 - pan * 2.2;
    p.drawLine(QPointF(mid + 60, top + 6), QPointF(mid - 40, H));
    p.drawEllipse(QPointF(mid + 5, 170), 80, 34);
    // Players: two teams running loops, and the ball passed between them.
    for (int i = 0; i < 14; ++i) {
        const bool home = i % 2 == 0;
        const double x = 40 + rnd(i) * 400 + 30 * c.wave(1, rnd(i + 20)) - pan * 1.6;
        const double y = 95 + rnd(i + 50) * 160 + 12 * c.wave(2, rnd(i + 30));
        const double s = 0.6 + (y - 90) / 180 * 0.8;
        Paint::floorShadow(p, QPointF(x, y + 1), 16 * s, 5 * s, 0.35);
        p.setPen(Qt::NoPen);
        p.setBrush(home ? Brand::RED : QColor(0xF4, 0xF4, 0xF4));
        p.drawRoundedRect(QRectF(x - 4 * s, y - 20 * s, 8 * s, 13 * s), 3 * s, 3 * s);
        p.setBrush(QColor(0x1A, 0x1A, 0x1A));
        p.drawRect(QRectF(x - 3.5 * s, y - 8 * s, 7 * s, 8 * s));
        p.setBrush(QColor(0xE8, 0xB9, 0x8F));
        p.drawEllipse(QPointF(x, y - 23 * s), 3.2 * s, 3.2 * s);
    }
    const double bt = c.slide(2);
    const QPointF a(150 - pan * 1.6, 200), b(330 - pan * 1.6, 150);
    const QPointF ball = a + (b - a) * Motion::easeInOut(bt < 0.5 ? bt * 2 : 2 - bt * 2);
    const double hop = std::sin(Motion::wrap(bt * 2) * M_PI) * 18;
    Paint::floorShadow(p, ball, 10, 4, 0.4);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
    p.drawEllipse(ball - QPointF(0, hop + 4), 4.5, 4.5);
}

void kitchen(QPainter& p, const Timeline& c)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xF3, 0xE6, 0xD3));
    // Tiled wall.
    p.setPen(QPen(QColor(0xE0, 0xCF, 0xB8), 1));
    for (int x = 0; x < W; x += 24)
        p.drawLine(QPointF(x, 0), QPointF(x, 170));
    for (int y = 0; y < 170; y += 16)
        p.drawLine(QPointF(0, y), QPointF(W, y));
    // Window with light.
    p.fillRect(QRectF(300, 22, 140, 90), QColor(0xBF, 0xE3, 0xF5));
    p.fillRect(QRectF(368, 22, 4, 90), QColor(0xFF, 0xFF, 0xFF));
    p.fillRect(QRectF(300, 64, 140, 4), QColor(0xFF, 0xFF, 0xFF));
    // Hanging utensils, swinging gently.
    for (int i = 0; i < 4; ++i) {
        p.save();
        // The origin moves to the hook so that the handle swings from its top end, by up to 4
        // degrees.
        p.translate(70 + i * 44, 18);
        p.rotate(4 * c.wave(1, i * 0.2));
        p.fillRect(QRectF(-1.5, 0, 3, 46), QColor(0x8B, 0x6A, 0x4E));
        p.setBrush(QColor(0x9A, 0x9D, 0xA3));
        p.setPen(Qt::NoPen);
        if (i % 2)
            p.drawEllipse(QRectF(-9, 44, 18, 24));
        else
            p.drawRoundedRect(QRectF(-7, 44, 14, 30), 3, 3);
        p.restore();
    }
    // Counter.
    p.fillRect(QRectF(0, 170, W, 16), QColor(0x6E, 0x4A, 0x32));
    p.fillRect(QRectF(0, 186, W, H - 186), QColor(0xC9, 0x5A, 0x3C));
    p.setPen(QPen(QColor(0xA9, 0x45, 0x2C), 2));
    for (int x = 0; x < W; x += 96)
        p.drawLine(QPointF(x, 190), QPointF(x, H));
    // Pot with steam, pan with flickering flame.
    const QRectF pot(90, 120, 110, 52);
    Paint::box(p, pot, 10, Paint::vertical(pot, QColor(0xD8, 0xDB, 0xE0), QColor(0x8C, 0x90, 0x98)));
    p.fillRect(QRectF(80, 118, 130, 8), QColor(0xB0, 0xB4, 0xBB));
    for (int s = 0; s < 5; ++s) {
        // Puffs are spaced a fifth of a cycle apart. Each one rises 90 units while it grows and
        // fades, reaching zero opacity just as `k` wraps, so its return to the pot shows no puff
        // vanishing.
        const double k = c.slide(2, s * 0.2);
        const double x = 110 + s * 18 + 10 * std::sin(k * TAU + s);
        const double y = 110 - k * 90;
        p.setPen(Qt::NoPen);
        p.setBrush(Brand::alpha(Qt::white, 0.55 * (1 - k)));
        p.drawEllipse(QPointF(x, y), 10 + k * 16, 8 + k * 10);
    }
    const QRectF pan(262, 150, 120, 20);
    for (int f = 0; f < 7; ++f) {
        const double h = 10 + 6 * std::abs(c.wave(6, f * 0.17));
        QPainterPath flame;
        const double fx = 272 + f * 16;
        flame.moveTo(fx - 5, 176);
        // A quadratic curve rises half as far as its control point, so doubling `h` here gives a
        // flame that is `h` tall. The pan is painted afterwards and hides the part above y = 170.
        flame.quadTo(fx, 176 - h * 2, fx + 5, 176);
        p.setBrush(f % 2 ? QColor(0x3A, 0x8D, 0xFF) : QColor(0xFF, 0x9A, 0x2E));
        p.drawPath(flame);
    }
    Paint::box(p, pan, 8, QColor(0x2A, 0x2A, 0x2E));
    p.fillRect(QRectF(382, 156, 60, 7), QColor(0x2A, 0x2A, 0x2E));
    // Vegetables tossed in the pan.
    for (int v = 0; v < 4; ++v) {
        const double k = c.slide(1, v * 0.25);
        // Half a sine is zero at both ends of `k`, so a piece lands in the pan before its next
        // toss. At the loop's start the third piece has k = 0.5 and is at its top, 34 up.
        const double hop = std::sin(k * M_PI) * 34;
        p.setBrush(v % 2 ? QColor(0x5B, 0xB3, 0x4A) : QColor(0xE8, 0x3B, 0x2E));
        p.drawEllipse(QPointF(292 + v * 20, 150 - hop), 6, 6);
    }
}

void ocean(QPainter& p, const Timeline& c)
{
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(0x2A, 0xA6, 0xC9));
    g.setColorAt(0.5, QColor(0x0E, 0x5C, 0x8A));
    g.setColorAt(1, QColor(0x05, 0x22, 0x3E));
    p.fillRect(QRectF(0, 0, W, H), g);
    // Light rays swaying from the surface.
    for (int r = 0; r < 6; ++r) {
        const double x = 40 + r * 80 + 20 * c.wave(1, r * 0.15);
        QPainterPath ray;
        ray.moveTo(x, 0);
        ray.lineTo(x + 30, 0);
        ray.lineTo(x + 90, H);
        ray.lineTo(x + 40, H);
        ray.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Brand::alpha(Qt::white, 0.07 + 0.04 * c.wave(2, r * 0.3)));
        p.drawPath(ray);
    }
    // Sea floor with swaying weed and coral.
    p.setBrush(QColor(0x0A, 0x2B, 0x3A));
    QPainterPath floor;
    floor.moveTo(0, H);
    for (int x = 0; x <= W; x += 40)
        floor.lineTo(x, 238 + 10 * std::sin(x * 0.03));
    floor.lineTo(W, H);
    p.drawPath(floor);
    for (int w = 0; w < 9; ++w) {
        const double x = 20 + w * 55;
        QPainterPath weed;
        weed.moveTo(x, 250);
        weed.cubicTo(x + 14 * c.wave(1, w * 0.1), 210, x - 14 * c.wave(1, w * 0.1 + 0.3), 180,
                     x + 8 * c.wave(1, w * 0.1), 150 + rnd(w) * 40);
        p.setPen(QPen(QColor(0x2F, 0x9E, 0x6A), 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(weed);
    }
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 5; ++k) {
        p.setBrush(k % 2 ? QColor(0xF2, 0x6B, 0x5B) : QColor(0xF7, 0xA7, 0x4A));
        p.drawEllipse(QPointF(60 + k * 95, 250), 18, 12);
    }
    // A school of fish crossing, and a turtle gliding the other way.
    for (int f = 0; f < 16; ++f) {
        const double x = Motion::wrap(c.slide(1) + rnd(f) * 0.3) * (W + 120) - 60 + (f % 4) * 14;
        const double y = 80 + (f / 4) * 16 + 6 * c.wave(3, rnd(f + 11));
        p.setBrush(f % 5 ? QColor(0xFF, 0xC8, 0x3D) : QColor(0xFF, 0x7A, 0x3D));
        QPainterPath fish;
        fish.addEllipse(QRectF(x - 10, y - 5, 20, 10));
        fish.moveTo(x - 9, y);
        fish.lineTo(x - 17, y - 6);
        fish.lineTo(x - 17, y + 6);
        fish.closeSubpath();
        p.drawPath(fish.simplified());
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawEllipse(QPointF(x + 5, y - 1), 1.3, 1.3);
    }
    const double tx = W + 80 - c.slide(1) * (W + 200);
    const double ty = 175 + 8 * c.wave(2);
    p.setBrush(QColor(0x6F, 0x8F, 0x3E));
    p.drawEllipse(QPointF(tx, ty), 34, 20);
    p.setBrush(QColor(0x8F, 0xAE, 0x5A));
    p.drawEllipse(QPointF(tx - 40, ty - 2), 11, 8);
    for (int l = 0; l < 2; ++l) {
        p.save();
        p.translate(tx - 10 + l * 30, ty + (l ? 12 : -12));
        p.rotate((l ? 1 : -1) * (20 + 18 * c.wave(2)));
        p.drawEllipse(QRectF(-18, -5, 22, 10));
        p.restore();
    }
    // Bubbles rising.
    for (int b = 0; b < 14; ++b) {
        const double k = c.slide(1, rnd(b + 70));
        p.setPen(QPen(Brand::alpha(Qt::white, 0.6), 1));
        p.setBrush(Brand::alpha(Qt::white, 0.12));
        p.drawEllipse(QPointF(30 + rnd(b) * 420 + 6 * std::sin(k * 10), H - k * H), 2 + rnd(b + 3) * 3,
                      2 + rnd(b + 3) * 3);
    }
}

void neon(QPainter& p, const Timeline& c)
{
    p.fillRect(QRectF(0, 0, W, H),
               Paint::vertical(QRectF(0, 0, W, H), QColor(0x0B, 0x08, 0x1E), QColor(0x24, 0x0C, 0x33)));
    // Towers with lit windows.
    for (int i = 0; i < 14; ++i) {
        const double bw = 28 + rnd(i) * 30;
        const double bx = i * 36 - 10;
        const double bh = 90 + rnd(i + 3) * 130;
        p.fillRect(QRectF(bx, 200 - bh, bw, bh), QColor(0x14, 0x12, 0x2A));
        for (int w = 0; w < int(bh / 12); ++w)
            if (rnd(i * 31 + w) > 0.45)
                p.fillRect(QRectF(bx + 5, 200 - bh + 6 + w * 12, bw - 10, 3), QColor(0x3B, 0x2D, 0x6E));
    }
    // Neon signs that flicker.
    const struct {
        double x, y;
        QColor c;
        const char* word;
    } signs[] = {{40, 70, QColor(0xFF, 0x2E, 0x88), "HOTEL"},
                 {250, 50, QColor(0x2E, 0xE6, 0xFF), "24/7"},
                 {360, 100, QColor(0xFF, 0x3B, 0x3B), "NOIR"}};
    int n = 0;
    for (const auto& s : signs) {
        const double flick = c.wave(12, n * 0.31) > 0.85 ? 0.35 : 1.0;
        p.setFont(Brand::display(20));
        for (int glow = 3; glow >= 0; --glow) {
            p.setPen(QPen(Brand::alpha(s.c, glow ? 0.12 * flick : flick), 1 + glow * 3));
            QPainterPath text;
            text.addText(s.x, s.y, Brand::display(20), QString::fromLatin1(s.word));
            p.setBrush(glow ? Qt::NoBrush : QBrush(Brand::alpha(s.c, flick)));
            p.drawPath(text);
        }
        ++n;
    }
    // Street with car light trails.
    p.fillRect(QRectF(0, 200, W, 70), QColor(0x10, 0x0C, 0x18));
    for (int k = 0; k < 10; ++k) {
        const bool away = k % 2;
        const double x = Motion::wrap(c.slide(2) * (away ? 1 : -1) + rnd(k)) * (W + 200) - 100;
        const double y = 222 + (k % 3) * 14;
        p.fillRect(
            QRectF(x, y, 70, 2.5),
            Paint::horizontal(QRectF(x, y, 70, 2),
                              Brand::alpha(away ? QColor(0xFF, 0x30, 0x30) : QColor(0xFF, 0xF0, 0xC0), 0),
                              away ? QColor(0xFF, 0x30, 0x30) : QColor(0xFF, 0xF0, 0xC0)));
    }
    // Rain.
    p.setPen(QPen(Brand::alpha(QColor(0xB0, 0xC0, 0xFF), 0.35), 1));
    for (int r = 0; r < 70; ++r) {
        const double x = rnd(r) * W;
        const double y = Motion::wrap(c.slide(4, rnd(r + 40))) * (H + 20) - 20;
        p.drawLine(QPointF(x, y), QPointF(x - 3, y + 12));
    }
}

void cosmos(QPainter& p, const Timeline& c)
{
    p.fillRect(QRectF(0, 0, W, H),
               Paint::vertical(QRectF(0, 0, W, H), QColor(0x3B, 0x1C, 0x7A), QColor(0x14, 0x0B, 0x3A)));
    for (int s = 0; s < 50; ++s) {
        const double tw = 0.4 + 0.6 * std::abs(c.wave(2, rnd(s + 5)));
        p.setPen(Qt::NoPen);
        p.setBrush(Brand::alpha(Qt::white, tw));
        p.drawEllipse(QPointF(rnd(s) * W, rnd(s + 100) * H), 1.2, 1.2);
    }
    // A smiling sun with planets that orbit it.
    const QPointF sun(240, 140);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Brand::alpha(Qt::white, 0.18), 1));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(sun, 90.0 + i * 45, (90.0 + i * 45) * 0.38);
    p.setPen(Qt::NoPen);
    QRadialGradient sg(sun, 46);
    sg.setColorAt(0, QColor(0xFF, 0xE8, 0x5C));
    sg.setColorAt(1, QColor(0xFF, 0xA8, 0x1E));
    p.setBrush(sg);
    p.drawEllipse(sun, 40, 40);
    p.setBrush(QColor(0x5A, 0x2A, 0x00));
    p.drawEllipse(sun + QPointF(-13, -8), 4, 5);
    p.drawEllipse(sun + QPointF(13, -8), 4, 5);
    p.setPen(QPen(QColor(0x5A, 0x2A, 0x00), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(sun.x() - 16, sun.y() - 8, 32, 24), 200 * 16, 140 * 16);
    const QColor planets[] = {QColor(0x4D, 0xD0, 0xE1), QColor(0xFF, 0x6F, 0x91), QColor(0x9C, 0xE3, 0x5A)};
    for (int i = 0; i < 3; ++i) {
        const double a = TAU * (c.phase() * (i + 1) + i * 0.33);
        const double rx = 90 + i * 45;
        const QPointF pos = sun + QPointF(std::cos(a) * rx, std::sin(a) * rx * 0.38);
        p.setPen(Qt::NoPen);
        p.setBrush(planets[i]);
        const double bounce = 1 + 0.12 * c.wave(4, i * 0.2);
        p.drawEllipse(pos, 14 * bounce, 14 / bounce);
        p.setBrush(QColor(0x22, 0x22, 0x33));
        p.drawEllipse(pos + QPointF(-4, -2), 1.8, 2.2);
        p.drawEllipse(pos + QPointF(4, -2), 1.8, 2.2);
    }
    // A rocket on a figure-of-eight.
    const double a = TAU * c.phase();
    const QPointF rocket(240 + 200 * std::sin(a), 60 + 30 * std::sin(2 * a));
    const double heading = std::atan2(60 * std::cos(2 * a), 200 * std::cos(a)) * 180 / M_PI;
    p.save();
    p.translate(rocket);
    p.rotate(heading);
    p.setBrush(QColor(0xFF, 0x9A, 0x2E));
    p.drawEllipse(QRectF(-24, -4, 12, 8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-14, -7, 26, 14), 7, 7);
    p.setBrush(Brand::BRIGHT_RED);
    p.drawEllipse(QRectF(6, -5, 10, 10));
    p.restore();
}

void newsroom(QPainter& p, const Timeline& c)
{
    p.fillRect(QRectF(0, 0, W, H),
               Paint::vertical(QRectF(0, 0, W, H), QColor(0x0D, 0x2A, 0x5C), QColor(0x06, 0x14, 0x30)));
    // Globe grid turning behind the desk.
    const QPointF centre(330, 110);
    p.setPen(QPen(Brand::alpha(QColor(0x6F, 0xB8, 0xFF), 0.35), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 90, 90);
    for (int m = 0; m < 6; ++m) {
        const double k = std::cos(TAU * (c.phase() + m / 6.0));
        p.drawEllipse(centre, std::abs(k) * 90, 90);
    }
    for (int l = -2; l <= 2; ++l)
        p.drawLine(QPointF(centre.x() - std::sqrt(90.0 * 90 - l * 30.0 * l * 30), centre.y() + l * 30),
                   QPointF(centre.x() + std::sqrt(90.0 * 90 - l * 30.0 * l * 30), centre.y() + l * 30));
    // Presenter at the desk.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1B, 0x1F, 0x2A));
    p.drawRoundedRect(QRectF(110, 118, 96, 110), 40, 40);
    p.setBrush(QColor(0xD9, 0xA5, 0x7E));
    p.drawEllipse(QPointF(158, 100 + 1.5 * c.wave(3)), 22, 26);
    p.setBrush(QColor(0x2B, 0x1A, 0x12));
    p.drawChord(QRectF(134, 72 + 1.5 * c.wave(3), 48, 40), 0, 180 * 16);
    p.setBrush(Brand::RED);
    p.drawRect(QRectF(150, 128, 16, 40));
    QRectF desk(40, 185, 400, 50);
    Paint::box(p, desk, 6, Paint::vertical(desk, QColor(0xE8, 0xEC, 0xF2), QColor(0x9A, 0xA3, 0xB2)));
    p.fillRect(QRectF(40, 200, 400, 4), Brand::RED);
}

void mountains(QPainter& p, const Timeline& c)
{
    sky(p, QColor(0x7C, 0xC4, 0xF0), QColor(0xE4, 0xF4, 0xFF), H);
    // Clouds drifting at two speeds.
    for (int k = 0; k < 5; ++k) {
        const double x = Motion::wrap(c.slide(1) * (k % 2 ? 0.5 : 1) + rnd(k)) * (W + 160) - 80;
        p.setPen(Qt::NoPen);
        p.setBrush(Brand::alpha(Qt::white, 0.9));
        for (int b = 0; b < 3; ++b)
            p.drawEllipse(QPointF(x + b * 18, 40 + k * 12 + (b == 1 ? -6 : 0)), 20, 12);
    }
    // Three ranges panning at different depths.
    const QColor ranges[] = {QColor(0x9F, 0xB8, 0xD6), QColor(0x5E, 0x84, 0xA8), QColor(0x2F, 0x5A, 0x3E)};
    for (int r = 0; r < 3; ++r) {
        // Nearer ranges move further, by 10, 28 and 46 units, which gives the depth. They are
        // painted from far to near so that the closer one covers the feet of the one behind.
        const double shift = c.wave(1) * (10 + r * 18);
        QPainterPath range;
        range.moveTo(-40, H);
        for (int i = 0; i <= 12; ++i) {
            const double x = -40 + i * 50 + shift;
            // Odd points are peaks, 50 to 90 above the valleys at the even points. Seeds are 20
            // apart per range, more than the 13 points used, so no two ranges share a peak's
            // value.
            const double y = 120 + r * 40 - (i % 2 ? 50 + rnd(i + r * 20) * 40 : 0);
            range.lineTo(x, y);
        }
        range.lineTo(W + 60, H);
        range.closeSubpath();
        p.setBrush(ranges[r]);
        p.drawPath(range);
    }
    // An eagle gliding.
    const double bx = Motion::wrap(c.slide(1)) * (W + 100) - 50;
    const double by = 70 + 10 * c.wave(2);
    p.setPen(QPen(QColor(0x2A, 0x22, 0x1C), 2.5, Qt::SolidLine, Qt::RoundCap));
    // y grows downwards, so a positive value lifts both wing tips while the body stays on its
    // path.
    const double flap = 6 * c.wave(6);
    p.drawLine(QPointF(bx - 14, by - flap), QPointF(bx, by));
    p.drawLine(QPointF(bx, by), QPointF(bx + 14, by - flap));
}

const QHash<QString, Scene>& table()
{
    // Built on first use and shared afterwards. The keys are the names that callers pass, so a new
    // scene must be entered here to be found, listed or painted.
    static const QHash<QString, Scene> scenes = {
        {QStringLiteral("harbor"), harbor},     {QStringLiteral("pitch"), pitch},
        {QStringLiteral("kitchen"), kitchen},   {QStringLiteral("ocean"), ocean},
        {QStringLiteral("neon"), neon},         {QStringLiteral("cosmos"), cosmos},
        {QStringLiteral("newsroom"), newsroom}, {QStringLiteral("mountains"), mountains},
    };
    return scenes;
}

void channelBug(QPainter& p, const QString& channel)
{
    const QRectF bug(W - 62, 12, 50, 24);
    Paint::box(p, bug, 4, Brand::alpha(Qt::black, 0.35));
    Paint::text(p, bug, channel, Brand::display(14), Brand::alpha(Qt::white, 0.9), Qt::AlignCenter);
}

void lowerThird(QPainter& p, const QString& title, double presence)
{
    if (presence <= 0)
        return;
    // The extra 40 holds the red stripe and the gap before the text, 18 together, and leaves 22
    // after it.
    const double w = Paint::textWidth(Brand::display(20), title) + 40;
    // The band slides in from 40 units to the left as it fades: at a presence of 0.5 it starts at
    // x = 4 with half opacity.
    const QRectF band(24 - (1 - presence) * 40, 206, w, 34);
    p.save();
    p.setOpacity(presence);
    p.fillRect(QRectF(band.left(), band.top(), 6, band.height()), Brand::BRIGHT_RED);
    p.fillRect(band.adjusted(6, 0, 0, 0), Brand::alpha(Qt::black, 0.6));
    Paint::text(p, band.adjusted(18, 0, 0, 0), title, Brand::display(20), Qt::white);
    p.restore();
}

void ticker(QPainter& p, const QString& text, const Timeline& c)
{
    const QRectF bar(0, 238, W, 32);
    p.fillRect(bar, QColor(0xF4, 0xF4, 0xF6));
    const QRectF tag(0, 238, 88, 32);
    p.fillRect(tag, Brand::RED);
    Paint::text(p, tag, QStringLiteral("LIVE"), Brand::display(16), Qt::white, Qt::AlignCenter);
    const QFont f = Brand::text(15);
    // The 80 is the gap between repeats. It also keeps the step of the drawing loop above zero.
    const double w = Paint::textWidth(f, text) + 80;
    p.save();
    // The clip stops moving text from running over the LIVE tag, which is already painted.
    p.setClipRect(bar.adjusted(88, 0, 0, 0));
    // Whole repeats of the text scroll by per loop, so the ticker wraps without a jump.
    const double cycles = std::max(1.0, std::round(c.loop * 60 / w));
    const double offset = c.slide(1) * cycles * w;
    // Copies are laid end to end until the right edge is passed; starting at a negative x is
    // normal once the text has scrolled.
    for (double x = 96 - offset; x < W; x += w)
        Paint::text(p, QRectF(x, 238, w, 32), text, f, Brand::TEXT_GREY);
    p.restore();
}

} // namespace

QStringList Shows::scenes()
{
    // QHash returns its keys in no fixed order, so sorting is what makes the list stable.
    QStringList out = table().keys();
    out.sort();
    return out;
}

bool Shows::has(const QString& scene)
{
    return table().contains(scene);
}

void Shows::paint(QPainter& p, const QRectF& target, const QString& scene, double t, double loop,
                  const Overlay& overlay)
{
    const auto it = table().constFind(scene);
    if (it == table().constEnd())
        throw std::runtime_error("unknown show scene: " + scene.toStdString());
    const Timeline c{t, loop};
    Paint::cover(p, target, QSizeF(W, H), [&](QPainter& q, const QRectF&) {
        q.save();
        (*it)(q, c);
        q.restore();
        if (!overlay.ticker.isEmpty())
            ticker(q, overlay.ticker, c);
        if (!overlay.channel.isEmpty())
            channelBug(q, overlay.channel);
        if (!overlay.title.isEmpty()) {
            const double ph = c.phase();
            lowerThird(q, overlay.title, loop > 0 ? Motion::presence(ph, 0.08, 0.16, 0.72, 0.8) : 1.0);
        }
    });
}
