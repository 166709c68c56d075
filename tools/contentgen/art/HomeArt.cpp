// The home screen: its background picture (built in) and its looping background video.
// Both show the same bright showroom: a white-to-grey room, the brand's ribbons sweeping
// low across it and a line drawing of a living room on the back wall; the video lets
// the camera drift along the wall, the ribbons flow and the Wi-Fi and TV light up.

#include "art/PageBackdrop.h"
#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Logo.h"
#include "kit/Motion.h"
#include "kit/Paint.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr double W = 1280;
constexpr double H = 800;
const QColor LINE{0xD2, 0xD4, 0xDA};

void room(QPainter& p, double glow)
{
    QLinearGradient wall(0, 0, 0, H);
    wall.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    wall.setColorAt(0.62, QColor(0xF1, 0xF2, 0xF4));
    wall.setColorAt(0.63, QColor(0xE9, 0xEA, 0xED));
    wall.setColorAt(1, QColor(0xF7, 0xF7, 0xF8));
    p.fillRect(QRectF(0, 0, W, H), wall);
    QRadialGradient warm(QPointF(W * 0.86, H * 0.08), W * 0.55);
    warm.setColorAt(0, Brand::alpha(Brand::BRIGHT_RED, 0.10 + 0.04 * glow));
    warm.setColorAt(1, Brand::alpha(Brand::BRIGHT_RED, 0));
    p.fillRect(QRectF(0, 0, W, H), warm);
    QRadialGradient floorLight(QPointF(W / 2, H * 0.66), W * 0.5);
    floorLight.setColorAt(0, Brand::alpha(Qt::white, 0.9));
    floorLight.setColorAt(1, Brand::alpha(Qt::white, 0));
    p.fillRect(QRectF(0, 0, W, H), floorLight);
}

// A living room drawn in thin grey lines along a wall twice the screen's width; `pan`
// moves the camera along it. `pulse` 0..1 lights the Wi-Fi waves and the TV.
void wallDrawing(QPainter& p, double pan, double pulse)
{
    p.save();
    p.translate(-pan, 0);
    QPen pen(LINE, 2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Window with blinds.
    p.drawRect(QRectF(80, 90, 220, 260));
    for (int i = 1; i < 9; ++i)
        p.drawLine(QPointF(84, 90 + i * 29), QPointF(296, 90 + i * 29));
    // Floor lamp.
    p.drawLine(QPointF(380, 500), QPointF(380, 220));
    p.drawLine(QPointF(350, 500), QPointF(410, 500));
    QPainterPath shade;
    shade.moveTo(350, 220);
    shade.lineTo(410, 220);
    shade.lineTo(396, 170);
    shade.lineTo(364, 170);
    shade.closeSubpath();
    p.drawPath(shade);
    // Wall TV with its screen softly lit.
    const QRectF tv(560, 150, 360, 205);
    p.setBrush(Brand::alpha(Brand::BRIGHT_RED, 0.03 + 0.05 * pulse));
    p.drawRoundedRect(tv, 6, 6);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tv.adjusted(8, 8, -8, -8), 2, 2);
    // Media console with the gateway on it.
    p.drawRoundedRect(QRectF(540, 430, 400, 70), 6, 6);
    p.drawLine(QPointF(740, 430), QPointF(740, 500));
    p.drawRoundedRect(QRectF(880, 350, 34, 80), 12, 12);
    for (int i = 1; i <= 3; ++i) {
        const double lit = Motion::clamp01(pulse * 3 - (i - 1));
        p.setPen(QPen(Brand::mix(LINE, Brand::alpha(Brand::BRIGHT_RED, 0.7), lit), 2.5, Qt::SolidLine,
                      Qt::RoundCap));
        const double r = 18.0 * i;
        p.drawArc(QRectF(897 - r, 346 - r, r * 2, r * 2), 50 * 16, 80 * 16);
    }
    p.setPen(pen);
    // Sofa.
    QPainterPath sofa;
    sofa.addRoundedRect(QRectF(1180, 330, 420, 120), 30, 30);
    sofa.addRoundedRect(QRectF(1150, 400, 480, 100), 30, 30);
    p.drawPath(sofa.simplified());
    p.drawLine(QPointF(1190, 500), QPointF(1190, 520));
    p.drawLine(QPointF(1590, 500), QPointF(1590, 520));
    for (int c = 0; c < 3; ++c)
        p.drawRoundedRect(QRectF(1200 + c * 130, 350, 120, 60), 18, 18);
    // Plant.
    p.drawRoundedRect(QRectF(1700, 430, 70, 70), 8, 8);
    for (int l = 0; l < 6; ++l) {
        QPainterPath leaf;
        const double a = -M_PI / 2 + (l - 2.5) * 0.35;
        const QPointF base(1735, 430);
        const QPointF tip = base + QPointF(std::cos(a) * 150, std::sin(a) * 150);
        leaf.moveTo(base);
        leaf.quadTo(base + (tip - base) * 0.5 + QPointF(30, 0), tip);
        p.drawPath(leaf);
    }
    // Shelf with a tablet and a phone standing on it.
    p.drawLine(QPointF(1880, 300), QPointF(2200, 300));
    p.drawRoundedRect(QRectF(1910, 196, 150, 104), 10, 10);
    p.drawRoundedRect(QRectF(2090, 226, 44, 74), 8, 8);
    // Second window, matching the first so the wall reads as a wide room.
    p.drawRect(QRectF(2300, 90, 220, 260));
    p.restore();
}

