// The TV section: the home menu's TV clips, the series key art and the multi-room video.
// Programmes on every drawn screen come from Shows; the house of the multi-room scene is
// drawn here once and used by both the menu clip and the demo video.

#include "art/PageBackdrop.h"
#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Captions.h"
#include "kit/Devices.h"
#include "kit/Icons.h"
#include "kit/MenuClip.h"
#include "kit/Motion.h"
#include "kit/Paint.h"
#include "kit/Shows.h"

#include <QPainterPath>

#include <cmath>

namespace {

// Key art for a series: a still of the programme, darkened towards the bottom, with the
// title and a red kicker line. params: scene, title, kicker, at.
void poster(QPainter& p, const QRectF& r, const Params& params, double at)
{
    Shows::paint(p, r, params.requireText("scene"), at, 0);
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0.35, Brand::alpha(Qt::black, 0));
    shade.setColorAt(1, Brand::alpha(Qt::black, 0.85));
    p.fillRect(r, shade);
    const double u = r.width() / 12;
    const QString kicker = params.text("kicker");
    if (!kicker.isEmpty()) {
        const QRectF k(r.left() + u * 0.7, r.bottom() - u * 4.9, r.width() - u * 1.4, u * 1.2);
        Paint::fitText(p, k, kicker.toUpper(), Brand::display(u * 0.9), Brand::BRIGHT_RED);
    }
    Paint::wrapText(p, QRectF(r.left() + u * 0.7, r.bottom() - u * 3.7, r.width() - u * 1.4, u * 3.4),
                    params.requireText("title"), Brand::display(u * 1.45), Qt::white);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), u * 0.35), Brand::RED);
}

void posterArt(QPainter& p, const Frame& f, const Params& params)
{
    poster(p, f.rect(), params, params.number("at", 1));
}

// ---- The house of the multi-room scene ---------------------------------------------

struct Room {
    QRectF box;
    QString label;
    QString scene;
    QRectF tv;
};

