#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

/// Painting helpers shared by every section's pictures: boxes, shadows, text that fits,
/// and drawing in a fixed design size scaled onto any canvas.
class Paint {
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;

    static void box(QPainter& p, const QRectF& r, double radius, const QBrush& fill,
                    const QPen& pen = Qt::NoPen);
    /// A soft drop shadow under a rounded box, built from layered translucent outlines.
    static void shadow(QPainter& p, const QRectF& r, double radius, double spread, const QColor& c,
                       QPointF offset = {0, 4});
    /// An elliptic shadow on the floor under a standing object.
    static void floorShadow(QPainter& p, const QPointF& centre, double width, double height, double opacity);
    static QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom);
    static QLinearGradient horizontal(const QRectF& r, const QColor& left, const QColor& right);

    static double textWidth(const QFont& font, const QString& text);
    static void text(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& c,
                     int flags = Qt::AlignLeft | Qt::AlignVCenter);
    /// Like text(), shrinking the font until one line fits the box's width.
    static void fitText(QPainter& p, const QRectF& r, const QString& text, QFont font, const QColor& c,
                        int flags = Qt::AlignLeft | Qt::AlignVCenter);
    /// Word-wrapped text from the top of the box.
    static void wrapText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                         const QColor& c, int align = Qt::AlignLeft);
    /// A rounded label: fill, then the text centred on it.
    static void pill(QPainter& p, const QRectF& r, const QColor& fill, const QString& text, const QFont& font,
                     const QColor& textColour);
    /// The diagonal sheen of a glass screen.
    static void glass(QPainter& p, const QRectF& r, double strength = 0.12);

    /// Paints `draw` in a design space of `design` scaled uniformly to cover `target`
    /// (cropping the overflow), so one drawing serves every size it is shown at.
    static void cover(QPainter& p, const QRectF& target, const QSizeF& design, const Painter& draw);
};
