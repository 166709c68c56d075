// The built-in pictures of the TV and mobile-app pages: the counter prompt's circle and
// signs, the recorder and the capacity bar's radio dots of the keep-series demonstration,
// and the drawn phone with its screen background, header and side menus. Sizes come from
// the built-in list; the drawings scale with them.

#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Devices.h"
#include "kit/Icons.h"
#include "kit/Logo.h"
#include "kit/Paint.h"

#include <QPainterPath>

#include <cmath>

namespace {

// A white disc with a soft shadow and a thin red ring: the counter's number stands in it.
void promptCircle(QPainter& p, const Frame& f, const Params&)
{
    const double inset = f.width() * 0.06;
    const QRectF disc = f.rect().adjusted(inset, inset, -inset, -inset);
    Paint::shadow(p, disc, disc.width() / 2, inset * 0.8, Brand::alpha(Qt::black, 0.3), {0, inset * 0.3});
    p.setPen(QPen(Brand::RED, f.width() * 0.035));
    p.setBrush(Paint::vertical(disc, Qt::white, QColor(0xF1, 0xF1, 0xF3)));
    p.drawEllipse(disc);
}

// A red disc with a white plus or minus. params: sign "plus" | "minus".
void sign(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF disc = f.rect().adjusted(2, 2, -2, -2);
    Paint::shadow(p, disc, disc.width() / 2, 2, Brand::alpha(Qt::black, 0.3), {0, 1});
    p.setPen(Qt::NoPen);
    p.setBrush(Paint::vertical(disc, Brand::BRIGHT_RED, Brand::DEEP_RED));
    p.drawEllipse(disc);
    QPen bar(Qt::white, disc.width() * 0.13);
    bar.setCapStyle(Qt::RoundCap);
    p.setPen(bar);
    const QPointF c = disc.center();
    const double k = disc.width() * 0.25;
    p.drawLine(c - QPointF(k, 0), c + QPointF(k, 0));
    if (params.text("sign") == QLatin1String("plus"))
        p.drawLine(c - QPointF(0, k), c + QPointF(0, k));
}

// The Cirra recorder seen from the front, standing on a soft floor shadow; its display
// reads the recording time. params: display.
void recorder(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    Paint::floorShadow(p, QPointF(r.center().x(), r.bottom() - r.height() * 0.1), r.width() * 0.95,
                       r.height() * 0.18, 0.45);
    const QRectF box(r.left() + r.width() * 0.02, r.top() + r.height() * 0.12, r.width() * 0.96,
                     r.height() * 0.7);
    Devices::setTopBox(p, box, params.text("display", QStringLiteral("REC")), 1.0);
}

// params: on. Off: a grey ring on white. On: a red disc with a white centre and a halo.
void barRadio(QPainter& p, const Frame& f, const Params& params)
{
    const bool on = params.flag("on", false);
    const QPointF c = f.rect().center();
    const double outer = f.width() / 2 - 1.5;
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(Brand::alpha(Brand::RED, 0.2));
        p.drawEllipse(c, outer, outer);
        p.setBrush(Paint::vertical(f.rect(), Brand::BRIGHT_RED, Brand::RED));
        p.drawEllipse(c, outer * 0.72, outer * 0.72);
        p.setBrush(Qt::white);
        p.drawEllipse(c, outer * 0.28, outer * 0.28);
        return;
    }
    p.setPen(QPen(QColor(0xA6, 0xA8, 0xAD), f.width() * 0.07));
    p.setBrush(Qt::white);
    p.drawEllipse(c, outer * 0.6, outer * 0.6);
}

