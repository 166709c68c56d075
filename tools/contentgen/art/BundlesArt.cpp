// The bundles-and-offers pictures: the offers grid's header bars, price grids and phone
// switches, the terms documents, and the custom TV page's backdrop, sub-heading and
// feature cards. Every text and price comes from the media list.

#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Icons.h"
#include "kit/Paint.h"

#include <QJsonArray>

namespace {

const QColor GRID_TEXT{0x45, 0x45, 0x45};
const QColor GRID_LINE{0xE9, 0xE9, 0xE9};
const QColor GRID_GROUND{0xF6, 0xF6, 0xF6};
constexpr double NAME_COLUMN = 420;

double packageWidth(const Frame& f, int packages)
{
    return (f.width() - NAME_COLUMN) / std::max(1, packages);
}

// The column header of a price grid: the first cell names the offer, then one cell per
// package with its name and price. params: title, packages [{name, price, colour}].
void offersTopBar(QPainter& p, const Frame& f, const Params& params)
{
    const QList<Params> packages = params.objects("packages");
    p.fillRect(f.rect(), QColor(0xE9, 0xE9, 0xE9));
    Paint::text(p, QRectF(20, 0, NAME_COLUMN - 40, f.height()), params.text("title"), Brand::display(20),
                GRID_TEXT);
    const double w = packageWidth(f, static_cast<int>(packages.size()));
    for (int i = 0; i < packages.size(); ++i) {
        const QRectF cell(NAME_COLUMN + i * w, 0, w, f.height());
        p.fillRect(cell.adjusted(1, 0, 0, 0), packages[i].color("colour", Brand::RED));
        Paint::text(p, cell.adjusted(0, 6, 0, -f.height() / 2), packages[i].text("name"), Brand::display(18),
                    Qt::white, Qt::AlignCenter);
        Paint::text(p, cell.adjusted(0, f.height() / 2 - 4, 0, -6), packages[i].text("price"),
                    Brand::text(16), Qt::white, Qt::AlignCenter);
    }
}

// The tall price grid under the header: a band at the top for the phone switch, then one
// row per feature with a tick, a dash or a text per package. params: packages (count),
// rows [{label, values []}] where a value "yes" draws a tick and "" a dash.
void offersGrid(QPainter& p, const Frame& f, const Params& params)
{
    const int packages = params.integer("packages", 3);
    const QList<Params> rows = params.objects("rows");
    p.fillRect(f.rect(), Qt::white);
    const double w = packageWidth(f, packages);
    const double top = 90;
    const double rowHeight = (f.height() - top) / std::max<qsizetype>(1, rows.size());
    p.fillRect(QRectF(0, 0, f.width(), top), GRID_GROUND);
    for (int r = 0; r < rows.size(); ++r) {
        const double y = top + r * rowHeight;
        if (r % 2 == 1)
            p.fillRect(QRectF(0, y, f.width(), rowHeight), GRID_GROUND);
        p.fillRect(QRectF(0, y + rowHeight - 1, f.width(), 1), GRID_LINE);
        Paint::fitText(p, QRectF(40, y, NAME_COLUMN - 60, rowHeight), rows[r].text("label"), Brand::text(18),
                       GRID_TEXT);
        const QJsonArray values = rows[r].array("values");
        for (int i = 0; i < packages; ++i) {
            const QRectF cell(NAME_COLUMN + i * w, y, w, rowHeight);
            const QString value = values.at(i).toString();
            if (value == QLatin1String("yes"))
                Icons::check(p, QRectF(cell.center() - QPointF(12, 10), QSizeF(24, 20)), Brand::RED, 4);
            else if (value.isEmpty())
                p.fillRect(QRectF(cell.center() - QPointF(8, 1), QSizeF(16, 2)), Brand::MID_GREY);
            else
                Paint::fitText(p, cell.adjusted(10, 0, -10, 0), value, Brand::display(17), GRID_TEXT,
                               Qt::AlignCenter);
        }
    }
    for (int i = 0; i <= packages; ++i)
        p.fillRect(QRectF(NAME_COLUMN + i * w, top, 1, f.height() - top), GRID_LINE);
}

// The phone switch drawn in one state: a caption and a rounded track with its knob.
// params: caption, on.
void phoneSwitch(QPainter& p, const Frame& f, const Params& params)
{
    const bool on = params.flag("on", true);
    const double trackW = 64;
    const QRectF track(f.width() - trackW - 2, (f.height() - 30) / 2, trackW, 30);
    Paint::text(p, QRectF(0, 0, track.left() - 12, f.height()), params.text("caption"), Brand::display(17),
                GRID_TEXT, Qt::AlignRight | Qt::AlignVCenter);
    Paint::box(p, track, 15, on ? QBrush(Brand::BRIGHT_RED) : QBrush(QColor(0xB9, 0xBB, 0xBF)));
    Paint::text(p, track.adjusted(on ? 8 : 30, 0, on ? -30 : -8, 0),
                on ? QStringLiteral("ON") : QStringLiteral("OFF"), Brand::display(11), Qt::white,
                Qt::AlignCenter);
    const double knob = 24;
    const QRectF k(on ? track.right() - knob - 3 : track.left() + 3, track.top() + 3, knob, knob);
    Paint::shadow(p, k, knob / 2, 2, Brand::alpha(Qt::black, 0.3), {0, 1});
    Paint::box(p, k, knob / 2, Qt::white);
}

// A terms document: a title and numbered paragraphs filling the picture's height.
// params: title, paragraphs [].
void termsDocument(QPainter& p, const Frame& f, const Params& params)
{
    p.fillRect(f.rect(), Qt::white);
    const double margin = 120;
    Paint::text(p, QRectF(margin, 40, f.width() - 2 * margin, 50), params.text("title"), Brand::display(30),
                GRID_TEXT);
    const QStringList paragraphs = params.texts("paragraphs");
    const double step = (f.height() - 140) / std::max<qsizetype>(1, paragraphs.size());
    for (int i = 0; i < paragraphs.size(); ++i) {
        const QRectF box(margin, 110 + i * step, f.width() - 2 * margin, step - 10);
        Paint::wrapText(p, box, QStringLiteral("%1. ").arg(i + 1) + paragraphs[i], Brand::text(16),
                        Brand::TEXT_GREY);
    }
}

// The top of the custom TV page: a red band with the offer's headline and a pale fade
// into the page's grey. params: headline, line.
void customTvBackdrop(QPainter& p, const Frame& f, const Params& params)
{
    p.fillRect(f.rect(), GRID_GROUND);
    const QRectF band(0, 80, f.width(), 96);
    p.fillRect(band, Paint::horizontal(band, Brand::DEEP_RED, Brand::BRIGHT_RED));
    Paint::text(p, band.adjusted(150, 8, -150, -band.height() / 2), params.text("headline"),
                Brand::display(28), Qt::white);
    Paint::text(p, band.adjusted(150, band.height() / 2, -150, -8), params.text("line"), Brand::text(18),
                Brand::alpha(Qt::white, 0.9));
}

// The sub-heading over the two columns of narrow cards. params: text.
void customTvSubheader(QPainter& p, const Frame& f, const Params& params)
{
    Paint::text(p, f.rect(), params.text("text"), Brand::display(22), GRID_TEXT,
                Qt::AlignLeft | Qt::AlignVCenter);
}

// A feature card: its 74-px strip carries the title (the folded card shows only that);
// below it the description and a row of channel tiles. params: title, lead, points [],
// colour.
void customTvFeature(QPainter& p, const Frame& f, const Params& params)
{
    const QColor accent = params.color("colour", Brand::RED);
    Paint::box(p, f.rect(), 6, Qt::white, QPen(GRID_LINE, 1));
    p.fillRect(QRectF(0, 0, 8, 74), accent);
    Paint::text(p, QRectF(28, 0, f.width() - 180, 74), params.text("title"), Brand::display(22), GRID_TEXT);
    p.fillRect(QRectF(20, 73, f.width() - 40, 1), GRID_LINE);
    Paint::wrapText(p, QRectF(28, 90, f.width() - 56, 60), params.text("lead"), Brand::text(17),
                    Brand::TEXT_GREY);
    const QStringList points = params.texts("points");
    const double tileW = (f.width() - 56 - 12 * (points.size() - 1)) / std::max<qsizetype>(1, points.size());
    for (int i = 0; i < points.size(); ++i) {
        const QRectF tile(28 + i * (tileW + 12), 160, tileW, f.height() - 180);
        Paint::box(
            p, tile, 6,
            Paint::vertical(tile, Brand::mix(accent, Qt::white, 0.75), Brand::mix(accent, Qt::white, 0.55)));
        Paint::fitText(p, tile.adjusted(8, 0, -8, 0), points[i], Brand::display(15), GRID_TEXT,
                       Qt::AlignCenter);
    }
}

const ArtRegistry::Entry entries[] = {
    {"offersTopBar", offersTopBar},         {"offersGrid", offersGrid},
    {"phoneSwitch", phoneSwitch},           {"termsDocument", termsDocument},
    {"customTvBackdrop", customTvBackdrop}, {"customTvSubheader", customTvSubheader},
    {"customTvFeature", customTvFeature},
};

} // namespace
