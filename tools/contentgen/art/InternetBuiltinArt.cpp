// The internet page's built-in pictures: the many-devices frames with their transparent
// screen windows, the device-total and reset backgrounds, the speed scale's pieces, the
// speed-match tablet, the versus badge, the logo in the tablet, and the popup's arrow and
// check mark. Sizes and windows come from the built-in list.

#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Devices.h"
#include "kit/Icons.h"
#include "kit/Paint.h"

#include <QJsonArray>
#include <QPainterPath>

namespace {

QRectF rectParam(const Params& params, const char* key)
{
    const QJsonArray a = params.array(key);
    return {a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble()};
}

void clear(QPainter& p, const QRectF& r)
{
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(r, Qt::transparent);
    p.restore();
}

void deviceBody(QPainter& p, const QRectF& r, double radius)
{
    Paint::box(p, r, radius, Paint::vertical(r, Brand::SLATE, QColor(0x16, 0x17, 0x1A)));
    p.save();
    p.setPen(QPen(Brand::alpha(Qt::white, 0.2), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

// A device frame whose screen window is cut out, so what the app puts beneath the picture
// shows through. params: kind "phone" | "tablet" | "laptop" | "tv", window [x, y, w, h],
// body [x, y, w, h] (the device's outline around the window).
void deviceFrame(QPainter& p, const Frame& f, const Params& params)
{
    const QString kind = params.requireText("kind");
    const QRectF window = rectParam(params, "window");
    const QRectF body = rectParam(params, "body");
    Paint::floorShadow(p, QPointF(f.width() / 2, f.height() - 3), f.width() * 0.8, 8, 0.3);
    if (kind == QLatin1String("laptop")) {
        // The lid, then the base: a thin wedge wider than the lid.
        deviceBody(p, body, 8);
        const QRectF base(4, body.bottom(), f.width() - 8, f.height() - body.bottom() - 2);
        QPainterPath wedge;
        wedge.moveTo(base.left() + 10, base.top());
        wedge.lineTo(base.right() - 10, base.top());
        wedge.lineTo(base.right(), base.bottom() - 3);
        wedge.quadTo(base.right(), base.bottom(), base.right() - 4, base.bottom());
        wedge.lineTo(base.left() + 4, base.bottom());
        wedge.quadTo(base.left(), base.bottom(), base.left(), base.bottom() - 3);
        wedge.closeSubpath();
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Paint::vertical(base, QColor(0xC8, 0xCA, 0xCF), QColor(0x8E, 0x91, 0x98)));
        p.drawPath(wedge);
        p.setBrush(QColor(0x6E, 0x71, 0x78));
        p.drawRoundedRect(QRectF(f.width() / 2 - 24, base.top(), 48, 3), 1.5, 1.5);
        p.restore();
    } else if (kind == QLatin1String("tv")) {
        const QRectF neck(f.width() / 2 - 12, body.bottom(), 24, f.height() - body.bottom() - 8);
        p.fillRect(neck, Paint::horizontal(neck, QColor(0x2A, 0x2C, 0x31), QColor(0x4A, 0x4D, 0x55)));
        const QRectF foot(f.width() / 2 - 70, f.height() - 9, 140, 6);
        Paint::box(p, foot, 3, Paint::vertical(foot, QColor(0x4A, 0x4D, 0x55), QColor(0x1A, 0x1B, 0x1E)));
        deviceBody(p, body, 4);
        p.fillRect(QRectF(body.center().x() - 14, body.bottom() - 3, 28, 1.5),
                   Brand::alpha(Brand::BRIGHT_RED, 0.8));
    } else {
        const bool phone = kind == QLatin1String("phone");
        deviceBody(p, body, phone ? 12 : 14);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0A, 0x0A, 0x0C));
        if (phone) {
            p.drawEllipse(QPointF(body.center().x(), (body.top() + window.top()) / 2), 2, 2);
            p.setPen(QPen(Brand::alpha(Qt::white, 0.35), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(body.center().x(), (window.bottom() + body.bottom()) / 2), 4, 4);
        } else {
            p.drawEllipse(QPointF((body.left() + window.left()) / 2, body.center().y()), 2.5, 2.5);
        }
        p.restore();
    }
    clear(p, window);
}

// The console: the kit's games console with its controller.
void consoleDevice(QPainter& p, const Frame& f, const Params&)
{
    Paint::floorShadow(p, QPointF(f.width() / 2, f.height() - 3), f.width() * 0.9, 8, 0.3);
    Devices::console(p, f.rect().adjusted(6, 4, -6, -6), 0.8);
}

// A white disc with a soft shadow and a red rim: the background of the device total.
void promptDisc(QPainter& p, const Frame& f, const Params&)
{
    const QRectF disc = f.rect().adjusted(8, 6, -8, -10);
    Paint::shadow(p, disc, disc.width() / 2, 6, Brand::alpha(Qt::black, 0.35), {0, 3});
    p.setPen(QPen(Brand::BRIGHT_RED, 4));
    p.setBrush(Paint::vertical(disc, Qt::white, QColor(0xF1, 0xF1, 0xF3)));
    p.drawEllipse(disc.adjusted(2, 2, -2, -2));
}

// A white pill for the maximum message's reset text.
void resetPill(QPainter& p, const Frame& f, const Params&)
{
    const QRectF r = f.rect().adjusted(2, 2, -2, -4);
    Paint::shadow(p, r, r.height() / 2, 3, Brand::alpha(Qt::black, 0.3), {0, 2});
    Paint::box(p, r, r.height() / 2, Paint::vertical(r, Qt::white, QColor(0xE9, 0xE9, 0xEC)));
}

// One piece of the recommended-speed scale: an arrow that points right and, except the
// first, takes the point of the piece before it in a notch of the same depth.
// params: position "start" | "mid" | "end", selected.
void speedBoxPiece(QPainter& p, const Frame& f, const Params& params)
{
    const QString position = params.requireText("position");
    const bool selected = params.flag("selected", false);
    const double point = 16;
    const QRectF r = f.rect().adjusted(0, 3, 0, -3);
    const double radius = r.height() / 2;
    QPainterPath shape;
    if (position == QLatin1String("start")) {
        shape.moveTo(r.left() + radius, r.top());
    } else {
        shape.moveTo(r.left(), r.top());
    }
    if (position == QLatin1String("end")) {
        shape.lineTo(r.right() - radius, r.top());
        shape.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, r.height()), 90, -180);
    } else {
        shape.lineTo(r.right() - point, r.top());
        shape.lineTo(r.right(), r.center().y());
        shape.lineTo(r.right() - point, r.bottom());
    }
    if (position == QLatin1String("start")) {
        shape.lineTo(r.left() + radius, r.bottom());
        shape.arcTo(QRectF(r.left(), r.top(), 2 * radius, r.height()), 270, -180);
    } else {
        shape.lineTo(r.left(), r.bottom());
        shape.lineTo(r.left() + point, r.center().y());
    }
    shape.closeSubpath();
    p.save();
    p.setPen(QPen(selected ? Brand::RED : QColor(0xC9, 0xCB, 0xCF), 1.5));
    p.setBrush(selected ? Paint::vertical(r, Qt::white, QColor(0xFF, 0xE9, 0xEA))
                        : Paint::vertical(r, QColor(0xF4, 0xF4, 0xF6), QColor(0xE2, 0xE3, 0xE6)));
    p.drawPath(shape);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(Brand::BRIGHT_RED);
        p.setClipPath(shape);
        p.drawRect(QRectF(r.left(), r.bottom() - 5, r.width(), 5));
    }
    p.restore();
}

