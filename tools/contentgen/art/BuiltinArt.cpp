// The app's built-in pictures: buttons, radio dots, the loader, the tap hint, the home
// menu's panel frames and the details toggle. Sizes come from the built-in list; the
// drawings scale with them.

#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Icons.h"
#include "kit/Paint.h"

#include <QPainterPath>

#include <cmath>

namespace {

// A dark disc with a white cross and a white rim: reads on the white promotion picture
// and on the dark about screen alike.
void closeButton(QPainter& p, const Frame& f, const Params&)
{
    const QRectF r = f.rect().adjusted(2, 2, -2, -2);
    Paint::shadow(p, r, r.width() / 2, 2, Brand::alpha(Qt::black, 0.35), {0, 1});
    p.setPen(QPen(Qt::white, r.width() * 0.06));
    p.setBrush(Paint::vertical(r, QColor(0x4A, 0x4C, 0x52), QColor(0x22, 0x23, 0x27)));
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    QPen cross(Qt::white, r.width() * 0.09);
    cross.setCapStyle(Qt::RoundCap);
    p.setPen(cross);
    const double k = r.width() * 0.3;
    const QPointF c = r.center();
    p.drawLine(c + QPointF(-k / 1.4, -k / 1.4), c + QPointF(k / 1.4, k / 1.4));
    p.drawLine(c + QPointF(-k / 1.4, k / 1.4), c + QPointF(k / 1.4, -k / 1.4));
}

// A white chevron, tinted by the buttons. params: direction "left" | "right".
void arrow(QPainter& p, const Frame& f, const Params& params)
{
    const bool left = params.text("direction", QStringLiteral("right")) == QLatin1String("left");
    const double stroke = f.width() * 0.32;
    Icons::chevron(p, f.rect().adjusted(1, 1, -1, -1), Qt::white, stroke,
                   left ? Icons::Direction::Left : Icons::Direction::Right);
}

// params: on (boolean). Off: a white dot in a grey ring. On: the same with a red ring
// and a red centre, drawn whole so it can lie over the off picture or replace it.
void radio(QPainter& p, const Frame& f, const Params& params)
{
    const bool on = params.flag("on", false);
    const QRectF r = f.rect().adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(on ? Brand::RED : QColor(0xA6, 0xA8, 0xAD), f.width() * 0.08));
    p.setBrush(Paint::vertical(r, Qt::white, QColor(0xEE, 0xEE, 0xF0)));
    p.drawEllipse(r);
    if (on) {
        const double d = r.width() * 0.5;
        const QRectF dot(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        p.setPen(Qt::NoPen);
        p.setBrush(Paint::vertical(dot, Brand::BRIGHT_RED, Brand::RED));
        p.drawEllipse(dot);
    }
}

// Twelve spokes fading round the circle; the app turns the picture.
void loader(QPainter& p, const Frame& f, const Params&)
{
    const QPointF c = f.rect().center();
    const double outer = f.width() / 2 - 2;
    QPen pen(Brand::RED, f.width() * 0.09);
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        pen.setColor(Brand::alpha(Brand::RED, 0.15 + 0.85 * i / 11.0));
        p.setPen(pen);
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(c + dir * outer * 0.5, c + dir * outer);
    }
}

// A pressing hand on a white disc with a red ring and a ripple: the "tap here" hint.
void tapIcon(QPainter& p, const Frame& f, const Params&)
{
    const QRectF r = f.rect();
    const double d = r.width() * 0.74;
    const QRectF disc(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    Paint::shadow(p, disc, d / 2, r.width() * 0.06, Brand::alpha(Qt::black, 0.4), {0, r.width() * 0.02});
    p.setPen(QPen(Brand::RED, r.width() * 0.045));
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    p.setPen(QPen(Brand::alpha(Brand::RED, 0.35), r.width() * 0.02));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc.adjusted(-r.width() * 0.07, -r.width() * 0.07, r.width() * 0.07, r.width() * 0.07));
    Icons::tap(p, QPointF(r.center().x() - d * 0.1, r.center().y() - d * 0.22), d * 0.55, Brand::RED, 0.0);
}

