#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

/// The Cirra brand mark and word mark, and the product lock-ups made from them.
class Logo {
public:
    /// The round mark: a red disc with a white open ring and a signal dot, in `r`'s
    /// largest centred square.
    static void mark(QPainter& p, const QRectF& r, const QColor& disc, const QColor& ring);
    /// "cirra" in the display face, cap height about `height`, from `left` on the text's
    /// vertical centre `centreY`. Returns its width.
    static double wordmark(QPainter& p, double left, double centreY, double height, const QColor& c);
    /// Mark, word mark and a product name ("tv", "internet", ...), fitted into `r`
    /// left-aligned. `product` takes the accent colour.
    static void lockup(QPainter& p, const QRectF& r, const QString& product, const QColor& word,
                       const QColor& accent);
};
