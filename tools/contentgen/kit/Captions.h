#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

/// The on-screen texts of Cirra's clips: a caption bar that slides in and out within the
/// loop, and small status badges.
class Captions {
public:
    /// A caption along the bottom of `r`: a red tab and white text on a dark band.
    /// `presence` 0..1 slides and fades it.
    static void bar(QPainter& p, const QRectF& r, const QString& text, double presence);
    /// A headline in the top-left corner with an optional kicker line above it.
    static void headline(QPainter& p, const QRectF& r, const QString& kicker, const QString& title,
                         double presence);
    /// A small rounded badge such as "REC" or "LIVE", with a dot when `dot`.
    static void badge(QPainter& p, const QPointF& topLeft, double height, const QString& text, bool dot,
                      double opacity = 1);
};
