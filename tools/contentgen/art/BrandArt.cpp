// Brand pictures that every section uses: the product lock-ups that head the detail
// panels, and the app icon of the upgrade prompt.

#include "core/ArtRegistry.h"
#include "kit/Brand.h"
#include "kit/Devices.h"
#include "kit/Logo.h"
#include "kit/Paint.h"
#include "kit/Shows.h"

namespace {

// Mark, "cirra" and the product name, on a transparent ground.
// params: product, word (colour), accent (colour).
void lockup(QPainter& p, const Frame& f, const Params& params)
{
    Logo::lockup(p, f.rect().adjusted(2, 2, -2, -2), params.text("product"),
                 params.color("word", Brand::BLACK), params.color("accent", Brand::RED));
}

// A rounded app icon: red tile, white mark and a small tablet in the corner.
void appIcon(QPainter& p, const Frame& f, const Params&)
{
    const QRectF r = f.rect().adjusted(4, 4, -4, -4);
    const double radius = r.width() * 0.22;
    Paint::shadow(p, r, radius, r.width() * 0.05, Brand::alpha(Qt::black, 0.3));
    Paint::box(p, r, radius, Paint::vertical(r, Brand::BRIGHT_RED, Brand::DEEP_RED));
    Logo::mark(p, r.adjusted(r.width() * 0.2, r.width() * 0.14, -r.width() * 0.2, -r.width() * 0.26),
               Qt::white, Brand::RED);
    const QRectF tab(r.right() - r.width() * 0.42, r.bottom() - r.width() * 0.34, r.width() * 0.36,
                     r.width() * 0.26);
    Devices::tablet(p, tab, [](QPainter& q, const QRectF& screen) {
        Shows::paint(q, screen, QStringLiteral("harbor"), 1.5, 0);
    });
}

const ArtRegistry::Entry entries[] = {
    {"lockup", lockup},
    {"appIcon", appIcon},
};

} // namespace
