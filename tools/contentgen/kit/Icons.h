#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

/// Simple glyphs drawn with paths, sized by the box they fill, so pictures and scenes
/// share one look for play, record, Wi-Fi and the rest.
class Icons {
public:
    enum class Direction { Left, Right, Up, Down };

    static void play(QPainter& p, const QRectF& r, const QColor& c);
    static void pause(QPainter& p, const QRectF& r, const QColor& c);
    /// Two triangles, pointing the way of `direction` (Left rewinds, Right fast-forwards).
    static void skip(QPainter& p, const QRectF& r, const QColor& c, Direction direction);
    static void record(QPainter& p, const QPointF& centre, double radius, const QColor& c);
    static void check(QPainter& p, const QRectF& r, const QColor& c, double stroke);
    /// An open chevron; `stroke` sets its weight.
    static void chevron(QPainter& p, const QRectF& r, const QColor& c, double stroke, Direction direction);
    /// Wi-Fi fan: a dot and `arcs` arcs above it; `strength` 0..1 lights the arcs in turn.
    static void wifi(QPainter& p, const QRectF& r, const QColor& on, const QColor& off, int arcs,
                     double strength);
    static void lock(QPainter& p, const QRectF& r, const QColor& c);
    static void person(QPainter& p, const QRectF& r, const QColor& c);
    static void cloudUpload(QPainter& p, const QRectF& r, const QColor& c, const QColor& arrow);
    static void clock(QPainter& p, const QRectF& r, const QColor& c, double hours);
    static void star(QPainter& p, const QPointF& centre, double radius, const QColor& c);
    static void gift(QPainter& p, const QRectF& r, const QColor& box, const QColor& ribbon);
    /// A hand's index finger pressing, with circles that ripple out at `ripple` 0..1.
    static void tap(QPainter& p, const QPointF& tip, double size, const QColor& c, double ripple);
};
