// The programmes as stand-alone clips and stills, for every section that shows a TV
// programme on its own (the record-shows stack, the phone's live channels, the devices).

#include "core/ArtRegistry.h"
#include "kit/Shows.h"

namespace {

Shows::Overlay overlay(const Params& params)
{
    return {params.text("channel"), params.text("title"), params.text("ticker")};
}

// params: scene (a Shows scene), channel, title, ticker, at (seconds, for stills),
// offset (seconds the programme is ahead, so two clips of one scene differ).
void show(QPainter& p, const Frame& f, const Params& params)
{
    const QString scene = params.requireText("scene");
    if (!Shows::has(scene))
        params.fail(QStringLiteral("unknown scene \"%1\"; known: %2")
                        .arg(scene, Shows::scenes().join(QLatin1String(", "))));
    const double t = (f.duration > 0 ? f.t : params.number("at", 0)) + params.number("offset", 0);
    Shows::paint(p, QRectF(QPointF(0, 0), f.size), scene, t,
                 f.duration > 0 ? f.duration : params.number("loop", 0), overlay(params));
}

const ArtRegistry::Entry entries[] = {
    {"show", show},
};

} // namespace
