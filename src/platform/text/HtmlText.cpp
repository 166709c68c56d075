/*
 * Converts a small HTML subset into RichText in a single forward scan. Parser::run() alternates
 * between markup and text: readTag() parses a tag, apply() changes the open formatting state, and
 * readText() appends decoded text in the format which that state yields. Bold, italic and
 * underline are depth counters and fonts are a stack, so nested tags close one level at a time.
 * This state is independent of paragraphs and carries over from one to the next. Paragraphs open
 * either through a p tag or on the first text that needs one.
 */
#include "platform/text/HtmlText.h"

#include <QHash>

#include <algorithm>

#include <vector>

namespace {

struct Tag {
    QString name;
    bool closing = false;
    QHash<QString, QString> attributes;
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

/// Spaces, tabs and newlines only: how sources lay out their paragraphs.
bool isLayoutWhitespace(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
    });
}

// "12.5px" gives 12.5. Zero, negative numbers, NaN and anything above MAX_SIZE fail the range test
// and count as not set, as does a missing attribute, which arrives as an empty string.
std::optional<double> parseSize(QString value)
{
    value = value.trimmed();
    if (value.endsWith(QLatin1String("px"), Qt::CaseInsensitive))
        value.chop(2);
    bool ok = false;
    const double px = value.toDouble(&ok);
    return ok && px > 0 && px <= HtmlText::MAX_SIZE ? std::optional<double>(px) : std::nullopt;
}

// Both "#FF8000" and "0xFF8000" give 0xFF8000. The length is tested after the prefix is removed,
// so the short form "#F80" is refused rather than read as a small number.
std::optional<quint32> parseColor(QString value)
{
    value = value.trimmed();
    if (value.startsWith(QLatin1Char('#')))
        value.remove(0, 1);
    else if (value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value.remove(0, 2);
    bool ok = false;
    const uint rgb = value.toUInt(&ok, 16);
    return ok && value.size() == 6 ? std::optional<quint32>(rgb) : std::nullopt;
}

std::optional<TextAlign> parseAlign(const QString& value)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("left"))
        return TextAlign::Left;
    if (v == QLatin1String("center"))
        return TextAlign::Center;
    if (v == QLatin1String("right"))
        return TextAlign::Right;
    return std::nullopt;
}

std::optional<QChar> namedEntity(QStringView name)
{
    static const QHash<QString, QChar> table = {
        {QStringLiteral("amp"), QLatin1Char('&')},   {QStringLiteral("lt"), QLatin1Char('<')},
        {QStringLiteral("gt"), QLatin1Char('>')},    {QStringLiteral("quot"), QLatin1Char('"')},
        {QStringLiteral("apos"), QLatin1Char('\'')}, {QStringLiteral("nbsp"), QChar(QChar::Nbsp)},
    };
    const auto it = table.constFind(name.toString().toLower());
    return it == table.constEnd() ? std::nullopt : std::optional<QChar>(*it);
}

/// The characters of a numeric entity body ("#233", "#xE9"), or nothing.
std::optional<QString> numericEntity(QStringView body)
{
    if (body.size() < 2 || body[0] != QLatin1Char('#'))
        return std::nullopt;
    const bool hex = body[1] == QLatin1Char('x') || body[1] == QLatin1Char('X');
    bool ok = false;
    const uint code = body.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    // Zero, surrogate halves and values past the end of Unicode are not characters; the entity
    // then stays in the text as written.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    // A code above 0xFFFF needs two QChars, which is why the result is a string and not a single
    // QChar.
    const char32_t c = code;
    return QString::fromUcs4(&c, 1);
}

/// Turns markup into runs and paragraphs, one pass from left to right.
class Parser {
public:
    explicit Parser(const QString& html) : _src(html) {}

