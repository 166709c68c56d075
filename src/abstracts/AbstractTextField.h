#pragma once

#include "platform/DisplayObject.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

/// A text label: takes its text as HTML (see HtmlText), never selectable, sizing itself to
/// its text.
///
/// The field is a box. Its text sits 2 px inside each edge (the gutter of a classic text
/// field), so an auto-sized field is textWidth() + 4 wide and textHeight() + 4 tall. Text
/// outside the box is clipped.
///
/// Auto-size (any mode but None), without word wrap: the box fits the text, keeping its
/// left edge (Left), its centre (Center) or its right edge (Right) in place as the text
/// changes. With word wrap on, the width stays, lines break at it and the height follows
/// the text. With None the box keeps the size it is given (100 x 100 until then).
///
/// Formats: each character carries its own format, fixed when the text is assigned. Text
/// assigned with setHtmlText() or setText() takes the default text format, and inline
/// markup wins over it. setTextFormat() lays a format over the text already there, its
/// fields winning; the default format applies to text assigned afterwards. What no format
/// sets is 12 px black in the device's sans face, left-aligned.
class AbstractTextField : public DisplayObject {
    Q_OBJECT
public:
    enum class AutoSize { None, Left, Center, Right };
    using AntiAliasing = TextAntiAliasing;

    static constexpr double GUTTER = 2;
    static constexpr double DEFAULT_BOX = 100;

    /// In this order: a width `w` above 0 is set and turns word wrap on; a height `h`
    /// above 0 is set and turns word wrap on (the height then follows the text);
    /// anti-aliasing becomes Advanced and auto-size Left; the HTML text becomes `s`.
    explicit AbstractTextField(const QString& s = {}, double w = -1, double h = -1);

    void setHtmlText(const QString& html);
    void setText(const QString& plain);
    /// The text without markup; paragraphs and line breaks as "\n".
    QString text() const { return _text.plainText(); }

    TextFormat defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format) { _defaultFormat = format; }
    /// Lays `format` over the whole current text: the fields it sets replace those of
    /// every character and paragraph, the others stay.
    void setTextFormat(const TextFormat& format);
    /// The format of the character at `index` of text(), with its paragraph's fields.
    TextFormat textFormatAt(int index) const { return _text.formatAt(index); }
    /// Colours the current text and makes the colour the default.
    void setTextColor(quint32 rgb);

    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize mode);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool on);
    AntiAliasing antiAliasing() const { return _antiAliasing; }
    void setAntiAliasing(AntiAliasing mode);
    /// On: the text renders only with embedded faces (others fall back to the embedded
    /// fallback face). Off: it renders with the device's fonts.
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool on);

    bool background() const { return _background; }
    void setBackground(bool on);
    quint32 backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(quint32 rgb);

    double textWidth() const { return _layout.textWidth(); }
    double textHeight() const { return _layout.textHeight(); }
    int numLines() const { return _layout.numLines(); }

    /// Sets the box (no scaling). With auto-size on, the size the text decides wins.
    void setWidth(double w) override;
    void setHeight(double h) override;

protected:
    /// For labels that choose their style before the text is laid out: `preset` becomes
    /// the default format and `embedFonts` the font setting, then as the public constructor.
    AbstractTextField(const TextFormat& preset, bool embedFonts, const QString& s, double w, double h);

    QRectF contentBounds() const override { return {0, 0, _boxWidth, _boxHeight}; }
    void paintContent(QPainter* painter) override;
    /// Shifts the text left by `px` inside its box (a one-line field keeps its caret in view).
    void setHorizontalScroll(double px);
    double horizontalScroll() const { return _scrollX; }

private:
    void assign(const RichText& text);
    void rebuild();
    void relayout();

    RichText _text;
    TextFormat _defaultFormat;
    TextLayout _layout;
    double _boxWidth = DEFAULT_BOX;
    double _boxHeight = DEFAULT_BOX;
    double _scrollX = 0;
    AutoSize _autoSize = AutoSize::None;
    bool _wordWrap = false;
    AntiAliasing _antiAliasing = AntiAliasing::Normal;
    bool _embedFonts = false;
    bool _background = false;
    quint32 _backgroundColor = 0xFFFFFF;
};