// The phone held upright, switched off. Its glass is given in the picture's pixels
// (params: glass [x, y, w, h], window [x, y, w, h]); the app lays its screen content over
// the window, above the shell, so the glass stays dark wherever no content is shown.
void phoneShell(QPainter& p, const Frame& f, const Params& params)
{
    const QJsonArray g = params.array("glass");
    const QJsonArray w = params.array("window");
    const QRectF glass(g.at(0).toDouble(), g.at(1).toDouble(), g.at(2).toDouble(), g.at(3).toDouble());
    const QRectF window(w.at(0).toDouble(), w.at(1).toDouble(), w.at(2).toDouble(), w.at(3).toDouble());
    const double bezel = glass.left() * 0.12;
    const QRectF body = glass.adjusted(-bezel, -bezel, bezel, bezel);
    Paint::shadow(p, body, bezel * 4, bezel * 2, Brand::alpha(Qt::black, 0.45), {0, bezel});
    Paint::box(p, body, bezel * 4, Paint::vertical(body, Brand::SLATE, QColor(0x16, 0x17, 0x1A)));
    p.setPen(QPen(Brand::alpha(Qt::white, 0.2), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), bezel * 4, bezel * 4);
    Paint::box(p, glass, bezel * 2.5, QColor(0x05, 0x05, 0x07));
    // Speaker slot and camera in the top bezel of the glass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x23, 0x27));
    const double slotY = glass.top() + (window.top() - glass.top()) * 0.45;
    p.drawRoundedRect(QRectF(glass.center().x() - 24, slotY - 2.5, 48, 5), 2.5, 2.5);
    p.drawEllipse(QPointF(glass.center().x() + 40, slotY), 4, 4);
    // Side keys.
    p.setBrush(QColor(0x2A, 0x2B, 0x30));
    p.drawRoundedRect(QRectF(body.right() - 1, body.top() + body.height() * 0.2, 4, 48), 2, 2);
    p.drawRoundedRect(QRectF(body.left() - 3, body.top() + body.height() * 0.18, 4, 30), 2, 2);
    p.drawRoundedRect(QRectF(body.left() - 3, body.top() + body.height() * 0.26, 4, 30), 2, 2);
    Paint::glass(p, window, 0.08);
}

// The app's dark screen background with a faint red glow at the top.
void phoneScreen(QPainter& p, const Frame& f, const Params&)
{
    const QRectF r = f.rect();
    p.fillRect(r, Paint::vertical(r, QColor(0x1C, 0x1D, 0x22), QColor(0x0E, 0x0E, 0x11)));
    QRadialGradient glow(QPointF(r.center().x(), r.top()), r.width() * 0.9);
    glow.setColorAt(0, Brand::alpha(Brand::RED, 0.22));
    glow.setColorAt(1, Brand::alpha(Brand::RED, 0));
    p.fillRect(r, glow);
}

// The app's header bar: the menu button at the left, the brand mark at the right; the app
// writes the caption 85 px from the left.
void phoneHeader(QPainter& p, const Frame& f, const Params&)
{
    const QRectF r = f.rect();
    p.fillRect(r, Paint::vertical(r, QColor(0xD4, 0x24, 0x2B), Brand::DEEP_RED));
    p.fillRect(QRectF(0, r.height() - 1, r.width(), 1), Brand::alpha(Qt::black, 0.4));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    const double midY = r.center().y();
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(12, midY + i * 6), QPointF(28, midY + i * 6));
    const double mark = r.height() * 0.6;
    Logo::mark(p, QRectF(r.right() - mark - 8, midY - mark / 2, mark, mark), Qt::white, Brand::RED);
}

// The app's side menu, as it shows when the screen content slides aside. params: active
// (the entry drawn selected, -1 for none), entries (texts).
void phoneMenu(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    p.fillRect(r, QColor(0x26, 0x27, 0x2C));
    const QJsonArray entries = params.array("entries");
    const int active = static_cast<int>(params.number("active", -1));
    const double top = 31;
    const double row = 44;
    for (int i = 0; i < entries.size(); ++i) {
        const QRectF line(0, top + i * row, r.width(), row);
        if (i == active)
            p.fillRect(line, Brand::RED);
        p.fillRect(QRectF(12, line.bottom() - 1, r.width() - 24, 1), Brand::alpha(Qt::white, 0.12));
        Paint::text(p, line.adjusted(16, 0, -8, 0), entries.at(i).toString(), Brand::text(14), Qt::white,
                    Qt::AlignLeft | Qt::AlignVCenter);
    }
}

const ArtRegistry::Entry entries[] = {
    {"promptCircle", promptCircle}, {"sign", sign},
    {"recorder", recorder},         {"barRadio", barRadio},
    {"phoneShell", phoneShell},     {"phoneScreen", phoneScreen},
    {"phoneHeader", phoneHeader},   {"phoneMenu", phoneMenu},
};

} // namespace