    RichText run()
    {
        // Each turn moves `_pos` forward: readMarkup() leaves it alone only when it returns false,
        // and readText() then takes at least one character.
        while (_pos < _src.size()) {
            if (_src[_pos] == QLatin1Char('<') && readMarkup())
                continue;
            readText();
        }
        return std::move(_out);
    }

private:
    /// Reads a tag, comment or declaration at '<'; false when it is a plain '<'.
    bool readMarkup()
    {
        const QStringView rest = QStringView(_src).mid(_pos);
        if (rest.startsWith(QLatin1String("<!--"))) {
            // The search starts behind the opening "<!--", so its dashes cannot also serve as the
            // end mark. A comment without an end swallows the rest of the source.
            const qsizetype end = _src.indexOf(QLatin1String("-->"), _pos + 4);
            _pos = end < 0 ? _src.size() : end + 3;
            return true;
        }
        if (rest.startsWith(QLatin1String("<!")) || rest.startsWith(QLatin1String("<?"))) {
            const qsizetype end = _src.indexOf(QLatin1Char('>'), _pos);
            _pos = end < 0 ? _src.size() : end + 1;
            return true;
        }
        std::optional<Tag> tag = readTag();
        if (!tag)
            return false;
        apply(*tag);
        return true;
    }

    // Works on a local index and moves `_pos` only once the closing '>' is found. A '<' followed
    // by no letter, as in "a < b", or a tag cut off by the end of the source therefore leaves the
    // position untouched, and the '<' is read as text.
    std::optional<Tag> readTag()
    {
        qsizetype i = _pos + 1;
        Tag tag;
        if (i < _src.size() && _src[i] == QLatin1Char('/')) {
            tag.closing = true;
            ++i;
        }
        if (i >= _src.size() || !_src[i].isLetter())
            return std::nullopt;
        const qsizetype nameStart = i;
        while (i < _src.size() && isNameChar(_src[i]))
            ++i;
        tag.name = _src.mid(nameStart, i - nameStart).toLower();
        while (i < _src.size() && _src[i] != QLatin1Char('>')) {
            if (_src[i].isSpace() || _src[i] == QLatin1Char('/')) {
                ++i;
                continue;
            }
            i = readAttribute(i, tag);
        }
        if (i >= _src.size())
            return std::nullopt;
        _pos = i + 1;
        return tag;
    }

    // Returns the index behind the attribute. Without '=' the attribute is stored with an empty
    // value. The caller never starts it on a space, '/' or '>', so at least one character is
    // consumed, even for a stray '='.
    qsizetype readAttribute(qsizetype i, Tag& tag)
    {
        const qsizetype nameStart = i;
        while (i < _src.size() && !_src[i].isSpace() && _src[i] != QLatin1Char('=') &&
               _src[i] != QLatin1Char('>'))
            ++i;
        const QString name = _src.mid(nameStart, i - nameStart).toLower();
        while (i < _src.size() && _src[i].isSpace())
            ++i;
        if (i >= _src.size() || _src[i] != QLatin1Char('=')) {
            tag.attributes.insert(name, QString());
            return i;
        }
        ++i;
        while (i < _src.size() && _src[i].isSpace())
            ++i;
        QString value;
        if (i < _src.size() && (_src[i] == QLatin1Char('"') || _src[i] == QLatin1Char('\''))) {
            const QChar quote = _src[i];
            const qsizetype end = _src.indexOf(quote, i + 1);
            // A missing end quote moves the index to the end of the source, which makes readTag()
            // give up on the whole tag.
            if (end < 0)
                return _src.size();
            value = _src.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            const qsizetype valueStart = i;
            while (i < _src.size() && !_src[i].isSpace() && _src[i] != QLatin1Char('>'))
                ++i;
            value = _src.mid(valueStart, i - valueStart);
        }
        // Decoding comes after the value has been cut out, so an &quot; inside a quoted value does
        // not end it.
        tag.attributes.insert(name, HtmlText::decodeEntities(value));
        return i;
    }