// The home menu's panel frame: a dark glossy bezel round the 385 × 222 video area, 10 px
// below the top edge, with a lit lower rail. The side panels stand turned into the depth
// and are drawn squeezed to 92 % / 91 % of their width, so their frames are drawn wider by
// the inverse and lit from the screen's centre: the outer edge darker, the inner lighter.
// params: side "left" | "center" | "right", video [w, h], border, rail.
void menuFrame(QPainter& p, const Frame& f, const Params& params)
{
    const QString side = params.text("side", QStringLiteral("center"));
    const double border = params.number("border", 10);
    const double rail = params.number("rail", 18);
    const QJsonArray video = params.array("video");
    const double vw = video.at(0).toDouble(385);
    const double vh = video.at(1).toDouble(222);
    const double squeeze = (vw + 2 * border) / f.width();
    p.scale(1 / squeeze, 1);
    const double w = vw + 2 * border;
    const QRectF bezel(0, 0, w, border + vh + rail);
    const double radius = 8;

    QLinearGradient body(bezel.topLeft(), bezel.topRight());
    const QColor edge(0x1A, 0x1B, 0x1E), lit(0x4A, 0x4D, 0x55), mid(0x2C, 0x2E, 0x33);
    if (side == QLatin1String("left")) {
        body.setColorAt(0, edge);
        body.setColorAt(1, lit);
    } else if (side == QLatin1String("right")) {
        body.setColorAt(0, lit);
        body.setColorAt(1, edge);
    } else {
        body.setColorAt(0, mid);
        body.setColorAt(0.5, lit);
        body.setColorAt(1, mid);
    }
    Paint::box(p, bezel, radius, body);
    Paint::box(p, bezel, radius,
               Paint::vertical(bezel, Brand::alpha(Qt::white, 0.12), Brand::alpha(Qt::black, 0.25)));
    // The video window is cut out, so the clip shows whether it lies above or below the
    // frame; a dark line rims it.
    const QRectF window(border, border, vw, vh);
    p.fillRect(window.adjusted(-1, -1, 1, 1), QColor(0x08, 0x08, 0x09));
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(window, Qt::transparent);
    p.restore();
    // Lower rail: the brand's red line and a small speaker grille.
    const QRectF line(border, window.bottom() + rail * 0.45, vw, 2);
    QLinearGradient red(line.topLeft(), line.topRight());
    red.setColorAt(0, Brand::alpha(Brand::RED, 0));
    red.setColorAt(0.5, Brand::BRIGHT_RED);
    red.setColorAt(1, Brand::alpha(Brand::RED, 0));
    p.fillRect(line, red);
    p.setPen(Qt::NoPen);
    p.setBrush(Brand::alpha(Qt::white, 0.35));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(w / 2 - 12 + i * 6, window.bottom() + rail * 0.75), 1.1, 1.1);
    // Top rim highlight.
    p.setPen(QPen(Brand::alpha(Qt::white, 0.28), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bezel.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // Soft floor shadow under the panel.
    Paint::floorShadow(p, QPointF(w / 2, bezel.bottom() + (f.height() - bezel.bottom()) * 0.4), w * 0.9,
                       (f.height() - bezel.bottom()) * 0.7, 0.35);
}

QLinearGradient toggleFill(const QRectF& r, bool pressed)
{
    return pressed ? Paint::vertical(r, QColor(0xF0, 0x2A, 0x31), QColor(0xB3, 0x15, 0x1B))
                   : Paint::vertical(r, QColor(0x63, 0x66, 0x6C), QColor(0x3A, 0x3C, 0x41));
}

// Middle of a details toggle button, stretched sideways by the app: a pure vertical
// gradient with a top highlight and a dark bottom line. params: pressed.
void toggleBackground(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    p.fillRect(r, toggleFill(r, params.flag("pressed", false)));
    p.fillRect(QRectF(0, 0, r.width(), 1), Brand::alpha(Qt::white, 0.3));
    p.fillRect(QRectF(0, r.height() - 1, r.width(), 1), Brand::alpha(Qt::black, 0.35));
}

// The rounded end of the details toggle. params: side "left" | "right", pressed.
void toggleCap(QPainter& p, const Frame& f, const Params& params)
{
    const bool left = params.text("side") == QLatin1String("left");
    const QRectF r = f.rect();
    const double rad = r.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(left ? QRectF(0, 0, r.width() + rad, r.height())
                              : QRectF(-rad, 0, r.width() + rad, r.height()),
                         rad, rad);
    QPainterPath clip;
    clip.addRect(r);
    shape = shape.intersected(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(toggleFill(r, params.flag("pressed", false)));
    p.drawPath(shape);
    p.setClipPath(shape);
    p.fillRect(QRectF(0, 0, r.width(), 1), Brand::alpha(Qt::white, 0.3));
    p.fillRect(QRectF(0, r.height() - 1, r.width(), 1), Brand::alpha(Qt::black, 0.35));
}

// The soft shadow the bundles terms panel casts upwards over the page: transparent at the
// top, darkest along the bottom edge.
void bottomShadow(QPainter& p, const Frame& f, const Params&)
{
    p.fillRect(f.rect(),
               Paint::vertical(f.rect(), Brand::alpha(Qt::black, 0), Brand::alpha(Qt::black, 0.18)));
}

// The filter switch of the bundles screens. params: state "on" | "onGrey" | "off".
void offersToggle(QPainter& p, const Frame& f, const Params& params)
{
    const QString state = params.text("state", QStringLiteral("on"));
    const bool on = state != QLatin1String("off");
    const QRectF track = f.rect().adjusted(1, 1, -1, -1);
    const QColor fill = state == QLatin1String("on") ? Brand::BRIGHT_RED
                        : on                         ? QColor(0x8E, 0x90, 0x94)
                                                     : QColor(0xD5, 0xD6, 0xD9);
    Paint::box(p, track, track.height() / 2, fill);
    const double knob = track.height() - 4;
    const QRectF k(on ? track.right() - knob - 2 : track.left() + 2, track.top() + 2, knob, knob);
    Paint::shadow(p, k, knob / 2, 1.5, Brand::alpha(Qt::black, 0.3), {0, 1});
    Paint::box(p, k, knob / 2, Qt::white);
}

// The see-all and see-less marks of the custom TV cards: a caption and a chevron.
// params: less (boolean).
void seeMark(QPainter& p, const Frame& f, const Params& params)
{
    const bool less = params.flag("less", false);
    const double chevron = f.height() * 0.55;
    const QRectF text(0, 0, f.width() - chevron - 6, f.height());
    Paint::text(p, text, less ? QStringLiteral("SEE LESS") : QStringLiteral("SEE ALL"),
                Brand::display(f.height() * 0.6), Brand::BRIGHT_RED, Qt::AlignRight | Qt::AlignVCenter);
    Icons::chevron(p, QRectF(f.width() - chevron, (f.height() - chevron) / 2, chevron, chevron),
                   Brand::BRIGHT_RED, chevron * 0.25, less ? Icons::Direction::Up : Icons::Direction::Down);
}

// A signal fan with a red cross: the address check's lost connection.
void signalIcon(QPainter& p, const Frame& f, const Params&)
{
    const QRectF r = f.rect().adjusted(2, 2, -2, -2);
    Icons::wifi(p, r, QColor(0x94, 0x97, 0x9C), QColor(0xD5, 0xD6, 0xD9), 3, 0.7);
    const QRectF badge(r.right() - r.width() * 0.38, r.bottom() - r.height() * 0.38, r.width() * 0.38,
                       r.height() * 0.38);
    Paint::box(p, badge, badge.width() / 2, Brand::BRIGHT_RED);
    QPen cross(Qt::white, badge.width() * 0.14);
    cross.setCapStyle(Qt::RoundCap);
    p.setPen(cross);
    const double k = badge.width() * 0.22;
    p.drawLine(badge.center() + QPointF(-k, -k), badge.center() + QPointF(k, k));
    p.drawLine(badge.center() + QPointF(-k, k), badge.center() + QPointF(k, -k));
}

const ArtRegistry::Entry entries[] = {
    {"bottomShadow", bottomShadow},
    {"offersToggle", offersToggle},
    {"seeMark", seeMark},
    {"signalIcon", signalIcon},
    {"closeButton", closeButton},
    {"arrow", arrow},
    {"radio", radio},
    {"loader", loader},
    {"tapIcon", tapIcon},
    {"menuFrame", menuFrame},
    {"toggleBackground", toggleBackground},
    {"toggleCap", toggleCap},
};

} // namespace