// The speed-match tablet: a white landscape tablet whose screen window (header and
// picture) is cut out. params: window [x, y, w, h].
void speedMatchTablet(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF window = rectParam(params, "window");
    const QRectF body = f.rect().adjusted(4, 2, -4, -6);
    Paint::shadow(p, body, 22, 5, Brand::alpha(Qt::black, 0.3), {0, 3});
    Paint::box(p, body, 22, Paint::vertical(body, Qt::white, QColor(0xE4, 0xE5, 0xE8)),
               QPen(QColor(0xC4, 0xC6, 0xCB), 1.5));
    p.save();
    p.setPen(QPen(QColor(0x2A, 0x2C, 0x31), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window.adjusted(-1.5, -1.5, 1.5, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9A, 0x9D, 0xA3));
    p.drawEllipse(QPointF((body.left() + window.left()) / 2, body.center().y()), 3, 3);
    p.restore();
    clear(p, window);
}

// "VS" in white on a red disc.
void versus(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF disc = f.rect().adjusted(3, 3, -3, -3);
    Paint::shadow(p, disc, disc.width() / 2, 3, Brand::alpha(Qt::black, 0.35), {0, 2});
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Paint::vertical(disc, Brand::BRIGHT_RED, Brand::DEEP_RED));
    p.drawEllipse(disc);
    Paint::text(p, disc, params.text("text", QStringLiteral("VS")), Brand::display(disc.height() * 0.4),
                Qt::white, Qt::AlignCenter);
}

// The speed tier's word mark for the tablet header: a small red wave and "Kelvra".
void tabletLogo(QPainter& p, const Frame& f, const Params& params)
{
    const double h = f.height();
    Icons::wifi(p, QRectF(0, 0, h, h), Brand::BRIGHT_RED, Brand::alpha(Brand::BRIGHT_RED, 0.3), 3, 1);
    Paint::fitText(p, QRectF(h + 4, 0, f.width() - h - 4, h), params.text("word", QStringLiteral("Kelvra")),
                   Brand::display(h * 0.85), Brand::BRIGHT_RED);
}

// A dark chevron pointing down.
void downArrow(QPainter& p, const Frame& f, const Params&)
{
    Icons::chevron(p, f.rect().adjusted(2, 2, -2, -2), QColor(0x4B, 0x4B, 0x4B), f.height() * 0.28,
                   Icons::Direction::Down);
}

void checkMark(QPainter& p, const Frame& f, const Params&)
{
    Icons::check(p, f.rect().adjusted(1, 1, -1, -1), Brand::BRIGHT_RED, f.height() * 0.18);
}

const ArtRegistry::Entry entries[] = {
    {"deviceFrame", deviceFrame}, {"consoleDevice", consoleDevice}, {"promptDisc", promptDisc},
    {"resetPill", resetPill},     {"speedBoxPiece", speedBoxPiece}, {"speedMatchTablet", speedMatchTablet},
    {"versus", versus},           {"tabletLogo", tabletLogo},       {"downArrow", downArrow},
    {"checkMark", checkMark},
};

} // namespace
