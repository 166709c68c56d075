#include "tracking/TrackingQueueScanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <optional>

namespace {
const QByteArray EVENTS = QByteArrayLiteral("events");
const QByteArray PAGE_VIEWS = QByteArrayLiteral("pageViews");
const QByteArray VARS = QByteArrayLiteral("vars");
/// A UTF-8 byte-order mark, which some editors put at the start of a file.
const QByteArray BYTE_ORDER_MARK = QByteArrayLiteral("\xEF\xBB\xBF");

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Walks a text one JSON value at a time; the structure between values (braces, brackets,
/// colons, commas) is checked here, each value by the JSON parser.
class Walk {
public:
    Walk(const QByteArray& text, qsizetype from) : _text(text), _at(from) {}

    qsizetype at() const { return _at; }
    bool atEnd()
    {
        skipSpace();
        return _at >= _text.size();
    }
    /// Takes `c` (after any space) when it comes next.
    bool take(char c)
    {
        skipSpace();
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }
    /// The next value's text, checked; nullopt (with `error` set) when it is not JSON.
    std::optional<QByteArray> value(QJsonValue* parsed = nullptr)
    {
        skipSpace();
        const qsizetype start = _at;
        const qsizetype end = valueEnd(start);
        if (end <= start)
            return fault(QStringLiteral("a value is missing"));
        const QByteArray slice = _text.mid(start, end - start);
        // Wrapped in an array, any value is a whole document of its own.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson('[' + slice + ']', &error);
        if (error.error != QJsonParseError::NoError || document.array().size() != 1) {
            _at = start + std::max(0, error.offset - 1);
            return fault(error.error != QJsonParseError::NoError ? error.errorString()
                                                                 : QStringLiteral("a value is malformed"));
        }
        if (parsed)
            *parsed = document.array().first();
        _at = end;
        return slice;
    }
    QString error() const { return _error; }
    std::nullopt_t fault(const QString& what)
    {
        if (_error.isEmpty())
            _error = what;
        return std::nullopt;
    }

private:
    void skipSpace()
    {
        while (_at < _text.size() && isSpace(_text[_at]))
            ++_at;
    }
    /// Where the value that starts at `from` ends, by its outline only: brackets and
    /// braces counted outside strings, a string to its closing quote, anything else to
    /// the next delimiter.
    qsizetype valueEnd(qsizetype from) const
    {
        if (from >= _text.size())
            return from;
        const char first = _text[from];
        if (first == '"')
            return stringEnd(from);
        if (first != '{' && first != '[') {
            qsizetype i = from;
            while (i < _text.size() && !isSpace(_text[i]) && _text[i] != ',' && _text[i] != '}' &&
                   _text[i] != ']' && _text[i] != ':')
                ++i;
            return i;
        }
        int depth = 0;
        for (qsizetype i = from; i < _text.size(); ++i) {
            const char c = _text[i];
            if (c == '"') {
                i = stringEnd(i) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return _text.size();
    }
    qsizetype stringEnd(qsizetype quote) const
    {
        for (qsizetype i = quote + 1; i < _text.size(); ++i) {
            if (_text[i] == '\\')
                ++i;
            else if (_text[i] == '"')
                return i + 1;
        }
        return _text.size();
    }

    const QByteArray& _text;
    qsizetype _at = 0;
    QString _error;
};

/// The elements of the array that comes next go to `entries`.
bool readArray(Walk& walk, QList<QByteArray>* entries)
{
    if (!walk.take('['))
        return false;
    if (walk.take(']'))
        return true;
    do {
        QJsonValue parsed;
        const std::optional<QByteArray> element = walk.value(&parsed);
        if (!element)
            return false;
        // An entry written over several lines is kept on one, as the queue writes its own.
        if (!entries)
            continue;
        // Only an object or an array can span lines.
        if (!element->contains('\n'))
            entries->append(*element);
        else if (parsed.isObject())
            entries->append(QJsonDocument(parsed.toObject()).toJson(QJsonDocument::Compact));
        else
            entries->append(QJsonDocument(parsed.toArray()).toJson(QJsonDocument::Compact));
    } while (walk.take(','));
    if (walk.take(']'))
        return true;
    walk.fault(QStringLiteral("unterminated array"));
    return false;
}
} // namespace

TrackingQueueScanner::Fault TrackingQueueScanner::read(const QByteArray& text, Queue& queue, QString* why)
{
    Walk walk(text, text.startsWith(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
    const auto notJson = [&](const QString& what) {
        if (why)
            *why = QStringLiteral("%1 at byte %2")
                       .arg(walk.error().isEmpty() ? what : walk.error())
                       .arg(walk.at());
        return Fault::NotJson;
    };
    std::optional<QList<QByteArray>> events;
    std::optional<QList<QByteArray>> pageViews;
    QSet<QString> seen;
    queue.repeated.clear();
    QByteArray vars = QByteArrayLiteral("[]");
    bool varsArray = true;
    if (!walk.take('{')) {
        // Not an object: it may still be JSON (an array), but it is no queue.
        QJsonParseError error;
        QJsonDocument::fromJson(text, &error);
        if (error.error == QJsonParseError::NoError)
            return Fault::NotAQueue;
        if (why)
            *why = QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset);
        return Fault::NotJson;
    }
    if (!walk.take('}')) {
        do {
            QJsonValue key;
            if (!walk.value(&key) || !key.isString())
                return notJson(QStringLiteral("a member's name is not text"));
            if (!walk.take(':'))
                return notJson(QStringLiteral("missing name separator"));
            const QByteArray name = key.toString().toUtf8();
            if (seen.contains(key.toString()) && !queue.repeated.contains(key.toString()))
                queue.repeated.append(key.toString());
            seen.insert(key.toString());
            QJsonValue parsed;
            if (name == EVENTS || name == PAGE_VIEWS) {
                QList<QByteArray> entries;
                std::optional<QList<QByteArray>>& member = name == EVENTS ? events : pageViews;
                if (readArray(walk, &entries)) {
                    // The tags of every array of the name are kept, in the order written.
                    if (member)
                        member->append(std::move(entries));
                    else
                        member = std::move(entries);
                    continue;
                }
                if (!walk.error().isEmpty())
                    return notJson(QString());
                // Not an array: checked as any value, and the queue is not one (unless the
                // member comes again as an array: the last of a name decides its kind).
                if (!walk.value())
                    return notJson(QString());
                member = std::nullopt;
                continue;
            }
            const std::optional<QByteArray> value = walk.value(&parsed);
            if (!value)
                return notJson(QString());
            if (name == VARS) {
                varsArray = parsed.isArray();
                vars = QJsonDocument(parsed.toArray()).toJson(QJsonDocument::Compact);
            }
        } while (walk.take(','));
        if (!walk.take('}'))
            return notJson(QStringLiteral("unterminated object"));
    }
    if (!walk.atEnd())
        return notJson(QStringLiteral("garbage at the end of the document"));
    if (!events || !pageViews || !varsArray)
        return Fault::NotAQueue;
    queue.events = std::move(*events);
    queue.pageViews = std::move(*pageViews);
    queue.vars = std::move(vars);
    return Fault::None;
}
