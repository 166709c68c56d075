#pragma once

#include "platform/text/RichText.h"

/// Reads the small HTML subset that labels and configured texts use:
///
/// - <b>, <i>, <u>;
/// - <font face=".." size=".." color="#RRGGBB">, size in pixels (fractions allowed);
/// - <p align="left|center|right"> paragraphs and <br> line breaks (a newline in the
///   source is a line break too);
/// - the entities &amp; &lt; &gt; &quot; &apos; &nbsp; and numeric ones (&#233; &#xE9;).
///
/// It is forgiving, as content is written by hand: tag and attribute names are matched
/// without regard to case, attribute values may be quoted either way or not at all,
/// unknown tags are dropped with their text kept, unclosed tags last to the end, stray
/// closing tags are ignored, a '<' that opens no tag and an unknown entity stay as text,
/// and bad attribute values are ignored. Whitespace is kept as written, except for
/// whitespace alone between paragraphs, which is layout of the source.
///
/// The formats of the result carry only what the markup sets.
class HtmlText {
public:
    /// Larger <font size> values (and infinities) are bad values.
    static constexpr double MAX_SIZE = 1000;

    static RichText parse(const QString& html);
    /// Replaces the entities of `text` by their characters.
    static QString decodeEntities(const QString& text);
};
