// The built-in pictures of the phone demonstrations: the remote-control panel's
// background, glow and buttons, the large prompts that flash beside the TV, and the phone
// on its side that plays the chosen show, with a transparent window where its video
// shows through. Sizes come from the built-in list; the drawings scale with them.

#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Paint.h"

#include <QPainterPath>

namespace {

// The shapes of the remote's actions, drawn in `r`.
void actionIcon(QPainter& p, const QRectF& r, const QString& icon, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double w = r.width();
    const double h = r.height();
    const QPointF o = r.topLeft();
    auto triangle = [&](double x0, double x1) {
        QPainterPath t;
        t.moveTo(o + QPointF(x0 * w, 0));
        t.lineTo(o + QPointF(x1 * w, h / 2));
        t.lineTo(o + QPointF(x0 * w, h));
        t.closeSubpath();
        p.drawPath(t);
    };
    if (icon == QLatin1String("play")) {
        triangle(0.15, 0.95);
    } else if (icon == QLatin1String("pause")) {
        p.drawRoundedRect(QRectF(o.x() + w * 0.12, o.y(), w * 0.28, h), w * 0.05, w * 0.05);
        p.drawRoundedRect(QRectF(o.x() + w * 0.6, o.y(), w * 0.28, h), w * 0.05, w * 0.05);
    } else if (icon == QLatin1String("forward")) {
        triangle(0.0, 0.5);
        triangle(0.5, 1.0);
    } else if (icon == QLatin1String("rewind")) {
        triangle(1.0, 0.5);
        triangle(0.5, 0.0);
    }
}

// The remote panel: a dark gradient with a faint ring where the buttons sit.
void remoteBackground(QPainter& p, const Frame& f, const Params&)
{
    const QRectF r = f.rect();
    p.fillRect(r, Paint::vertical(r, QColor(0x23, 0x24, 0x2A), QColor(0x0C, 0x0C, 0x0F)));
    p.setPen(QPen(Brand::alpha(Qt::white, 0.08), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(r.center().x(), 232), 92, 92);
    Paint::text(p, QRectF(0, 16, r.width(), 24), QStringLiteral("Living room"), Brand::text(13),
                Brand::alpha(Qt::white, 0.7), Qt::AlignHCenter | Qt::AlignVCenter);
}

// A soft red halo behind the buttons.
void remoteGlow(QPainter& p, const Frame& f, const Params&)
{
    const QRectF r = f.rect();
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, Brand::alpha(Brand::BRIGHT_RED, 0.55));
    g.setColorAt(0.6, Brand::alpha(Brand::RED, 0.18));
    g.setColorAt(1, Brand::alpha(Brand::RED, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

// A round remote button. params: icon, pressed.
void remoteButton(QPainter& p, const Frame& f, const Params& params)
{
    const bool pressed = params.flag("pressed", false);
    const QRectF disc = f.rect().adjusted(1, 1, -1, -1);
    const QColor top = pressed ? Brand::BRIGHT_RED : QColor(0x4A, 0x4C, 0x54);
    const QColor bottom = pressed ? Brand::DEEP_RED : QColor(0x2A, 0x2B, 0x30);
    p.setPen(QPen(Brand::alpha(Qt::white, pressed ? 0.5 : 0.2), 1));
    p.setBrush(Paint::vertical(disc, top, bottom));
    p.drawEllipse(disc);
    const double s = disc.width() * 0.36;
    actionIcon(p, QRectF(disc.center().x() - s / 2, disc.center().y() - s / 2, s, s), params.text("icon"),
               Qt::white);
}

// A large prompt beside the TV: a dark translucent disc with the action's sign. params:
// icon; disc [x, y, diameter], the disc's place in a larger, otherwise transparent picture
// (default: the whole picture), so that a picture placed left of the TV shows its disc over
// the TV and nothing over the text beside it.
void remotePrompt(QPainter& p, const Frame& f, const Params& params)
{
    const QJsonArray place = params.array("disc");
    const QRectF disc = place.size() == 3 ? QRectF(place.at(0).toDouble(), place.at(1).toDouble(),
                                                   place.at(2).toDouble(), place.at(2).toDouble())
                                          : f.rect().adjusted(4, 4, -4, -4);
    p.setPen(QPen(Brand::alpha(Qt::white, 0.8), 3));
    p.setBrush(Brand::alpha(Qt::black, 0.55));
    p.drawEllipse(disc);
    const double s = disc.width() * 0.4;
    actionIcon(p, QRectF(disc.center().x() - s / 2, disc.center().y() - s / 2, s, s), params.text("icon"),
               Qt::white);
}

// A phone on its side; the window (params: window [x, y, w, h]) stays transparent.
void sidePhone(QPainter& p, const Frame& f, const Params& params)
{
    const QJsonArray w = params.array("window");
    const QRectF window(w.at(0).toDouble(), w.at(1).toDouble(), w.at(2).toDouble(), w.at(3).toDouble());
    const QRectF body = f.rect().adjusted(2, 2, -2, -2);
    QPainterPath shell;
    shell.addRoundedRect(body, 26, 26);
    QPainterPath hole;
    hole.addRect(window);
    p.setPen(Qt::NoPen);
    p.setBrush(Paint::vertical(body, Brand::SLATE, QColor(0x16, 0x17, 0x1A)));
    p.drawPath(shell.subtracted(hole));
    p.setPen(QPen(Brand::alpha(Qt::white, 0.2), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x23, 0x27));
    p.drawEllipse(QPointF((body.left() + window.left()) / 2, body.center().y()), 4, 4);
}

const ArtRegistry::Entry entries[] = {
    {"remoteBackground", remoteBackground}, {"remoteGlow", remoteGlow}, {"remoteButton", remoteButton},
    {"remotePrompt", remotePrompt},         {"sidePhone", sidePhone},
};

} // namespace
