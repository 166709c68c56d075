#pragma once

#include "platform/text/RichText.h"

#include <QTextDocument>

#include <optional>

class QPainter;

/// How glyphs are rasterised. Both keep the same layout metrics.
/// - Normal: outlines drawn as designed, unhinted (QFont::PreferNoHinting): best for
///   display sizes and for text that moves or scales.
/// - Advanced: horizontal stems and the baseline snapped to the pixel grid with advance
///   widths left unhinted (QFont::PreferVerticalHinting, FreeType's light hinting): crisper
///   small text.
enum class TextAntiAliasing { Normal, Advanced };

/// Lays out and draws rich text with Qt's document layout.
///
/// Sizes: formats keep fractional pixel sizes, but Qt's font matching loads fonts in whole
/// pixels, so text renders at the nearest whole size (18.6 as 19).
///
/// Metrics: a line is as tall as its tallest font's ascent plus descent, rounded up to a
/// whole pixel so that baselines sit on pixel rows; each paragraph's leading is added
/// between its lines and after its last line when another paragraph follows. Letter
/// spacing is added after every character. Unset formats fall back to the base format:
/// the device's sans face, 12 px, black, left-aligned; so does a size of 0 or below.
class TextLayout {
public:
    static constexpr double BASE_SIZE = 12;

    TextLayout();

    void setContent(const RichText& text, bool embedFonts, TextAntiAliasing antiAliasing);
    /// With `wrap`, breaks lines to fit `width` (between words, inside a word only when
    /// it is wider than the line). Without, keeps each line as written and aligns
    /// paragraphs within `width`, or within the widest line when `width` is not given.
    void layOut(std::optional<double> width, bool wrap);

    /// The widest laid-out line, with its paragraph's margins. A line ends where its last
    /// glyph's ink ends when that reaches past the glyph's advance.
    double textWidth() const;
    /// From the top of the first line to the bottom of the last.
    double textHeight() const;
    int numLines() const;
    void draw(QPainter* painter);

    /// The face that text in `face` renders with.
    static QString resolveFace(const std::optional<QString>& face, bool embedFonts);
    static QFont fontFor(const TextFormat& format, bool embedFonts, TextAntiAliasing antiAliasing);

private:
    double lastLeading() const;

    QTextDocument _document;
    bool _empty = true;
};
