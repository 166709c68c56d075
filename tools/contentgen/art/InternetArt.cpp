// The internet section: the home menu's internet clips, the upload clips of the speed
// match, the screens of the many-devices demo, the Wi-Fi coverage video and the gateway's
// feature pictures.

#include "art/PageBackdrop.h"
#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Captions.h"
#include "kit/Devices.h"
#include "kit/Icons.h"
#include "kit/Logo.h"
#include "kit/MenuClip.h"
#include "kit/Motion.h"
#include "kit/Paint.h"
#include "kit/Shows.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Rounds up in both units, so the text never reads 0 while any time is left. From 90 seconds on it
// switches to minutes: 89.2 gives "90 s", 90 gives "2 min" and 240 gives "4 min".
QString duration(double seconds)
{
    if (seconds >= 90)
        return QStringLiteral("%1 min").arg(int(std::ceil(seconds / 60)));
    return QStringLiteral("%1 s").arg(int(std::ceil(seconds)));
}

// ---- Speed gauge -----------------------------------------------------------------------

// A half-round gauge from 0 to `max` with the value `value`; the lit arc in red.
void gauge(QPainter& p, const QRectF& r, double value, double max, const QString& unit)
{
    const double stroke = r.width() * 0.09;
    const QRectF arc = r.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    QPen track(QColor(0xDD, 0xDE, 0xE2), stroke);
    track.setCapStyle(Qt::RoundCap);
    p.setPen(track);
    p.setBrush(Qt::NoBrush);
    p.drawArc(arc, 180 * 16, -180 * 16);
    const double k = std::clamp(value / max, 0.0, 1.0);
    QConicalGradient lit(arc.center(), 180);
    lit.setColorAt(0, Brand::DEEP_RED);
    lit.setColorAt(0.5, Brand::BRIGHT_RED);
    QPen on(QBrush(lit), stroke);
    on.setCapStyle(Qt::RoundCap);
    p.setPen(on);
    p.drawArc(arc, 180 * 16, -int(180 * 16 * k));
    // Ticks and the needle.
    const QPointF c = arc.center();
    const double rad = arc.width() / 2;
    p.setPen(QPen(Brand::MID_GREY, 1.5));
    for (int i = 0; i <= 10; ++i) {
        const double a = M_PI - M_PI * i / 10;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(c + dir * (rad - stroke * 0.9), c + dir * (rad - stroke * 1.4));
    }
    const double a = M_PI - M_PI * k;
    const QPointF tip = c + QPointF(std::cos(a), -std::sin(a)) * (rad - stroke * 1.1);
    QPen needle(Brand::BLACK, stroke * 0.22);
    needle.setCapStyle(Qt::RoundCap);
    p.setPen(needle);
    p.drawLine(c, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(Brand::BLACK);
    p.drawEllipse(c, stroke * 0.35, stroke * 0.35);
    Paint::text(p, QRectF(r.left(), c.y() - rad * 0.62, r.width(), rad * 0.4), QString::number(int(value)),
                Brand::display(rad * 0.34), Brand::BLACK, Qt::AlignCenter);
    Paint::text(p, QRectF(r.left(), c.y() - rad * 0.25, r.width(), rad * 0.2), unit, Brand::text(rad * 0.13),
                Brand::DARK_GREY, Qt::AlignCenter);
}

// The needle swings up to the tier's top speed, holds there, and settles back.
void speedClip(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    MenuClip::backdrop(p, r);
    const double phase = f.phase();
    const double max = params.number("max", 1000);
    const double top = params.number("top", 940);
    const double rise = Motion::easeOut(Motion::window(phase, 0.1, 0.45));
    const double fall = Motion::easeInOut(Motion::window(phase, 0.82, 0.98));
    const double wobble =
        8 * std::sin(phase * 60) * Motion::window(phase, 0.45, 0.5) * (1 - Motion::window(phase, 0.6, 0.8));
    const double value = top * rise * (1 - fall) + wobble;
    gauge(p, QRectF(30, 24, 190, 190), std::max(0.0, value), max, params.text("unit"));
    const QRectF router(284, 52, 52, 112);
    Paint::floorShadow(p, QPointF(router.center().x(), router.bottom()), 90, 10, 0.3);
    Devices::router(p, router, 0.5 + 0.5 * Motion::pulse(phase * 3));
    for (int i = 1; i <= 3; ++i) {
        const double k = Motion::wrap(phase * 3 + i / 3.0);
        p.setPen(QPen(Brand::alpha(Brand::BRIGHT_RED, (1 - k) * 0.6), 3, Qt::SolidLine, Qt::RoundCap));
        const double rad = 30 + k * 60;
        p.drawArc(QRectF(router.center().x() - rad, router.top() - rad * 0.3, rad * 2, rad * 2), 50 * 16,
                  80 * 16);
    }
    Paint::fitText(p, QRectF(246, 176, 130, 20), params.text("tier"), Brand::display(15), Brand::RED,
                   Qt::AlignCenter);
}

// ---- Devices round the gateway ---------------------------------------------------------

enum class Gadget { Phone, Tablet, Laptop, Tv, Console };

void gadget(QPainter& p, Gadget g, const QRectF& r, const QString& scene, double t, double loop)
{
    auto screen = [&](QPainter& q, const QRectF& s) { Shows::paint(q, s, scene, t, loop); };
    switch (g) {
    case Gadget::Phone:
        Devices::phone(p, r, screen);
        break;
    case Gadget::Tablet:
        Devices::tablet(p, r, screen);
        break;
    case Gadget::Laptop:
        Devices::laptop(p, r, screen);
        break;
    case Gadget::Tv:
        Devices::tv(p, r, screen);
        break;
    case Gadget::Console:
        Devices::console(p, r, 1.0);
        break;
    }
}

// The gateway in the middle; one device after another joins, a red link runs to it and a
// green check shows it online. Every device keeps playing: no slowdown.
void devicesClip(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    MenuClip::backdrop(p, r);
    const double phase = f.phase();
    const QPointF hub(193, 104);
    struct Slot {
        Gadget g;
        QRectF box;
        const char* scene;
    };
    const Slot places[] = {
        {Gadget::Tv, QRectF(18, 18, 104, 66), "pitch"},
        {Gadget::Laptop, QRectF(264, 20, 104, 64), "harbor"},
        {Gadget::Tablet, QRectF(22, 112, 86, 58), "cosmos"},
        {Gadget::Phone, QRectF(300, 100, 34, 62), "ocean"},
        {Gadget::Console, QRectF(110, 128, 66, 40), ""},
        {Gadget::Phone, QRectF(224, 118, 30, 54), "kitchen"},
    };
    const int n = int(std::size(places));
    int online = 0;
    for (int i = 0; i < n; ++i) {
        const double join =
            Motion::window(phase, 0.05 + i * 0.1, 0.12 + i * 0.1) * (1 - Motion::window(phase, 0.9, 0.97));
        if (join <= 0)
            continue;
        ++online;
        const QPointF end = places[i].box.center();
        QPen link(Brand::alpha(Brand::BRIGHT_RED, 0.8 * join), 2.5, Qt::DashLine);
        link.setDashOffset(-phase * 40);
        p.setPen(link);
        p.drawLine(hub, hub + (end - hub) * join);
        p.save();
        p.setOpacity(join);
        const double s = Motion::backOut(join);
        const QRectF box = places[i].box;
        const QRectF scaled(box.center().x() - box.width() * s / 2, box.center().y() - box.height() * s / 2,
                            box.width() * s, box.height() * s);
        gadget(p, places[i].g, scaled, QString::fromLatin1(places[i].scene), f.t, f.duration);
        const QPointF tick = scaled.topRight() + QPointF(-2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(Brand::GO_GREEN);
        p.drawEllipse(tick, 7, 7);
        Icons::check(p, QRectF(tick.x() - 3.5, tick.y() - 3, 7, 6), Qt::white, 1.6);
        p.restore();
    }
    Devices::router(p, QRectF(hub.x() - 17, hub.y() - 38, 34, 76), 1.0);
    const QRectF count(150, 10, 90, 22);
    Paint::pill(p, count, Brand::BLACK, QStringLiteral("%1 %2").arg(online).arg(params.text("onlineLabel")),
                Brand::display(11), Qt::white);
}

// ---- Uploads ---------------------------------------------------------------------------------

struct Upload {
    double speed;     // Mbps
    double megabytes; // size of the upload
    double finishAt;  // loop seconds at which it completes (may lie beyond the loop)
};

// How far an upload is at loop time t. `reference` is the speed (Mbps) that finishes the
// upload exactly at the loop's end; faster speeds finish sooner, slower ones get part way.
Upload upload(const Params& params, double loop)
{
    const double speed = params.number("speed", 100);
    const double reference = params.number("reference", 100);
    // At the reference speed an upload ends at 85% of the loop, which leaves time to show the
    // finished state. With a 10 second loop and reference 100, speed 100 ends at 8.5 s, 500 at 1.7
    // s, and 50 would need 17 s and so reaches about 59%. The size in megabytes plays no part
    // here, and speed must not be zero.
    return {speed, params.number("megabytes", 600), loop * 0.85 * reference / speed};
}

void progressBar(QPainter& p, const QRectF& r, double k, const QColor& fill)
{
    Paint::box(p, r, r.height() / 2, QColor(0xDD, 0xDE, 0xE2));
    if (k > 0)
        Paint::box(p, QRectF(r.topLeft(), QSizeF(std::max(r.height(), r.width() * k), r.height())),
                   r.height() / 2, Paint::horizontal(r, fill.lighter(120), fill));
}

// A tablet's upload screen (278 × 174; the tablet's header hides the top 35 px): photo
// thumbnails lift into the cloud, the bar fills at the line's speed and the time left
// counts down; a finished upload shows its check mark until the loop starts over.
// params: speed, reference, megabytes, files, label, accent, done (text).
void uploadScreen(QPainter& p, const Frame& f, const Params& params)
{
    Paint::cover(p, f.rect(), QSizeF(278, 174), [&](QPainter& q, const QRectF& r) {
        q.fillRect(r, QColor(0xF7, 0xF7, 0xF9));
        const Upload u = upload(params, f.duration);
        const double k = Motion::clamp01(f.t / u.finishAt);
        const QColor accent = params.color("accent", Brand::RED);
        const int files = params.integer("files", 120);
        const QRectF body = r.adjusted(12, 40, -12, -8);
        Icons::cloudUpload(q, QRectF(body.right() - 62, body.top() - 2, 56, 40), QColor(0xD9, 0xDB, 0xE0),
                           accent);
        // Thumbnails rise one after another towards the cloud while the upload runs.
        const QString scenes[] = {QStringLiteral("harbor"), QStringLiteral("mountains"),
                                  QStringLiteral("ocean"), QStringLiteral("kitchen")};
        for (int i = 0; i < 4; ++i) {
            const double lift = k < 1 ? Motion::wrap(f.t * u.speed / 120.0 + i * 0.25) : 0;
            const QRectF thumb(body.left() + i * 40, body.top() + 4 - lift * 10, 34, 26);
            q.save();
            q.setOpacity(k < 1 ? 1 - lift * 0.6 : 1);
            Shows::paint(q, thumb, scenes[i], 0, 0);
            q.restore();
        }
        Paint::text(q, QRectF(body.left(), body.top() + 38, body.width(), 18), params.text("label"),
                    Brand::display(13), Brand::BLACK);
        progressBar(q, QRectF(body.left(), body.top() + 62, body.width(), 12), k, accent);
        const QString counts = QStringLiteral("%1 of %2").arg(int(files * k)).arg(files);
        Paint::text(q, QRectF(body.left(), body.top() + 80, body.width() / 2, 18), counts, Brand::text(12),
                    Brand::TEXT_GREY);
        const double remaining = u.megabytes * 8 / u.speed * (1 - k);
        const QString right = k >= 1 ? params.text("done") : duration(remaining) + QStringLiteral(" left");
        Paint::text(q, QRectF(body.center().x(), body.top() + 80, body.width() / 2, 18), right,
                    Brand::display(12), k >= 1 ? Brand::GO_GREEN : accent, Qt::AlignRight | Qt::AlignVCenter);
        if (k >= 1) {
            const QPointF c(body.right() - 34, body.top() + 18);
            q.setPen(Qt::NoPen);
            q.setBrush(Brand::GO_GREEN);
            q.drawEllipse(c, 14, 14);
            Icons::check(q, QRectF(c.x() - 7, c.y() - 6, 14, 12), Qt::white, 3);
        }
    });
}

// Cable against Cirra: two uploads start together; Cirra's is done long before cable's.
void uploadClip(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    MenuClip::backdrop(p, r);
    const QList<Params> lanes = params.objects("lanes");
    for (int i = 0; i < lanes.size(); ++i) {
        const Params& lane = lanes[i];
        const Upload u = upload(lane, f.duration);
        const double k = Motion::clamp01(f.t / u.finishAt);
        const double y = 34 + i * 70;
        const QColor accent = lane.color("accent", Brand::RED);
        if (lane.flag("brand", false))
            Logo::mark(p, QRectF(24, y, 26, 26), Brand::RED, Qt::white);
        else
            Paint::box(p, QRectF(24, y, 26, 26), 6, Brand::MID_GREY);
        Paint::text(p, QRectF(58, y, 200, 26), lane.text("label"), Brand::display(15), Brand::BLACK);
        Paint::text(p, QRectF(200, y, 162, 26), QStringLiteral("%1 Mbps").arg(u.speed), Brand::text(13),
                    Brand::DARK_GREY, Qt::AlignRight | Qt::AlignVCenter);
        progressBar(p, QRectF(24, y + 34, 338, 14), k, accent);
        const QString status = k >= 1
                                   ? params.text("done")
                                   : duration(u.megabytes * 8 / u.speed * (1 - k)) + QStringLiteral(" left");
        Paint::text(p, QRectF(24, y + 50, 338, 16), status, Brand::display(11),
                    k >= 1 ? Brand::GO_GREEN : Brand::DARK_GREY, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// params: kind ("speed" | "devices" | "upload"), caption, and the kind's own keys.
void internetMenuClip(QPainter& p, const Frame& f, const Params& params)
{
    // Built once, on the first call, and shared by later frames. A new kind of clip needs an entry
    // here and a painter with the same signature as these three.
    static const QHash<QString, MenuClip::Kind> kinds = {
        {QStringLiteral("speed"), speedClip},
        {QStringLiteral("devices"), devicesClip},
        {QStringLiteral("upload"), uploadClip},
    };
    MenuClip::paint(p, f, params, kinds);
}

// ---- Screens of the many-devices demo --------------------------------------------------

void videoCall(QPainter& p, const QRectF& r, double t, double loop)
{
    p.fillRect(r, QColor(0x1E, 0x1F, 0x24));
    const double phase = loop > 0 ? t / loop : 0;
    const int speaker = int(phase * 4) % 4;
    const QColor skins[] = {QColor(0xE0, 0xB0, 0x8C), QColor(0x8D, 0x5A, 0x3B), QColor(0xF1, 0xC9, 0xA8),
                            QColor(0xB7, 0x7B, 0x52)};
    const QColor walls[] = {QColor(0x44, 0x5E, 0x7A), QColor(0x6B, 0x4E, 0x6E), QColor(0x4E, 0x6B, 0x55),
                            QColor(0x7A, 0x5C, 0x40)};
    const double w = (r.width() - 9) / 2, h = (r.height() - 9) / 2;
    for (int i = 0; i < 4; ++i) {
        const QRectF tile(r.left() + 3 + (i % 2) * (w + 3), r.top() + 3 + (i / 2) * (h + 3), w, h);
        p.fillRect(tile, walls[i]);
        const double nod = i == speaker ? 1.5 * std::sin(t * 9) : 0;
        p.setPen(Qt::NoPen);
        p.setBrush(walls[i].darker(160));
        p.drawRoundedRect(QRectF(tile.center().x() - w * 0.28, tile.bottom() - h * 0.36, w * 0.56, h * 0.5),
                          w * 0.2, w * 0.2);
        p.setBrush(skins[i]);
        p.drawEllipse(QPointF(tile.center().x(), tile.top() + h * 0.42 + nod), h * 0.2, h * 0.24);
        if (i == speaker) {
            p.setPen(QPen(Brand::GO_GREEN, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(tile.adjusted(1, 1, -1, -1));
        }
    }
}

void browserPage(QPainter& p, const QRectF& r, const Params& params)
{
    p.fillRect(r, Qt::white);
    const double u = r.height() / 120.0;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 12 * u), QColor(0xE8, 0xE9, 0xEC));
    Paint::box(p, QRectF(r.left() + 6 * u, r.top() + 3 * u, r.width() * 0.6, 6 * u), 3 * u, Qt::white);
    Paint::text(p, QRectF(r.left() + 9 * u, r.top() + 2 * u, r.width(), 8 * u), params.text("address"),
                Brand::text(5 * u), Brand::DARK_GREY);
    Shows::paint(p, QRectF(r.left() + 8 * u, r.top() + 18 * u, r.width() * 0.45, 52 * u),
                 params.text("scene", QStringLiteral("mountains")), 0, 0);
    Paint::wrapText(
        p, QRectF(r.left() + r.width() * 0.5 + 4 * u, r.top() + 18 * u, r.width() * 0.5 - 12 * u, 40 * u),
        params.text("headline"), Brand::display(9 * u), Brand::BLACK);
    for (int i = 0; i < 5; ++i)
        Paint::box(p,
                   QRectF(r.left() + 8 * u, r.top() + (78 + i * 8) * u,
                          (r.width() - 16 * u) * (i == 4 ? 0.6 : 1), 4 * u),
                   2 * u, QColor(0xDD, 0xDE, 0xE2));
}

void reader(QPainter& p, const QRectF& r, const Params& params)
{
    p.fillRect(r, QColor(0xFB, 0xF6, 0xEC));
    const double u = r.height() / 118.0;
    Paint::text(p, QRectF(r.left() + 10 * u, r.top() + 6 * u, r.width(), 14 * u), params.text("headline"),
                Brand::display(10 * u), Brand::BLACK);
    for (int col = 0; col < 2; ++col)
        for (int i = 0; i < 9; ++i)
            p.fillRect(QRectF(r.left() + 10 * u + col * (r.width() / 2), r.top() + (26 + i * 9) * u,
                              r.width() / 2 - 20 * u - (i % 3) * 6 * u, 3 * u),
                       QColor(0x9C, 0x93, 0x84));
}

void feed(QPainter& p, const QRectF& r, double t, double loop)
{
    p.fillRect(r, QColor(0xF2, 0xF3, 0xF5));
    const double u = r.width() / 62.0;
    const double cardH = 52 * u;
    const QString scenes[] = {QStringLiteral("kitchen"), QStringLiteral("ocean"), QStringLiteral("mountains"),
                              QStringLiteral("harbor")};
    const double scroll = (loop > 0 ? t / loop : 0) * cardH * 4;
    for (int rep = 0; rep < 2; ++rep)
        for (int i = 0; i < 4; ++i) {
            const double y = r.top() + 4 * u + (i + rep * 4) * cardH - scroll;
            if (y > r.bottom() || y + cardH < r.top())
                continue;
            const QRectF card(r.left() + 3 * u, y, r.width() - 6 * u, cardH - 4 * u);
            Paint::box(p, card, 3 * u, Qt::white);
            p.setPen(Qt::NoPen);
            p.setBrush(Brand::RED);
            p.drawEllipse(QPointF(card.left() + 6 * u, card.top() + 6 * u), 3 * u, 3 * u);
            Shows::paint(p, QRectF(card.left() + 2 * u, card.top() + 12 * u, card.width() - 4 * u, 28 * u),
                         scenes[i], t, loop);
            Icons::star(p, QPointF(card.left() + 7 * u, card.bottom() - 5 * u), 3 * u, Brand::BRIGHT_RED);
        }
}

void music(QPainter& p, const QRectF& r, const Params& params)
{
    p.fillRect(r, Paint::vertical(r, QColor(0x3B, 0x1C, 0x7A), QColor(0x14, 0x0B, 0x3A)));
    const double u = r.width() / 62.0;
    const QRectF cover(r.left() + 8 * u, r.top() + 12 * u, r.width() - 16 * u, r.width() - 16 * u);
    Shows::paint(p, cover, QStringLiteral("neon"), 0, 0);
    Paint::fitText(p, QRectF(r.left() + 4 * u, cover.bottom() + 6 * u, r.width() - 8 * u, 9 * u),
                   params.text("headline"), Brand::display(7 * u), Qt::white, Qt::AlignCenter);
    progressBar(p, QRectF(r.left() + 8 * u, cover.bottom() + 20 * u, r.width() - 16 * u, 2.5 * u), 0.4,
                Brand::BRIGHT_RED);
    Icons::play(p, QRectF(r.center().x() - 5 * u, cover.bottom() + 28 * u, 10 * u, 11 * u), Qt::white);
}

// One device's screen content. params: kind "videoCall" | "feed" (moving) or
// "browser" | "reader" | "music" (stills), with headline, address, scene.
void appScreen(QPainter& p, const Frame& f, const Params& params)
{
    // The kind must be given, and one that is not in the chain below ends in params.fail. The
    // three still kinds never receive the time, so their picture is the same in each frame.
    const QString kind = params.requireText("kind");
    const QRectF r = f.rect();
    if (kind == QLatin1String("videoCall"))
        videoCall(p, r, f.t, f.duration);
    else if (kind == QLatin1String("feed"))
        feed(p, r, f.t, f.duration);
    else if (kind == QLatin1String("browser"))
        browserPage(p, r, params);
    else if (kind == QLatin1String("reader"))
        reader(p, r, params);
    else if (kind == QLatin1String("music"))
        music(p, r, params);
    else
        params.fail(QStringLiteral("unknown kind \"%1\"").arg(kind));
}

// ---- Wi-Fi gateway -----------------------------------------------------------------

// Furniture of a room seen from above, in grey lines, so the plan reads as a home.
void furniture(QPainter& p, const QRectF& b, const QString& kind)
{
    p.save();
    p.setPen(QPen(QColor(0xB9, 0xBC, 0xC3), 2));
    p.setBrush(QColor(0xF1, 0xF2, 0xF4));
    const double w = b.width(), h = b.height();
    auto at = [&](double x, double y, double rw, double rh) {
        return QRectF(b.left() + x * w, b.top() + y * h, rw * w, rh * h);
    };
    if (kind == QLatin1String("sofa")) {
        p.drawRoundedRect(at(0.52, 0.08, 0.42, 0.2), 10, 10);
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(at(0.55 + i * 0.13, 0.11, 0.11, 0.1), 5, 5);
        p.drawEllipse(at(0.6, 0.36, 0.26, 0.16));
        p.drawRoundedRect(at(0.86, 0.5, 0.1, 0.36), 4, 4);
    } else if (kind == QLatin1String("kitchen")) {
        p.drawRect(at(0.05, 0.06, 0.9, 0.16));
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(at(0.1 + i * 0.09, 0.09, 0.06, 0.09));
        p.drawRoundedRect(at(0.45, 0.38, 0.34, 0.3), 8, 8);
        for (int i = 0; i < 2; ++i) {
            p.drawEllipse(at(0.48 + i * 0.2, 0.27, 0.08, 0.1));
            p.drawEllipse(at(0.48 + i * 0.2, 0.7, 0.08, 0.1));
        }
    } else if (kind == QLatin1String("bed")) {
        p.drawRoundedRect(at(0.3, 0.06, 0.42, 0.5), 8, 8);
        p.drawRoundedRect(at(0.34, 0.09, 0.15, 0.1), 5, 5);
        p.drawRoundedRect(at(0.53, 0.09, 0.15, 0.1), 5, 5);
        p.drawRect(at(0.16, 0.06, 0.1, 0.12));
        p.drawRect(at(0.76, 0.06, 0.1, 0.12));
    } else if (kind == QLatin1String("desk")) {
        p.drawRect(at(0.48, 0.08, 0.44, 0.2));
        p.drawRect(at(0.6, 0.11, 0.16, 0.1));
        p.drawEllipse(at(0.6, 0.34, 0.14, 0.16));
        p.drawRect(at(0.08, 0.08, 0.12, 0.5));
    } else if (kind == QLatin1String("kids")) {
        p.drawRoundedRect(at(0.08, 0.08, 0.38, 0.48), 8, 8);
        p.drawEllipse(at(0.52, 0.2, 0.4, 0.3));
        p.drawRect(at(0.58, 0.06, 0.3, 0.1));
    }
    p.restore();
}

// A home seen from above; signal rings spread from the gateway and every room's signal
// meter climbs to full. params: gateway [x, y], rooms [{label, furniture, box: [x, y, w, h]}]; the
// gateway picture is laid over the gateway's place by the app, so the badges sit low.
void coverage(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    const double phase = f.phase();
    // Where the clip stands on the page (backdropAt [x, y]), the page's backdrop shows
    // around the house instead of a box of the clip's own.
    if (const QJsonArray at = params.array("backdropAt"); at.size() == 2)
        paintPageBackdrop(p, QPointF(at.at(0).toDouble(), at.at(1).toDouble()));
    else
        p.fillRect(r, Paint::vertical(r, Qt::white, QColor(0xEF, 0xF0, 0xF3)));
    const QJsonArray g = params.array("gateway");
    const QPointF gateway(g.at(0).toDouble(290), g.at(1).toDouble(270));
    const QList<Params> rooms = params.objects("rooms");
    QList<QRectF> boxes;
    for (const Params& room : rooms) {
        const QJsonArray b = room.array("box");
        boxes << QRectF(b.at(0).toDouble(), b.at(1).toDouble(), b.at(2).toDouble(), b.at(3).toDouble());
    }
    for (int i = 0; i < boxes.size(); ++i) {
        p.fillRect(boxes[i], QColor(0xFA, 0xFA, 0xFB));
        furniture(p, boxes[i], rooms[i].text("furniture"));
    }
    // Signal rings, clipped to the house.
    QPainterPath houseArea;
    for (const QRectF& b : boxes)
        houseArea.addRect(b);
    p.save();
    p.setClipPath(houseArea.simplified());
    QRadialGradient field(gateway, r.width() * 0.8);
    field.setColorAt(0, Brand::alpha(Brand::BRIGHT_RED, 0.16));
    field.setColorAt(1, Brand::alpha(Brand::BRIGHT_RED, 0.02));
    p.fillRect(r, field);
    for (int i = 0; i < 5; ++i) {
        const double k = Motion::wrap(phase * 2 + i / 5.0);
        const double rad = 40 + k * r.width() * 0.9;
        p.setPen(QPen(Brand::alpha(Brand::BRIGHT_RED, 0.4 * (1 - k)), 8 * (1 - k) + 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(gateway, rad, rad);
    }
    p.restore();
    // Walls, doors left as gaps by drawing over them in the floor colour.
    p.setPen(QPen(QColor(0x3A, 0x3C, 0x42), 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (const QRectF& b : boxes)
        p.drawRect(b);
    // Doorways: gaps painted over the walls in the floor colour.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFA, 0xFA, 0xFB));
    for (const QJsonValue& d : params.array("doors")) {
        const QJsonArray a = d.toArray();
        p.drawRect(QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble()));
    }
    for (int i = 0; i < rooms.size(); ++i) {
        const QRectF& b = boxes[i];
        const double dist = QLineF(gateway, b.center()).length();
        const double arrive = dist / (r.width() * 1.1);
        const double strength =
            Motion::clamp01((phase - arrive * 0.5) * 4) * (1 - Motion::window(phase, 0.93, 1.0));
        const QRectF badge(b.left() + 14, b.bottom() - 48, 150, 34);
        Paint::box(p, badge, 8, Brand::alpha(Qt::white, 0.92), QPen(QColor(0xDD, 0xDE, 0xE2), 1));
        Icons::wifi(p, QRectF(badge.left() + 8, badge.top() + 5, 26, 24), Brand::RED,
                    QColor(0xCC, 0xCD, 0xD2), 3, strength);
        Paint::fitText(p, QRectF(badge.left() + 40, badge.top(), badge.width() - 46, badge.height()),
                       rooms[i].text("label"), Brand::display(14), Brand::BLACK);
    }
}

// The gateway standing on its shadow, on a transparent ground.
void gatewayPicture(QPainter& p, const Frame& f, const Params&)
{
    const QRectF r = f.rect();
    // The shares leave 24% free on either side and put the foot at 90% of the height, so there is
    // room below for the shadow. They count from 0, 0, which assumes the frame's rectangle starts
    // there. The shadow is painted first and the body over it.
    const QRectF body(r.width() * 0.24, r.height() * 0.04, r.width() * 0.52, r.height() * 0.86);
    Paint::floorShadow(p, QPointF(r.center().x(), body.bottom()), r.width() * 0.9, r.height() * 0.08, 0.35);
    Devices::router(p, body, 1.0);
}

// The knob is 4 px smaller than the switch is high, which leaves a 2 px rim all round, and sits at
// the right end when on. A switch 24 high gets a knob of 20.
void toggle(QPainter& p, const QRectF& r, bool on)
{
    Paint::box(p, r, r.height() / 2, on ? Brand::GO_GREEN : QColor(0xC8, 0xCA, 0xD0));
    const double d = r.height() - 4;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(on ? r.right() - d - 2 : r.left() + 2, r.top() + 2, d, d));
}

// A settings row: icon, title, subtitle and a switch.
void settingRow(QPainter& p, const QRectF& r, const Params& row)
{
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), QColor(0xE3, 0xE4, 0xE8));
    const QRectF icon(r.left(), r.top() + (r.height() - 34) / 2, 34, 34);
    Paint::box(p, icon, 17, row.flag("on", true) ? QColor(0xFD, 0xE7, 0xE8) : QColor(0xEE, 0xEF, 0xF2));
    const QString glyph = row.text("icon");
    const QRectF g = icon.adjusted(9, 8, -9, -9);
    if (glyph == QLatin1String("lock"))
        Icons::lock(p, g, Brand::RED);
    else if (glyph == QLatin1String("clock"))
        Icons::clock(p, g, Brand::RED, 9);
    else if (glyph == QLatin1String("wifi"))
        Icons::wifi(p, g, Brand::RED, QColor(0xCC, 0xCD, 0xD2), 3, 1);
    else
        Icons::person(p, g, Brand::RED);
    Paint::text(p, QRectF(r.left() + 46, r.top() + 6, r.width() - 110, 20), row.text("title"),
                Brand::display(15), Brand::BLACK);
    Paint::text(p, QRectF(r.left() + 46, r.top() + 26, r.width() - 110, 18), row.text("detail"),
                Brand::text(12), Brand::DARK_GREY);
    if (row.has("on"))
        toggle(p, QRectF(r.right() - 48, r.center().y() - 12, 44, 24), row.flag("on", true));
}

// A feature of the gateway's app on a tablet: title bar, a card with the feature's
// settings and an action button. params: title, subtitle, rows [{icon, title, detail,
// on}], action, network {name, password} (guest Wi-Fi shows the network and a code).
void featureScreen(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    Paint::floorShadow(p, QPointF(r.center().x(), r.bottom() - 12), r.width() * 0.9, 22, 0.3);
    Devices::tablet(p, r.adjusted(6, 4, -6, -22), [&](QPainter& q, const QRectF& s) {
        q.fillRect(s, QColor(0xF4, 0xF5, 0xF7));
        const QRectF bar(s.left(), s.top(), s.width(), 44);
        q.fillRect(bar, Qt::white);
        q.fillRect(QRectF(bar.left(), bar.bottom() - 2, bar.width(), 2), Brand::RED);
        Logo::mark(q, QRectF(bar.left() + 12, bar.top() + 9, 26, 26), Brand::RED, Qt::white);
        Paint::text(q, bar.adjusted(48, 0, 0, -2), params.text("title"), Brand::display(18), Brand::BLACK);
        Paint::text(q, bar.adjusted(0, 0, -14, -2), params.text("subtitle"), Brand::text(12),
                    Brand::DARK_GREY, Qt::AlignRight | Qt::AlignVCenter);
        const QRectF card = s.adjusted(16, 58, -16, -66);
        Paint::shadow(q, card, 10, 6, Brand::alpha(Qt::black, 0.12));
        Paint::box(q, card, 10, Qt::white);
        double y = card.top() + 8;
        const Params network = params.object("network");
        if (network.has("name")) {
            const QRectF code(card.right() - 104, card.top() + 14, 88, 88);
            for (int i = 0; i < 11; ++i)
                for (int j = 0; j < 11; ++j) {
                    const bool finder = (i < 3 && j < 3) || (i > 7 && j < 3) || (i < 3 && j > 7);
                    const double v = std::sin((i * 7 + j * 13) * 1.7) * 0.5 + 0.5;
                    if (finder || v > 0.55)
                        q.fillRect(QRectF(code.left() + i * 8, code.top() + j * 8, 8, 8), Brand::BLACK);
                }
            Paint::text(q, QRectF(card.left() + 16, y, card.width() - 140, 20), params.text("networkLabel"),
                        Brand::text(12), Brand::DARK_GREY);
            Paint::text(q, QRectF(card.left() + 16, y + 18, card.width() - 140, 26), network.text("name"),
                        Brand::display(20), Brand::BLACK);
            Paint::text(q, QRectF(card.left() + 16, y + 48, card.width() - 140, 20),
                        params.text("passwordLabel"), Brand::text(12), Brand::DARK_GREY);
            Paint::text(q, QRectF(card.left() + 16, y + 66, card.width() - 140, 26), network.text("password"),
                        Brand::display(20), Brand::RED);
            y += 106;
        }
        for (const Params& row : params.objects("rows")) {
            settingRow(q, QRectF(card.left() + 14, y, card.width() - 28, 50), row);
            y += 52;
        }
        const QString action = params.text("action");
        if (!action.isEmpty()) {
            const QRectF button(s.center().x() - 110, s.bottom() - 54, 220, 40);
            Paint::pill(q, button, Brand::RED, action, Brand::display(15), Qt::white);
        }
    });
}

const ArtRegistry::Entry entries[] = {
    {"internetMenuClip", internetMenuClip},
    {"uploadScreen", uploadScreen},
    {"appScreen", appScreen},
    {"coverage", coverage},
    {"gatewayPicture", gatewayPicture},
    {"featureScreen", featureScreen},
};

} // namespace
