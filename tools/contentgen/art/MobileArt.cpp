// The mobile-app section: the home menu's app clips and the pictures of the app's screens
// (live channel list rows, programme information, channel buttons, the programme guide).
// Channels are described in the media list by a monogram, a colour and a name.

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

struct Channel {
    QString monogram;
    QColor colour;
    QString name;
    QString scene;
    QString now;
};

Channel channel(const Params& params)
{
    return {params.requireText("monogram"), params.color("colour", Brand::RED), params.text("name"),
            params.text("scene"), params.text("now")};
}

// The channel's logo: a rounded tile in its colour with the monogram in white.
void logoTile(QPainter& p, const QRectF& r, const Channel& c)
{
    Paint::box(p, r, r.height() * 0.16, Paint::vertical(r, c.colour.lighter(118), c.colour.darker(112)));
    Paint::fitText(p, r.adjusted(r.width() * 0.08, 0, -r.width() * 0.08, 0), c.monogram,
                   Brand::display(r.height() * 0.46), Qt::white, Qt::AlignCenter);
}

// The app's dark header bar with the Cirra red line under it.
void appHeader(QPainter& p, const QRectF& r, const QString& title)
{
    p.fillRect(r, QColor(0x1C, 0x1D, 0x21));
    p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), Brand::RED);
    Paint::fitText(p, r.adjusted(r.height() * 0.4, 0, -4, -2), title, Brand::text(r.height() * 0.45),
                   Qt::white);
}

// ---- Pictures of the app's screens ---------------------------------------------------

// A row of the live channel list. params: channel {monogram, colour, name, now}, pressed.
void channelRow(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    const Channel c = channel(params.object("channel"));
    const bool pressed = params.flag("pressed", false);
    p.fillRect(r, pressed ? QColor(0xFD, 0xE7, 0xE8) : Qt::white);
    if (pressed)
        p.fillRect(QRectF(0, 0, 4, r.height()), Brand::RED);
    p.fillRect(QRectF(0, r.height() - 1, r.width(), 1), QColor(0xDD, 0xDE, 0xE2));
    const double u = r.height() / 88.0;
    logoTile(p, QRectF(10 * u, 16 * u, 66 * u, 50 * u), c);
    Paint::fitText(p, QRectF(86 * u, 14 * u, r.width() - 96 * u, 22 * u), c.name, Brand::display(16 * u),
                   Brand::BLACK);
    Paint::fitText(p, QRectF(86 * u, 38 * u, r.width() - 96 * u, 18 * u), c.now, Brand::text(13 * u),
                   Brand::DARK_GREY);
    const QRectF track(86 * u, 64 * u, r.width() - 100 * u, 4 * u);
    Paint::box(p, track, 2 * u, QColor(0xE3, 0xE4, 0xE8));
    Paint::box(
        p, QRectF(track.topLeft(), QSizeF(track.width() * params.number("progress", 0.4), track.height())),
        2 * u, Brand::RED);
    Icons::chevron(p, QRectF(r.width() - 16 * u, 34 * u, 7 * u, 14 * u),
                   pressed ? Brand::RED : Brand::MID_GREY, 2 * u, Icons::Direction::Right);
}

// What is on: shown under the playing video. params: channel {...}, time, description.
void channelInfo(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF card = f.rect();
    const Channel c = channel(params.object("channel"));
    const double u = card.width() / 202.0;
    // A white card, so the text reads on whatever screen background lies beneath.
    Paint::box(p, card, 6 * u, Qt::white);
    const QRectF r = card.adjusted(6 * u, 0, -6 * u, 0);
    Captions::badge(p, QPointF(r.left(), 6 * u), 18 * u, QStringLiteral("LIVE"), true);
    Paint::fitText(p, QRectF(r.left() + 62 * u, 4 * u, r.width() - 62 * u, 22 * u), c.name,
                   Brand::text(12 * u), Brand::DARK_GREY);
    Paint::fitText(p, QRectF(r.left(), 30 * u, r.width(), 26 * u), c.now, Brand::display(19 * u),
                   Brand::BLACK);
    Paint::text(p, QRectF(r.left(), 56 * u, r.width(), 18 * u), params.text("time"), Brand::text(12 * u),
                Brand::RED);
    Paint::wrapText(p, QRectF(r.left(), 76 * u, r.width(), r.height() - 76 * u), params.text("description"),
                    Brand::text(11.5 * u), Brand::TEXT_GREY);
}

