#pragma once

#include "platform/text/TextFormat.h"

#include <QString>

#include <vector>

/// Text as paragraphs of runs, each run with its own format. A paragraph's format holds
/// its alignment, leading and margins, and the character format of the paragraph when it
/// is empty. Line breaks inside a paragraph are QChar::LineSeparator characters of a run.
class RichText {
public:
    struct Run {
        QString text;
        TextFormat format;
    };
    struct Paragraph {
        TextFormat format;
        std::vector<Run> runs;
        int length() const;
    };

    /// One paragraph per line of `text`; "\n", "\r\n" and "\r" end a line.
    static RichText fromPlain(const QString& text, const TextFormat& format = {});

    const std::vector<Paragraph>& paragraphs() const { return _paragraphs; }
    bool isEmpty() const { return _paragraphs.empty(); }

    void appendParagraph(const TextFormat& format);
    /// Adds to the last paragraph (starting one when there is none).
    void appendText(const QString& text, const TextFormat& format);

    /// Paragraphs joined by "\n", line breaks written as "\n".
    QString plainText() const;
    /// Every format as `base` overlaid with the format's own fields, which win.
    RichText withDefault(const TextFormat& base) const;
    /// Every format overlaid with `top`, whose fields win.
    RichText overlaidWith(const TextFormat& top) const;
    /// The format of the character at `index` of plainText(), with its paragraph's fields.
    TextFormat formatAt(int index) const;

private:
    template <typename Fn> RichText mapFormats(Fn&& fn) const;

    std::vector<Paragraph> _paragraphs;
};
