#include "abstracts/AbstractTextField.h"

#include "platform/ColorUtil.h"
#include "platform/text/HtmlText.h"

#include <QPainter>

AbstractTextField::AbstractTextField(const QString& s, double w, double h)
    : AbstractTextField({}, false, s, w, h)
{
}

AbstractTextField::AbstractTextField(const TextFormat& preset, bool embedFonts, const QString& s, double w,
                                     double h)
    : _defaultFormat(preset), _embedFonts(embedFonts)
{
    // These setters run during construction, so a subclass's override of setWidth() or setHeight()
    // is not reached from here.
    if (w > 0) {
        setWidth(w);
        setWordWrap(true);
    }
    if (h > 0) {
        setHeight(h);
        setWordWrap(true);
    }
    // Both modes are set before the text, so the first assignment already fits the box to it.
    setAntiAliasing(AntiAliasing::Advanced);
    setAutoSize(AutoSize::Left);
    setHtmlText(s);
}

void AbstractTextField::setHtmlText(const QString& html)
{
    assign(HtmlText::parse(html));
}

void AbstractTextField::setText(const QString& plain)
{
    assign(RichText::fromPlain(plain));
}

void AbstractTextField::assign(const RichText& text)
{
    _text = text.withDefault(_defaultFormat);
    rebuild();
}

void AbstractTextField::setTextFormat(const TextFormat& format)
{
    _text = _text.overlaidWith(format);
    rebuild();
}

void AbstractTextField::setTextColor(quint32 rgb)
{
    // The default is changed for later assignments; the overlay below recolours the characters
    // already there, which carry their own formats.
    _defaultFormat.color = rgb;
    setTextFormat(TextFormat().withColor(rgb));
}

void AbstractTextField::setAutoSize(AutoSize mode)
{
    if (_autoSize == mode)
        return;
    _autoSize = mode;
    relayout();
}

void AbstractTextField::setWordWrap(bool on)
{
    if (_wordWrap == on)
        return;
    _wordWrap = on;
    relayout();
}

void AbstractTextField::setAntiAliasing(AntiAliasing mode)
{
    if (_antiAliasing == mode)
        return;
    _antiAliasing = mode;
    rebuild();
}

void AbstractTextField::setEmbedFonts(bool on)
{
    if (_embedFonts == on)
        return;
    _embedFonts = on;
    rebuild();
}

void AbstractTextField::setBackground(bool on)
{
    // The background does not affect the size, so a repaint is enough and the layout stays.
    _background = on;
    update();
}

void AbstractTextField::setBackgroundColor(quint32 rgb)
{
    _backgroundColor = rgb;
    update();
}

void AbstractTextField::setWidth(double w)
{
    _boxWidth = std::max(0.0, w);
    relayout();
}

void AbstractTextField::setHeight(double h)
{
    _boxHeight = std::max(0.0, h);
    relayout();
}

void AbstractTextField::rebuild()
{
    _layout.setContent(_text, _embedFonts, _antiAliasing);
    relayout();
}

void AbstractTextField::relayout()
{
    const double inner = std::max(0.0, _boxWidth - 2 * GUTTER);
    const bool fitWidth = _autoSize != AutoSize::None && !_wordWrap;
    // Without a width the layout is free to take the text's natural width. This must come before
    // textWidth() and textHeight() are read below.
    _layout.layOut(fitWidth ? std::nullopt : std::optional<double>(inner), _wordWrap);
    if (_autoSize != AutoSize::None) {
        if (fitWidth) {
            // `grown` is negative when the box shrinks. A 100 px box around 60 px of text gives 60
            // + 4 - 100 = -36: Center moves x by +18, Right by +36, which leaves the right edge
            // where it was.
            const double grown = textWidth() + 2 * GUTTER - _boxWidth;
            if (_autoSize == AutoSize::Center)
                setX(x() - grown / 2);
            else if (_autoSize == AutoSize::Right)
                setX(x() - grown);
            _boxWidth += grown;
        }
        _boxHeight = textHeight() + 2 * GUTTER;
    }
    contentChanged();
}

void AbstractTextField::paintContent(QPainter* painter)
{
    const QRectF box = contentBounds();
    painter->save();
    if (_background)
        painter->fillRect(box, ColorUtil::toQColor(_backgroundColor));
    painter->setClipRect(box, Qt::IntersectClip);
    painter->translate(GUTTER - _scrollX, GUTTER);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    _layout.draw(painter);
    painter->restore();
}

void AbstractTextField::setHorizontalScroll(double px)
{
    if (_scrollX == px)
        return;
    _scrollX = px;
    update();
}