// A small channel button under the video. params: channel {...}, pressed.
void channelButton(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect().adjusted(1.5, 1.5, -1.5, -1.5);
    const bool pressed = params.flag("pressed", false);
    Paint::box(p, r, 8, pressed ? QColor(0xFD, 0xE7, 0xE8) : QColor(0xF2, 0xF3, 0xF5),
               QPen(pressed ? Brand::RED : QColor(0xD5, 0xD7, 0xDC), pressed ? 2.5 : 1.5));
    logoTile(p, r.adjusted(r.width() * 0.14, r.height() * 0.16, -r.width() * 0.14, -r.height() * 0.16),
             channel(params.object("channel")));
}

// The programme guide's background: the time bar along the top and a column of channel
// logos, one per 53-px row, beside the grid of programme cells the app lays over it.
// params: times [..], channels [{...}], top (time bar height), column (logo column width).
void guide(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    const double top = params.number("top", 35);
    const double column = params.number("column", 63);
    const double row = params.number("row", 53);
    p.fillRect(r, QColor(0xEE, 0xEF, 0xF2));
    p.fillRect(QRectF(0, 0, r.width(), top), Qt::white);
    p.fillRect(QRectF(0, top - 1, r.width(), 1), QColor(0xD5, 0xD7, 0xDC));
    const QStringList times = params.texts("times");
    const double slot = (r.width() - column) / std::max<qsizetype>(1, times.size());
    for (int i = 0; i < times.size(); ++i)
        Paint::text(p, QRectF(column + 4 + i * slot, 0, slot - 4, top), times[i], Brand::display(12),
                    Brand::TEXT_GREY);
    Paint::text(p, QRectF(6, 0, column - 6, top), params.text("day"), Brand::display(12), Brand::RED);
    p.fillRect(QRectF(0, top, column, r.height() - top), Qt::white);
    const QList<Params> channels = params.objects("channels");
    for (int i = 0; i < channels.size(); ++i) {
        const QRectF cell(6, top + i * row + 6, column - 12, row - 12);
        logoTile(p, cell, channel(channels[i]));
        p.fillRect(QRectF(0, top + (i + 1) * row - 1.5, r.width(), 1), QColor(0xDD, 0xDE, 0xE2));
    }
    // The "now" line across the grid.
    p.fillRect(QRectF(column + slot * params.number("now", 0.35), top, 2, r.height() - top),
               Brand::alpha(Brand::RED, 0.6));
}

// ---- Home menu clips ---------------------------------------------------------------

// The phone streams a live channel; every so often the finger taps the next channel in
// the strip under the video and the picture switches.
void liveClip(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    MenuClip::backdrop(p, r);
    const double phase = f.phase();
    const QList<Params> list = params.objects("channels");
    const int n = int(list.size());
    const double slot = phase * n;
    const int current = int(slot) % n;
    const double inSlot = slot - std::floor(slot);
    const QRectF phoneBox(40, 14, 112, 200);
    Paint::floorShadow(p, QPointF(phoneBox.center().x(), phoneBox.bottom()), 120, 10, 0.25);
    Devices::phone(p, phoneBox, [&](QPainter& q, const QRectF& screen) {
        q.fillRect(screen, QColor(0xF4, 0xF5, 0xF7));
        appHeader(q, QRectF(screen.left(), screen.top(), screen.width(), 16), params.text("header"));
        const Channel c = channel(list[current]);
        const QRectF video(screen.left(), screen.top() + 16, screen.width(), screen.width() * 0.62);
        Shows::paint(q, video, c.scene, f.t, f.duration);
        Captions::badge(q, video.topLeft() + QPointF(4, 4), 10, QStringLiteral("LIVE"), true);
        Paint::fitText(q, QRectF(screen.left() + 5, video.bottom() + 3, screen.width() - 10, 14), c.now,
                       Brand::display(10), Brand::BLACK);
        const double bw = (screen.width() - 10 - 6) / 3;
        for (int i = 0; i < 3; ++i) {
            const Channel other = channel(list[(current + 1 + i) % n]);
            logoTile(q, QRectF(screen.left() + 5 + i * (bw + 3), video.bottom() + 22, bw, bw * 0.72), other);
        }
        for (int i = 0; i < 3; ++i) {
            const QRectF line(screen.left() + 5, video.bottom() + 50 + i * 12,
                              screen.width() * (0.8 - i * 0.15), 5);
            Paint::box(q, line, 2.5, QColor(0xDD, 0xDE, 0xE2));
        }
    });
    // The finger taps the first button of the strip near the end of each channel's turn.
    const double tap = Motion::window(inSlot, 0.7, 0.95);
    if (tap > 0) {
        const QPointF tip(phoneBox.left() + 30, phoneBox.top() + 132);
        Icons::tap(p, tip, 44, Qt::white, tap);
    }
    Captions::headline(p, QRectF(166, 14, 220, 200), params.text("kicker"), params.text("headline"), 1.0);
    const Channel c = channel(list[current]);
    logoTile(p, QRectF(184, 84, 44, 32), c);
    Paint::fitText(p, QRectF(236, 84, 140, 32), c.name, Brand::text(14), Brand::DARK_GREY);
}