// Broad ribbons in the brand's reds and greys sweeping low across the room. `flow`
// shifts them along; whole turns of it bring them back to the start.
void ribbons(QPainter& p, double flow)
{
    struct Ribbon {
        double y, amp, thick, speed;
        QColor colour;
    };
    const Ribbon set[] = {
        {610, 46, 120, 1, Brand::alpha(QColor(0xDD, 0xDF, 0xE4), 0.55)},
        {640, 34, 70, -1, Brand::alpha(Brand::BRIGHT_RED, 0.16)},
        {668, 52, 36, 2, Brand::alpha(Brand::RED, 0.22)},
        {700, 28, 16, -2, Brand::alpha(Brand::DEEP_RED, 0.25)},
    };
    p.setPen(Qt::NoPen);
    for (const Ribbon& r : set) {
        QPainterPath band;
        const int steps = 32;
        auto y = [&](double x, double off) {
            return r.y + off + r.amp * std::sin(x / W * 2 * M_PI * 1.2 + flow * 2 * M_PI * r.speed) +
                   r.amp * 0.4 * std::sin(x / W * 2 * M_PI * 2.6 - flow * 2 * M_PI * r.speed);
        };
        band.moveTo(0, y(0, -r.thick / 2));
        for (int i = 1; i <= steps; ++i)
            band.lineTo(W * i / steps, y(W * i / steps, -r.thick / 2 * (0.6 + 0.4 * std::cos(i * 0.4))));
        for (int i = steps; i >= 0; --i)
            band.lineTo(W * i / steps, y(W * i / steps, r.thick / 2 * (0.6 + 0.4 * std::sin(i * 0.3))));
        band.closeSubpath();
        p.setBrush(r.colour);
        p.drawPath(band);
    }
}

// Small red and grey motes rising slowly, as in a lit showroom.
void motes(QPainter& p, double phase)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 36; ++i) {
        const double seed = std::sin(i * 12.9898) * 43758.5453;
        const double r = seed - std::floor(seed);
        const double x = std::fmod(r * 9973.0, W);
        const double rise = Motion::wrap(phase + r);
        const double y = H * 0.78 - rise * H * 0.7;
        const double a = std::sin(rise * M_PI) * 0.35;
        p.setBrush(Brand::alpha(i % 3 ? QColor(0xB8, 0xBB, 0xC2) : Brand::BRIGHT_RED, a));
        p.drawEllipse(QPointF(x + 20 * std::sin(rise * 6 + i), y), 2 + (i % 4), 2 + (i % 4));
    }
}

void paintRoom(QPainter& p, const Frame& f, double pan, double pulse, double flow, double wallOpacity)
{
    Paint::cover(p, f.rect(), QSizeF(W, H), [&](QPainter& q, const QRectF&) {
        room(q, pulse);
        q.setOpacity(wallOpacity);
        wallDrawing(q, pan, pulse);
        q.setOpacity(1);
        ribbons(q, flow);
    });
}

// The built-in background picture: the room at rest as in the video's first frame,
// without the word mark and with the wall drawing fainter, since the feature pages lay
// their text over it.
void homeBackdrop(QPainter& p, const Frame& f, const Params&)
{
    paintRoom(p, f, 0, 0.4, 0, 0.45);
}

// The home video: the camera drifts along the wall and back, the ribbons flow, the Wi-Fi
// pulses, and the word mark with its tagline stands top left. params: tagline.
void homeLoop(QPainter& p, const Frame& f, const Params& params)
{
    const double ph = f.phase();
    const double pan = 640 * (0.5 - 0.5 * std::cos(ph * 2 * M_PI));
    const double pulse = Motion::pulse(ph * 4);
    paintRoom(p, f, pan, pulse, ph, 1);
    Paint::cover(p, f.rect(), QSizeF(W, H), [&](QPainter& q, const QRectF&) {
        motes(q, ph);
        Logo::lockup(q, QRectF(44, 34, 260, 62), QString(), Brand::BLACK, Brand::RED);
        Paint::text(q, QRectF(48, 98, 600, 30), params.text("tagline"), Brand::text(19), Brand::DARK_GREY);
    });
}

const ArtRegistry::Entry entries[] = {
    {"homeBackdrop", homeBackdrop},
    {"homeLoop", homeLoop},
};

} // namespace

void paintPageBackdrop(QPainter& p, const QPointF& at)
{
    p.save();
    p.translate(-at);
    homeBackdrop(p, Frame{QSizeF(1280, 800)}, Params());
    p.restore();
}
