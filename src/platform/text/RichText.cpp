/*
 * Builds and reads text stored as paragraphs of formatted runs. The append methods work on the
 * last paragraph only, so content has to be added in reading order. plainText() and formatAt()
 * count alike, with one position for the break between two paragraphs, so an index into the one
 * fits the other.
 */
#include "platform/text/RichText.h"

#include <QStringList>

namespace {
// Overwrites these fields even where the paragraph leaves them unset, so a run's own alignment or
// margins never show through.
TextFormat withParagraphFields(TextFormat chars, const TextFormat& paragraph)
{
    chars.align = paragraph.align;
    chars.leading = paragraph.leading;
    chars.leftMargin = paragraph.leftMargin;
    chars.rightMargin = paragraph.rightMargin;
    return chars;
}
} // namespace

int RichText::Paragraph::length() const
{
    int n = 0;
    for (const Run& run : runs)
        n += int(run.text.size());
    return n;
}

RichText RichText::fromPlain(const QString& text, const TextFormat& format)
{
    RichText rich;
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (normalised.isEmpty())
        return rich;
    // "a\n" gives two paragraphs, the second without runs, since appendText() ignores empty text.
    // Its format then lives in the paragraph alone.
    for (const QString& line : normalised.split(QLatin1Char('\n'))) {
        rich.appendParagraph(format);
        rich.appendText(line, format);
    }
    return rich;
}

void RichText::appendParagraph(const TextFormat& format)
{
    _paragraphs.push_back({format, {}});
}

void RichText::appendText(const QString& text, const TextFormat& format)
{
    if (text.isEmpty())
        return;
    if (_paragraphs.empty())
        appendParagraph({});
    auto& runs = _paragraphs.back().runs;
    // Joining equal neighbours keeps the run list short when text arrives in pieces.
    if (!runs.empty() && runs.back().format == format)
        runs.back().text += text;
    else
        runs.push_back({text, format});
}

QString RichText::plainText() const
{
    QString out;
    for (size_t i = 0; i < _paragraphs.size(); ++i) {
        if (i > 0)
            out += QLatin1Char('\n');
        for (const Run& run : _paragraphs[i].runs)
            out += run.text;
    }
    return out.replace(QChar::LineSeparator, QLatin1Char('\n'));
}

template <typename Fn> RichText RichText::mapFormats(Fn&& fn) const
{
    RichText out = *this;
    for (Paragraph& p : out._paragraphs) {
        p.format = fn(p.format);
        for (Run& run : p.runs)
            run.format = fn(run.format);
    }
    return out;
}

RichText RichText::withDefault(const TextFormat& base) const
{
    return mapFormats([&base](const TextFormat& own) { return base.overlaidWith(own); });
}

RichText RichText::overlaidWith(const TextFormat& top) const
{
    return mapFormats([&top](const TextFormat& own) { return own.overlaidWith(top); });
}

// For paragraphs "ab" and "cd", indexes 0 and 1 fall in the first run, 2 is the break and yields
// the first paragraph's format, 3 and 4 fall in the second run, and 5, the end of the text, yields
// the second paragraph's format. Indexes outside that range give an empty format.
TextFormat RichText::formatAt(int index) const
{
    int start = 0;
    for (const Paragraph& p : _paragraphs) {
        for (const Run& run : p.runs) {
            if (index < start + run.text.size())
                return index >= start ? withParagraphFields(run.format, p.format) : TextFormat();
            start += int(run.text.size());
        }
        if (index == start)
            return p.format;
        ++start;
    }
    return {};
}
