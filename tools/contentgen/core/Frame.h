#pragma once

#include <QRectF>
#include <QSizeF>

/// One picture to paint: the canvas size and, for a video, the time of the frame within
/// the loop. A still is a frame at time 0 of a loop of length 0.
struct Frame {
    QSizeF size;
    double t = 0;
    double duration = 0;

    /// Position in the loop, 0 at the start and approaching 1 at the end; 0 for a still.
    double phase() const { return duration > 0 ? t / duration : 0; }
    double width() const { return size.width(); }
    /// The whole canvas, from the origin.
    QRectF rect() const { return QRectF(QPointF(0, 0), size); }
    double height() const { return size.height(); }
};
