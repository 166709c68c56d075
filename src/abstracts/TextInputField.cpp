#include "abstracts/TextInputField.h"

#include "platform/ColorUtil.h"
#include "platform/Log.h"
#include "platform/Stage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace {

/// The caret stops only between whole characters: never inside a surrogate pair, nor
/// between a letter and its marks or the parts of an emoji sequence.
int boundaryFrom(const QString& text, int from, bool forward)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(from);
    const qsizetype to = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return to < 0 ? (forward ? int(text.size()) : 0) : int(to);
}

/// The longest start of `text` that fits `room` UTF-16 units and ends between characters.
QString cutBetweenCharacters(const QString& text, qsizetype room)
{
    if (text.size() <= room)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(room);
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    return text.left(qMax(qsizetype(0), finder.position()));
}

bool keeps(char32_t c)
{
    // Joiners hold emoji sequences and some scripts' letters together.
    return QChar::isPrint(c) || c == 0x200C || c == 0x200D;
}

/// What of `typed` a field takes: whole code points that print; a surrogate without its
/// other half, control characters and line breaks are dropped.
QString printable(const QString& typed)
{
    QString clean;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c.isHighSurrogate() && i + 1 < typed.size() && typed.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, typed.at(i + 1));
            if (keeps(code))
                clean.append(typed.mid(i, 2));
            ++i;
        } else if (!c.isSurrogate() && keeps(c.unicode()) && c != QChar::LineSeparator &&
                   c != QChar::ParagraphSeparator) {
            clean.append(c);
        }
    }
    return clean;
}

} // namespace

TextInputField::TextInputField(const TextFormat& format, double width, double height)
{
    setDefaultTextFormat(format);
    setEmbedFonts(true);
    setAutoSize(AutoSize::None);
    setWordWrap(false);
    setWidth(width);
    setHeight(height);
    setText({});
    mouseDown.add([this](PointerEvent&) { takeFocus(); }, this);
}

void TextInputField::onAddedToStage()
{
    AbstractTextField::onAddedToStage();
    // The caret shows and hides with the focus.
    stage()->focusChanged.add([this](DisplayObject*) { update(); }, this);
}

void TextInputField::setInputText(const QString& text)
{
    const QString kept = cutBetweenCharacters(text, MAX_LENGTH);
    replaceText(kept, int(kept.size()));
}

void TextInputField::replaceText(const QString& text, int caret)
{
    setText(text);
    _caret = int(qBound(qsizetype(0), qsizetype(caret), text.size()));
    keepCaretInView();
    update();
}

void TextInputField::takeFocus()
{
    if (Stage* screen = stage()) {
        _caret = int(text().size());
        keepCaretInView();
        screen->setFocus(this);
        update();
    }
}

bool TextInputField::hasFocus() const
{
    const Stage* screen = stage();
    return screen && screen->focus() == this;
}

void TextInputField::onKeyInput(int key, const QString& typed)
{
    const QString current = text();
    switch (key) {
    case Qt::Key_Backspace: {
        if (_caret == 0)
            return;
        const int from = boundaryFrom(current, _caret, false);
        replaceText(QString(current).remove(from, _caret - from), from);
        break;
    }
    case Qt::Key_Delete:
        if (_caret >= current.size())
            return;
        replaceText(QString(current).remove(_caret, boundaryFrom(current, _caret, true) - _caret), _caret);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
        const int to = key == Qt::Key_Left    ? (_caret > 0 ? boundaryFrom(current, _caret, false) : 0)
                       : key == Qt::Key_Right ? boundaryFrom(current, _caret, true)
                       : key == Qt::Key_Home  ? 0
                                              : int(current.size());
        _caret = int(qBound(qsizetype(0), qsizetype(to), current.size()));
        keepCaretInView();
        update();
        return;
    }
    case Qt::Key_Tab:
        focusNext();
        return;
    default:
        insert(typed);
        return;
    }
    edited.dispatch(text());
}

void TextInputField::insert(const QString& typed)
{
    const QString wanted = printable(typed);
    const QString current = text();
    const QString clean = cutBetweenCharacters(wanted, qMax(qsizetype(0), MAX_LENGTH - current.size()));
    if (clean.size() < wanted.size())
        Log::write(
            QStringLiteral("TextInputField"),
            QStringLiteral("the field holds at most %1 UTF-16 units; %2 typed characters were not taken")
                .arg(MAX_LENGTH)
                .arg(wanted.mid(clean.size()).toUcs4().size()));
    if (clean.isEmpty())
        return;
    replaceText(QString(current).insert(_caret, clean), _caret + int(clean.size()));
    edited.dispatch(text());
}

void TextInputField::focusNext()
{
    for (TextInputField* next = _next; next && next != this; next = next->_next) {
        if (next->isVisible() && next->isOnStage()) {
            next->takeFocus();
            return;
        }
    }
}

double TextInputField::caretX() const
{
    const TextFormat format = defaultTextFormat();
    const QFontMetricsF metrics(TextLayout::fontFor(format, embedFonts(), antiAliasing()));
    return GUTTER + metrics.horizontalAdvance(text().left(_caret));
}

void TextInputField::keepCaretInView()
{
    const double room = width() - 2 * GUTTER - CARET_WIDTH;
    setHorizontalScroll(qMax(0.0, caretX() - GUTTER - room));
}

void TextInputField::paintContent(QPainter* painter)
{
    AbstractTextField::paintContent(painter);
    if (!hasFocus())
        return;
    const TextFormat format = defaultTextFormat();
    const QFontMetricsF metrics(TextLayout::fontFor(format, embedFonts(), antiAliasing()));
    const double x = caretX() - horizontalScroll();
    painter->fillRect(QRectF(x, GUTTER, CARET_WIDTH, metrics.height()),
                      ColorUtil::toQColor(format.color.value_or(0x000000)));
}
