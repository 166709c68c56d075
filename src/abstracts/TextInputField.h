#pragma once

#include "abstracts/AbstractTextField.h"

/// An editable one-line text field. A press gives it the stage's keyboard focus; while it
/// has the focus it shows a caret and takes keys (see Stage::keyInput()):
/// - printable text is inserted at the caret (control characters, line breaks and lone
///   surrogates are dropped; characters outside the Basic Multilingual Plane are kept
///   whole; the text never grows past MAX_LENGTH UTF-16 units and is cut only between
///   characters, with a log line naming what was not taken);
/// - backspace and delete remove the character before or after the caret; left, right,
///   home and end move the caret; a character is what a reader sees as one (a surrogate
///   pair, a letter with its marks, an emoji sequence); there is no selection;
/// - tab hands the focus to the next visible field of the chain set with setNextField().
/// Every change made by a key is reported through `edited` with the new text; a handler
/// may replace the text with setInputText() (the caret then goes to its end).
class TextInputField : public AbstractTextField {
    Q_OBJECT
public:
    static constexpr int MAX_LENGTH = 100;
    static constexpr double CARET_WIDTH = 2;

    /// A field of `width` by `height` whose text takes `format`.
    TextInputField(const TextFormat& format, double width, double height);

    /// Replaces the text and puts the caret at its end.
    void setInputText(const QString& text);
    int caretPosition() const { return _caret; }

    /// Takes the stage's focus (when on the stage) with the caret at the end of the text.
    void takeFocus();
    bool hasFocus() const;
    /// The field that tab moves the focus to; invisible fields of the chain are passed over.
    void setNextField(TextInputField* next) { _next = next; }

    Signal<const QString&> edited;

protected:
    void onAddedToStage() override;
    void onKeyInput(int key, const QString& text) override;
    void paintContent(QPainter* painter) override;

private:
    void insert(const QString& text);
    void replaceText(const QString& text, int caret);
    void focusNext();
    double caretX() const;
    void keepCaretInView();

    int _caret = 0;
    ChildPtr<TextInputField> _next;
};
