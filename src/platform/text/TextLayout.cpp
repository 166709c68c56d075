#include "platform/text/TextLayout.h"

#include "platform/ColorUtil.h"
#include "platform/Log.h"
#include "platform/text/EmbeddedFonts.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <cmath>

namespace {

/// The resolution at which Qt turns point sizes into pixels for fonts without a paint
/// device (the same rule as Qt's own default).
int fontDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 100;
}

Qt::Alignment toQt(std::optional<TextAlign> align)
{
    switch (align.value_or(TextAlign::Left)) {
    case TextAlign::Center:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        // AlignAbsolute keeps left and right physical; without it Qt mirrors them in right-to-left
        // paragraphs.
        return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

QTextBlockFormat blockFormat(const TextFormat& f)
{
    QTextBlockFormat b;
    b.setAlignment(toQt(f.align));
    b.setLeftMargin(f.leftMargin.value_or(0));
    b.setRightMargin(f.rightMargin.value_or(0));
    b.setLineHeight(f.leading.value_or(0), QTextBlockFormat::LineDistanceHeight);
    return b;
}

QTextCharFormat charFormat(const TextFormat& f, bool embedFonts, TextAntiAliasing antiAliasing)
{
    QTextCharFormat c;
    c.setFont(TextLayout::fontFor(f, embedFonts, antiAliasing));
    c.setForeground(ColorUtil::toQColor(f.color.value_or(0x000000)));
    return c;
}

void warnOnce(const QString& face, const QString& used)
{
    static QSet<QString> warned;
    if (warned.contains(face))
        return;
    warned.insert(face);
    Log::write(
        QStringLiteral("TextLayout"),
        QStringLiteral("the face \"%1\" is not embedded; text in it renders in \"%2\"").arg(face, used));
}

} // namespace

TextLayout::TextLayout()
{
    // Qt's default margin would shift the text and count in its measured size.
    _document.setDocumentMargin(0);
    _document.setUndoRedoEnabled(false);
}

QString TextLayout::resolveFace(const std::optional<QString>& face, bool embedFonts)
{
    const QString named = face.value_or(EmbeddedFonts::deviceFamily());
    // With embedding off, an embedded face counts as unavailable and gives way to the device's;
    // other names go to Qt as they are.
    if (!embedFonts)
        return EmbeddedFonts::contains(named) ? EmbeddedFonts::deviceFamily() : named;
    if (EmbeddedFonts::contains(named) || EmbeddedFonts::fallback().isEmpty())
        return named;
    // An unset face moves to the fallback silently; only a face asked for by name is worth a
    // warning.
    if (face)
        warnOnce(named, EmbeddedFonts::fallback());
    return EmbeddedFonts::fallback();
}

QFont TextLayout::fontFor(const TextFormat& f, bool embedFonts, TextAntiAliasing antiAliasing)
{
    QFont font(resolveFace(f.font, embedFonts));
    if (embedFonts && !EmbeddedFonts::glyphFallbacks().isEmpty())
        font.setFamilies(QStringList{font.family()} + EmbeddedFonts::glyphFallbacks());
    const double px = f.size.value_or(BASE_SIZE);
    font.setPointSizeF((px > 0 && std::isfinite(px) ? px : BASE_SIZE) * 72.0 / fontDpi());
    font.setBold(f.bold.value_or(false));
    font.setItalic(f.italic.value_or(false));
    font.setUnderline(f.underline.value_or(false));
    font.setLetterSpacing(QFont::AbsoluteSpacing, f.letterSpacing.value_or(0));
    font.setHintingPreference(antiAliasing == TextAntiAliasing::Advanced ? QFont::PreferVerticalHinting
                                                                         : QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void TextLayout::setContent(const RichText& text, bool embedFonts, TextAntiAliasing antiAliasing)
{
    _document.clear();
    _empty = text.isEmpty();
    QTextCursor cursor(&_document);
    bool first = true;
    for (const RichText::Paragraph& p : text.paragraphs()) {
        const QTextCharFormat emptyLine = charFormat(p.format, embedFonts, antiAliasing);
        if (first) {
            cursor.setBlockFormat(blockFormat(p.format));
            cursor.setBlockCharFormat(emptyLine);
            first = false;
        } else {
            cursor.insertBlock(blockFormat(p.format), emptyLine);
        }
        for (const RichText::Run& run : p.runs)
            cursor.insertText(run.text, charFormat(run.format, embedFonts, antiAliasing));
    }
    // Qt throws a block's shaped glyphs away after laying it out and after each draw, and
    // shapes the text again at the next: a label over a playing video would be shaped at
    // every frame. The glyphs are kept until the text or its layout changes.
    for (QTextBlock b = _document.begin(); b.isValid(); b = b.next())
        b.layout()->setCacheEnabled(true);
}

void TextLayout::layOut(std::optional<double> width, bool wrap)
{
    QTextOption option = _document.defaultTextOption();
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    _document.setDefaultTextOption(option);
    if (width) {
        // A negative width means unlimited to Qt, so -5 is raised to 0.
        _document.setTextWidth(std::max(0.0, *width));
        return;
    }
    // The unlimited pass finds the widest line; setting that as the width gives centred and
    // right-aligned paragraphs a box to align in.
    _document.setTextWidth(-1);
    _document.setTextWidth(_document.idealWidth());
}

double TextLayout::textWidth() const
{
    return _empty ? 0 : _document.idealWidth();
}

double TextLayout::lastLeading() const
{
    const QTextBlockFormat last = _document.lastBlock().blockFormat();
    return last.lineHeightType() == QTextBlockFormat::LineDistanceHeight ? last.lineHeight() : 0;
}

double TextLayout::textHeight() const
{
    // Qt adds the line distance below the last line too: three 15 px lines with leading 4 measure
    // 57, and 53 is returned.
    return _empty ? 0 : _document.size().height() - lastLeading();
}

int TextLayout::numLines() const
{
    if (_empty)
        return 0;
    int n = 0;
    for (QTextBlock b = _document.begin(); b.isValid(); b = b.next())
        n += b.layout()->lineCount();
    return n;
}

void TextLayout::draw(QPainter* painter)
{
    if (_empty)
        return;
    _document.documentLayout()->draw(painter, QAbstractTextDocumentLayout::PaintContext());
}