    void readText()
    {
        // Searching from the next character lets a '<' that opened no tag pass as text; searching
        // from `_pos` would find it again and never advance.
        qsizetype end = _src.indexOf(QLatin1Char('<'), _pos + 1);
        if (end < 0)
            end = _src.size();
        QString text = HtmlText::decodeEntities(_src.mid(_pos, end - _pos));
        _pos = end;
        // "\r\n" must go first, or each pair would become two line breaks. It also has to precede
        // the layout test, which does not know '\r'.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // A non-breaking space is not layout, so "&nbsp;" between paragraphs does open one.
        if (!_paragraphOpen && isLayoutWhitespace(text))
            return;
        addText(text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator)));
    }

    void addText(const QString& text)
    {
        if (!_paragraphOpen)
            openParagraph({});
        _out.appendText(text, inlineFormat());
    }

    void openParagraph(std::optional<TextAlign> align)
    {
        // The paragraph keeps the character format in force at its start, so an empty one still
        // has a font and size.
        TextFormat format = inlineFormat();
        format.align = align;
        _out.appendParagraph(format);
        _paragraphOpen = true;
    }

    void apply(const Tag& tag)
    {
        if (tag.name == QLatin1String("b"))
            count(_bold, tag.closing);
        else if (tag.name == QLatin1String("i"))
            count(_italic, tag.closing);
        else if (tag.name == QLatin1String("u"))
            count(_underline, tag.closing);
        else if (tag.name == QLatin1String("font"))
            applyFont(tag);
        else if (tag.name == QLatin1String("br") && !tag.closing)
            addText(QString(QChar(QChar::LineSeparator)));
        else if (tag.name == QLatin1String("p"))
            applyParagraph(tag);
    }

    // The floor of 0 lets a stray closing tag pass without cancelling a later opening one. In
    // "<b><b>x</b>y" the depth is 1 at y, which stays bold.
    static void count(int& depth, bool closing) { depth = closing ? std::max(0, depth - 1) : depth + 1; }

    void applyFont(const Tag& tag)
    {
        if (tag.closing) {
            if (!_fonts.empty())
                _fonts.pop_back();
            return;
        }
        TextFormat f;
        if (const auto face = tag.attributes.value(QStringLiteral("face")).trimmed(); !face.isEmpty())
            f.font = face;
        f.size = parseSize(tag.attributes.value(QStringLiteral("size")));
        f.color = parseColor(tag.attributes.value(QStringLiteral("color")));
        // Pushed even when no attribute was usable, so that the matching closing tag removes this
        // entry and not an outer one.
        _fonts.push_back(f);
    }

    void applyParagraph(const Tag& tag)
    {
        // A p tag ends the open paragraph whether it opens or closes, so a missing closing tag
        // does no harm.
        _paragraphOpen = false;
        if (!tag.closing)
            openParagraph(parseAlign(tag.attributes.value(QStringLiteral("align"))));
    }

    TextFormat inlineFormat() const
    {
        TextFormat f;
        // Goes from the outermost font to the innermost, so inner fields win and unset ones shine
        // through: size 12 inside size 20 with a red colour gives size 12, still red.
        for (const TextFormat& font : _fonts)
            f = f.overlaidWith(font);
        if (_bold > 0)
            f.bold = true;
        if (_italic > 0)
            f.italic = true;
        if (_underline > 0)
            f.underline = true;
        return f;
    }

    // Held by reference, so the source string must outlive the parser.
    const QString& _src;
    qsizetype _pos = 0;
    RichText _out;
    bool _paragraphOpen = false;
    int _bold = 0;
    int _italic = 0;
    int _underline = 0;
    std::vector<TextFormat> _fonts;
};

} // namespace

RichText HtmlText::parse(const QString& html)
{
    return Parser(html).run();
}

// One pass that never looks again at its own output: "&amp;lt;" becomes "&lt;" and not "<". An '&'
// that starts no known entity is copied as it is.
QString HtmlText::decodeEntities(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype semi = text[i] == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i + 1) : -1;
        // Entity names are short; a far ';' belongs to later text.
        if (semi > i + 1 && semi - i <= 10) {
            const QStringView body = QStringView(text).mid(i + 1, semi - i - 1);
            if (const auto c = namedEntity(body)) {
                out += *c;
                i = semi + 1;
                continue;
            }
            if (const auto s = numericEntity(body)) {
                out += *s;
                i = semi + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}