// Guide cells scroll by on the phone; the highlighted one turns red with a record mark
// and the TV beside it shows the programme with a "Recording" badge.
void guideClip(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    MenuClip::backdrop(p, r);
    const double phase = f.phase();
    const QList<Params> cells = params.objects("cells");
    const int n = int(cells.size());
    const int chosen = int(phase * n) % n;
    const double inSlot = phase * n - std::floor(phase * n);
    const QRectF phoneBox(24, 14, 112, 200);
    Paint::floorShadow(p, QPointF(phoneBox.center().x(), phoneBox.bottom()), 120, 10, 0.25);
    Devices::phone(p, phoneBox, [&](QPainter& q, const QRectF& screen) {
        q.fillRect(screen, QColor(0xEE, 0xEF, 0xF2));
        appHeader(q, QRectF(screen.left(), screen.top(), screen.width(), 16), params.text("header"));
        const double rowH = 22;
        const double scroll = phase * rowH * n;
        q.save();
        q.setClipRect(screen.adjusted(0, 17, 0, 0));
        for (int rep = 0; rep < 2; ++rep)
            for (int i = 0; i < n; ++i) {
                const double y = screen.top() + 20 + (i + rep * n) * rowH - scroll + rowH * 2;
                const QRectF cell(screen.left() + 4, y, screen.width() - 8, rowH - 3);
                // Only the copy of the chosen cell that is on screen lights up.
                const bool on =
                    i == chosen && inSlot > 0.25 && std::abs(y - screen.center().y()) < rowH * n / 2;
                Paint::box(q, cell, 4, on ? Brand::RED : Brand::NAVY);
                Paint::fitText(q, cell.adjusted(5, 0, on ? -16 : -4, 0), cells[i].text("title"),
                               Brand::text(9), Qt::white);
                if (on)
                    Icons::record(q, QPointF(cell.right() - 8, cell.center().y()), 3.5, Qt::white);
            }
        q.restore();
    });
    const QRectF tvBox(170, 40, 196, 124);
    Paint::floorShadow(p, QPointF(tvBox.center().x(), tvBox.bottom()), 170, 12, 0.3);
    Devices::tv(p, tvBox, [&](QPainter& q, const QRectF& screen) {
        Shows::paint(q, screen, cells[chosen].text("scene"), f.t, f.duration);
        if (inSlot > 0.3)
            Captions::badge(q, screen.topLeft() + QPointF(6, 6), 14, params.text("recordingLabel"), true,
                            Motion::window(inSlot, 0.3, 0.4));
    });
}

enum class RemoteAction { Play, Pause, Rewind, Forward };