// A cut-away two-storey house in a 896 × 504 design space: bedroom upstairs, living room
// and kitchen below, a TV in each. The recorder in the living room sends programmes to
// every TV: red pulses run along the dotted cable to each room in turn.
void house(QPainter& p, double t, double loop, const QStringList& labels, bool ownBackground = true)
{
    const double W = 896, H = 504;
    if (ownBackground)
        p.fillRect(QRectF(0, 0, W, H),
                   Paint::vertical(QRectF(0, 0, W, H), QColor(0xFF, 0xFF, 0xFF), QColor(0xEC, 0xED, 0xF0)));
    const double phase = loop > 0 ? t / loop : 0;
    // Roof and walls.
    QPainterPath roof;
    roof.moveTo(96, 150);
    roof.lineTo(448, 30);
    roof.lineTo(800, 150);
    roof.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x3C, 0x42));
    p.drawPath(roof);
    p.fillRect(QRectF(96, 144, 704, 8), Brand::RED);
    const QRectF shell(120, 150, 656, 320);
    p.setBrush(QColor(0xFA, 0xFA, 0xFB));
    p.setPen(QPen(QColor(0x3A, 0x3C, 0x42), 6));
    p.drawRect(shell);
    p.drawLine(QPointF(120, 300), QPointF(776, 300));
    p.drawLine(QPointF(470, 300), QPointF(470, 470));
    Paint::floorShadow(p, QPointF(448, 474), 760, 26, 0.25);

    const QList<Room> rooms = {
        {QRectF(123, 153, 650, 144), labels.value(0), QStringLiteral("mountains"), QRectF(360, 178, 170, 98)},
        {QRectF(123, 303, 344, 164), labels.value(1), QStringLiteral("pitch"), QRectF(170, 330, 190, 108)},
        {QRectF(473, 303, 300, 164), labels.value(2), QStringLiteral("kitchen"), QRectF(560, 330, 150, 86)},
    };
    // Room walls in soft tints, then the furniture in line art.
    const QColor tints[] = {QColor(0xF3, 0xF0, 0xF7), QColor(0xF7, 0xF2, 0xEE), QColor(0xEE, 0xF4, 0xF1)};
    for (int i = 0; i < rooms.size(); ++i)
        p.fillRect(rooms[i].box.adjusted(3, 3, -3, -3), tints[i]);
    p.setPen(QPen(QColor(0xB0, 0xB3, 0xBA), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(180, 240, 130, 40), 10, 10); // bed
    p.drawRoundedRect(QRectF(180, 226, 36, 18), 6, 6);    // pillow
    p.drawRoundedRect(QRectF(600, 250, 110, 30), 6, 6);   // desk
    p.drawRoundedRect(QRectF(150, 430, 260, 30), 12, 12); // sofa
    p.drawRoundedRect(QRectF(490, 420, 270, 40), 4, 4);   // kitchen counter
    p.drawEllipse(QPointF(520, 405), 14, 8);              // pot

    // Recorder under the living-room TV, and the cable to every TV.
    const QRectF box(215, 444, 100, 18);
    const QPointF source(box.center().x(), box.top());
    QList<QPointF> ends;
    for (const Room& r : rooms)
        ends << QPointF(r.tv.center().x(), r.tv.bottom() + 6);
    QPen cable(QColor(0xC8, 0xCA, 0xD0), 2, Qt::DashLine);
    p.setPen(cable);
    for (const QPointF& e : ends) {
        QPainterPath path;
        path.moveTo(source);
        path.cubicTo(source + QPointF(0, -60), e + QPointF(0, 60), e);
        p.drawPath(path);
    }
    for (int i = 0; i < ends.size(); ++i) {
        QPainterPath path;
        path.moveTo(source);
        path.cubicTo(source + QPointF(0, -60), ends[i] + QPointF(0, 60), ends[i]);
        for (int k = 0; k < 2; ++k) {
            const double s = Motion::wrap(phase * 2 + i / 3.0 + k * 0.5);
            const QPointF pt = path.pointAtPercent(s);
            p.setPen(Qt::NoPen);
            p.setBrush(Brand::alpha(Brand::BRIGHT_RED, 0.25));
            p.drawEllipse(pt, 9, 9);
            p.setBrush(Brand::BRIGHT_RED);
            p.drawEllipse(pt, 4.5, 4.5);
        }
    }
    for (int i = 0; i < rooms.size(); ++i) {
        const Room& r = rooms[i];
        Devices::tv(p, r.tv.adjusted(0, 0, 0, r.tv.height() * 0.12),
                    [&](QPainter& q, const QRectF& screen) { Shows::paint(q, screen, r.scene, t, loop); });
        Captions::badge(p, QPointF(r.box.left() + 14, r.box.top() + 12), 24, r.label, false);
    }
    Devices::setTopBox(p, box, QStringLiteral("REC"), Motion::pulse(phase * 4));
}

// The multi-room clip: the house with a TV in each room. params: rooms; backdropAt [x, y],
// where the clip stands on the page: the page's backdrop is then painted around the house
// instead of a box of its own.
void multiroom(QPainter& p, const Frame& f, const Params& params)
{
    const QJsonArray at = params.array("backdropAt");
    const bool onBackdrop = at.size() == 2;
    if (onBackdrop)
        paintPageBackdrop(p, QPointF(at.at(0).toDouble(), at.at(1).toDouble()));
    Paint::cover(p, f.rect(), QSizeF(896, 504), [&](QPainter& q, const QRectF&) {
        house(q, f.t, f.duration, params.texts("rooms"), !onBackdrop);
    });
}

// ---- Home menu clips ---------------------------------------------------------------

