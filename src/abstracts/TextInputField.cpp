#include "abstracts/TextInputField.h"

#include "platform/ColorUtil.h"
#include "platform/Stage.h"

#include <QFontMetricsF>
#include <QPainter>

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
    replaceText(text.left(MAX_LENGTH), int(qMin(text.size(), qsizetype(MAX_LENGTH))));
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
    case Qt::Key_Backspace:
        if (_caret == 0)
            return;
        replaceText(QString(current).remove(_caret - 1, 1), _caret - 1);
        break;
    case Qt::Key_Delete:
        if (_caret >= current.size())
            return;
        replaceText(QString(current).remove(_caret, 1), _caret);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
        const int to = key == Qt::Key_Left    ? _caret - 1
                       : key == Qt::Key_Right ? _caret + 1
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
    QString clean;
    for (const QChar c : typed) {
        if (c.isPrint())
            clean.append(c);
    }
    const QString current = text();
    clean.truncate(qMax(qsizetype(0), MAX_LENGTH - current.size()));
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
