#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QRect>

#include <optional>

class DisplayObject;

/// Measuring and looking at text in tests, independently of the text field's own code.
class TextProbe {
public:
    /// Metrics of `face` at a whole pixel size, as Qt reports them.
    static QFontMetricsF metrics(const QString& face, int px);
    static double advance(const QString& face, int px, const QString& text);
    /// The width of `text` laid out on one line: its advance, plus the overhang of a last
    /// glyph whose ink reaches past its advance (a negative right bearing).
    static double lineWidth(const QString& face, int px, const QString& text);
    /// The height of one laid-out line: ascent plus descent, rounded up to a whole pixel.
    static double lineHeight(const QString& face, int px);

    /// Draws `object` (and its children) at its own origin on a transparent picture of its size.
    static QImage render(DisplayObject& object);
    /// The smallest rectangle holding every pixel that differs from `background` (or, by
    /// default, every pixel that is not transparent).
    static QRect inkBounds(const QImage& image, std::optional<QRgb> background = std::nullopt,
                           const QRect& within = {});
    /// Opaque pixels within `tolerance` (summed over the channels) of `rgb`.
    static int countColor(const QImage& image, quint32 rgb, int tolerance = 24, const QRect& within = {});
    /// The sum of the alpha of every pixel, in whole pixels: how much ink there is.
    static double inkAmount(const QImage& image);
};
