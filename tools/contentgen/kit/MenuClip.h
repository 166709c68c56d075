#pragma once

#include "core/Frame.h"
#include "core/Params.h"

#include <QHash>
#include <QPainter>
#include <QString>

#include <functional>

/// The home menu's clips: one design space, the bright backdrop they share, the caption
/// that slides in and out within each loop, and the choice of clip by the params' "kind".
class MenuClip {
public:
    static constexpr double WIDTH = 386;
    static constexpr double HEIGHT = 222;

    /// Paints one kind of clip; its frame has the design size.
    using Kind = std::function<void(QPainter&, const Frame&, const Params&)>;

    /// Scales the clip of the params' "kind" onto the canvas and lays its "caption" over it.
    static void paint(QPainter& p, const Frame& f, const Params& params, const QHash<QString, Kind>& kinds);
    /// A white-to-grey studio with a lighter floor band.
    static void backdrop(QPainter& p, const QRectF& r);
};
