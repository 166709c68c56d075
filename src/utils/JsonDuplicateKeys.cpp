#include "utils/JsonDuplicateKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {
/// One pass over a parsed JSON text, value by value, keeping only the names of members.
class Scan {
public:
    explicit Scan(const QByteArray& text) : _text(text) {}

    QStringList run()
    {
        // The parser takes a UTF-8 byte-order mark before the value, and so does the scan.
        if (_text.startsWith("\xEF\xBB\xBF"))
            _at = 3;
        value({});
        return _repeated;
    }

private:
    void value(const QString& place)
    {
        skipSpace();
        if (_at >= _text.size())
            return;
        const char c = _text[_at];
        if (c == '{')
            object(place);
        else if (c == '[')
            array(place);
        else if (c == '"')
            string();
        else
            scalar();
    }

    void object(const QString& place)
    {
        ++_at;
        QSet<QString> seen;
        QSet<QString> named;
        while (next() == '"') {
            const QString key = string();
            const QString child = place.isEmpty() ? key : place + QLatin1Char('.') + key;
            if (seen.contains(key) && !named.contains(key)) {
                named.insert(key);
                _repeated.append(child);
            }
            seen.insert(key);
            if (next() != ':')
                return;
            ++_at;
            value(child);
            if (next() != ',')
                break;
            ++_at;
        }
        if (next() == '}')
            ++_at;
    }

    void array(const QString& place)
    {
        ++_at;
        if (next() == ']') {
            ++_at;
            return;
        }
        for (int i = 0; _at < _text.size(); ++i) {
            value(QStringLiteral("%1[%2]").arg(place).arg(i));
            if (next() != ',')
                break;
            ++_at;
        }
        if (next() == ']')
            ++_at;
    }

    /// The string that starts at the cursor, decoded; the cursor ends past its quote.
    QString string()
    {
        const qsizetype start = _at;
        bool escaped = false;
        for (++_at; _at < _text.size() && _text[_at] != '"'; ++_at) {
            if (_text[_at] == '\\') {
                escaped = true;
                ++_at;
            }
        }
        ++_at;
        const QByteArray raw = _text.mid(start, _at - start);
        if (!escaped)
            return QString::fromUtf8(raw.mid(1, raw.size() - 2));
        // Escapes are rare in names; the JSON parser decodes them as it would the member.
        return QJsonDocument::fromJson('[' + raw + ']').array().first().toString();
    }

    void scalar()
    {
        while (_at < _text.size() && !isDelimiter(_text[_at]))
            ++_at;
    }

    /// The next character after any space, left under the cursor.
    char next()
    {
        skipSpace();
        return _at < _text.size() ? _text[_at] : '\0';
    }

    void skipSpace()
    {
        while (_at < _text.size() && isSpace(_text[_at]))
            ++_at;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isDelimiter(char c) { return isSpace(c) || c == ',' || c == '}' || c == ']'; }

    const QByteArray& _text;
    qsizetype _at = 0;
    QStringList _repeated;
};
} // namespace

QStringList JsonDuplicateKeys::find(const QByteArray& json)
{
    return Scan(json).run();
}