// The phone's remote buttons press in turn and the TV answers each: pause freezes the
// picture, rewind and fast-forward run it backwards and forwards, play runs it on.
void remoteClip(QPainter& p, const Frame& f, const Params& params)
{
    const QRectF r = f.rect();
    MenuClip::backdrop(p, r);
    const double phase = f.phase();
    const RemoteAction order[] = {RemoteAction::Pause, RemoteAction::Play, RemoteAction::Rewind,
                                  RemoteAction::Forward};
    const int step = int(phase * 4) % 4;
    const double inStep = phase * 4 - std::floor(phase * 4);
    const RemoteAction action = order[step];
    // Programme time: frozen while paused, backwards while rewinding, four times as fast
    // while winding on, and back at its start when the f.duration ends.
    double showTime = 0;
    if (action == RemoteAction::Play)
        showTime = inStep * f.duration / 4;
    else if (action == RemoteAction::Rewind)
        showTime = (1 - inStep) * f.duration / 4;
    else if (action == RemoteAction::Forward)
        showTime = inStep * f.duration;
    const QString scene = params.requireText("scene");
    const QRectF tvBox(16, 30, 230, 146);
    Paint::floorShadow(p, QPointF(tvBox.center().x(), tvBox.bottom()), 200, 14, 0.3);
    Devices::tv(p, tvBox, [&](QPainter& q, const QRectF& screen) {
        Shows::paint(q, screen, scene, showTime, f.duration);
        const double flash = 1 - Motion::window(inStep, 0.15, 0.6);
        if (flash > 0 && inStep > 0.05) {
            const QRectF icon(screen.center().x() - 18, screen.center().y() - 18, 36, 36);
            q.save();
            q.setOpacity(flash);
            Paint::box(q, icon.adjusted(-10, -10, 10, 10), 12, Brand::alpha(Qt::black, 0.55));
            switch (action) {
            case RemoteAction::Play:
                Icons::play(q, icon, Qt::white);
                break;
            case RemoteAction::Pause:
                Icons::pause(q, icon, Qt::white);
                break;
            case RemoteAction::Rewind:
                Icons::skip(q, icon, Qt::white, Icons::Direction::Left);
                break;
            case RemoteAction::Forward:
                Icons::skip(q, icon, Qt::white, Icons::Direction::Right);
                break;
            }
            q.restore();
        }
    });
    const QRectF phoneBox(266, 12, 100, 180);
    Paint::floorShadow(p, QPointF(phoneBox.center().x(), phoneBox.bottom()), 110, 10, 0.25);
    Devices::phone(p, phoneBox, [&](QPainter& q, const QRectF& screen) {
        q.fillRect(screen, Paint::vertical(screen, QColor(0x2A, 0x2C, 0x31), QColor(0x15, 0x16, 0x19)));
        appHeader(q, QRectF(screen.left(), screen.top(), screen.width(), 16), params.text("header"));
        const QPointF c(screen.center().x(), screen.top() + 62);
        const QRectF big(c.x() - 22, c.y() - 22, 44, 44);
        const bool bigActive = action == RemoteAction::Play || action == RemoteAction::Pause;
        Paint::box(q, big, 22, bigActive && inStep < 0.3 ? Brand::BRIGHT_RED : Brand::RED);
        if (action == RemoteAction::Pause)
            Icons::play(q, big.adjusted(15, 13, -12, -13), Qt::white);
        else
            Icons::pause(q, big.adjusted(14, 13, -14, -13), Qt::white);
        for (int side = 0; side < 2; ++side) {
            const bool active = (side == 0 && action == RemoteAction::Rewind) ||
                                (side == 1 && action == RemoteAction::Forward);
            const QRectF b(screen.left() + 8 + side * (screen.width() - 46), c.y() + 36, 30, 30);
            Paint::box(q, b, 15, active && inStep < 0.5 ? Brand::BRIGHT_RED : QColor(0x44, 0x46, 0x4C));
            Icons::skip(q, b.adjusted(8, 10, -8, -10), Qt::white,
                        side ? Icons::Direction::Right : Icons::Direction::Left);
        }
    });
}

// params: kind ("live" | "guide" | "remote"), caption, and the kind's own keys.
void mobileMenuClip(QPainter& p, const Frame& f, const Params& params)
{
    static const QHash<QString, MenuClip::Kind> kinds = {
        {QStringLiteral("live"), liveClip},
        {QStringLiteral("guide"), guideClip},
        {QStringLiteral("remote"), remoteClip},
    };
    MenuClip::paint(p, f, params, kinds);
}

const ArtRegistry::Entry entries[] = {
    {"channelRow", channelRow}, {"channelInfo", channelInfo},       {"channelButton", channelButton},
    {"guide", guide},           {"mobileMenuClip", mobileMenuClip},
};

} // namespace