// A TV with six programmes on it; one after another they get a red REC badge while the
// counter beside the TV climbs to six, then all clear and it starts again.
void recordClip(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    MenuClip::backdrop(p, r);
    const double phase = f.phase();
    const QStringList scenes = params.texts("scenes");
    const int count = int(scenes.size());
    const double pan = 6 * std::sin(phase * 2 * M_PI);
    const QRectF tvBox(22 + pan, 22, 230, 150);
    Paint::floorShadow(p, QPointF(tvBox.center().x(), tvBox.bottom() + 2), 200, 14, 0.3);
    int recorded = 0;
    Devices::tv(p, tvBox, [&](QPainter& q, const QRectF& screen) {
        const int cols = 3;
        const double gap = 3;
        const double w = (screen.width() - gap * (cols + 1)) / cols;
        const double h = (screen.height() - gap * 3) / 2;
        for (int i = 0; i < count; ++i) {
            const QRectF tile(screen.left() + gap + (i % cols) * (w + gap),
                              screen.top() + gap + (i / cols) * (h + gap), w, h);
            Shows::paint(q, tile, scenes[i], f.t, f.duration);
            const double on = Motion::window(phase, 0.08 + i * 0.1, 0.12 + i * 0.1) *
                              (1 - Motion::window(phase, 0.9, 0.96));
            if (on > 0) {
                ++recorded;
                Captions::badge(q, tile.topLeft() + QPointF(3, 3), 11, QStringLiteral("REC"), true, on);
            }
        }
    });
    // Counter of shows recording.
    const QRectF dial(280, 38, 84, 84);
    p.setPen(QPen(QColor(0xDD, 0xDE, 0xE2), 7));
    p.setBrush(Qt::white);
    p.drawEllipse(dial);
    QPen arc(Brand::RED, 7);
    arc.setCapStyle(Qt::RoundCap);
    p.setPen(arc);
    p.drawArc(dial, 90 * 16, -int(360 * 16 * recorded / double(std::max(1, count))));
    Paint::text(p, dial, QString::number(recorded), Brand::display(38), Brand::BLACK, Qt::AlignCenter);
    Paint::text(p, QRectF(262, 124, 120, 20), params.text("counterLabel"), Brand::text(12), Brand::DARK_GREY,
                Qt::AlignCenter);
}

// Key art of a series slides past in an endless row while the episode boxes beneath fill
// with check marks: the whole series is kept.
void seriesClip(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    MenuClip::backdrop(p, r);
    const double phase = f.phase();
    const QList<Params> posters = params.objects("posters");
    const double pw = 84, ph = 110, gap = 12;
    const double period = posters.size() * (pw + gap);
    const double offset = phase * period;
    for (int rep = 0; rep < 2; ++rep)
        for (int i = 0; i < posters.size(); ++i) {
            const double x = 20 + i * (pw + gap) + rep * period - offset;
            if (x > r.width() || x + pw < 0)
                continue;
            const QRectF card(x, 22, pw, ph);
            Paint::shadow(p, card, 4, 6, Brand::alpha(Qt::black, 0.25));
            p.save();
            QPainterPath clip;
            clip.addRoundedRect(card, 4, 4);
            p.setClipPath(clip);
            poster(p, card, posters[i], 1 + i);
            p.restore();
        }
    const int episodes = params.integer("episodes", 10);
    const double bw = (r.width() - 40 - (episodes - 1) * 4) / episodes;
    for (int e = 0; e < episodes; ++e) {
        const QRectF cell(20 + e * (bw + 4), 146, bw, 20);
        const double done =
            Motion::window(phase, 0.05 + e * 0.07, 0.09 + e * 0.07) * (1 - Motion::window(phase, 0.92, 0.98));
        Paint::box(p, cell, 3, Brand::mix(QColor(0xDD, 0xDE, 0xE2), Brand::RED, done));
        if (done > 0.5)
            Icons::check(p, cell.adjusted(bw * 0.3, 5, -bw * 0.3, -5), Qt::white, 2);
        else
            Paint::text(p, cell, QStringLiteral("E%1").arg(e + 1), Brand::text(9), Brand::DARK_GREY,
                        Qt::AlignCenter);
    }
}

void roomsClip(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    const double phase = f.phase();
    // A slow push-in on the house and back out.
    const double zoom = 1.0 + 0.08 * Motion::pulse(phase);
    p.save();
    p.translate(r.center());
    p.scale(zoom, zoom);
    p.translate(-r.center());
    Paint::cover(p, r.adjusted(0, -6, 0, 6), QSizeF(896, 504),
                 [&](QPainter& q, const QRectF&) { house(q, f.t, f.duration, params.texts("rooms")); });
    p.restore();
}

// params: kind ("record" | "series" | "rooms"), caption, and the kind's own keys.
void tvMenuClip(QPainter& p, const Frame& f, const Params& params)
{
    static const QHash<QString, MenuClip::Kind> kinds = {
        {QStringLiteral("record"), recordClip},
        {QStringLiteral("series"), seriesClip},
        {QStringLiteral("rooms"), roomsClip},
    };
    MenuClip::paint(p, f, params, kinds);
}

const ArtRegistry::Entry entries[] = {
    {"poster", posterArt},
    {"multiroom", multiroom},
    {"tvMenuClip", tvMenuClip},
};

} // namespace
