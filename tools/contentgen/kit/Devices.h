#pragma once

#include "kit/Paint.h"

#include <QPainter>
#include <QRectF>

/// The household devices that Cirra's pictures show, each drawn into a bounding box. A
/// device with a screen paints the screen's content through `screen` (clipped to the
/// glass, with the glass sheen laid over it) and returns the screen's rectangle.
class Devices {
public:
    /// A flat TV on a slim foot; the panel takes the top 90 % of the box.
    static QRectF tv(QPainter& p, const QRectF& r, const Paint::Painter& screen);
    /// A phone; portrait or landscape follows the box's shape.
    static QRectF phone(QPainter& p, const QRectF& r, const Paint::Painter& screen);
    static QRectF tablet(QPainter& p, const QRectF& r, const Paint::Painter& screen);
    /// An open laptop: the lid in the top 86 %, the base below it.
    static QRectF laptop(QPainter& p, const QRectF& r, const Paint::Painter& screen);
    /// The Kelvra Wi-Fi gateway: a white tower with a light bar; `glow` 0..1 lights it.
    static void router(QPainter& p, const QRectF& r, double glow);
    /// A games console with its controller in front of it.
    static void console(QPainter& p, const QRectF& r, double glow);
    /// The Cirra recorder box, with its front display showing `display`.
    static void setTopBox(QPainter& p, const QRectF& r, const QString& display, double glow);
};
