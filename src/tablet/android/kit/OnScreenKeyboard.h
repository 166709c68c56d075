#pragma once

#include "abstracts/AbstractSprite.h"

#include <QHash>

class OnScreenKeyboardKey;

/// The app's own keyboard for a kiosk without a physical one: digits, letters, a few
/// marks, space, backspace, shift (the next letter in capitals), a key that moves to the
/// next field and a hide key. It lies along the bottom of the screen, above everything
/// (it brings itself to the front of its parent when it shows), and shows itself while a
/// text field has the stage's focus. Its keys act on press and reach the focused field
/// through the stage, exactly as a physical keyboard's keys do; the hide key takes the
/// focus away.
class OnScreenKeyboard : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr quint32 BACKGROUND = 0xE3E5E8;
    static constexpr double KEY_HEIGHT = 60;
    static constexpr double GAP = 8;
    static constexpr double MARGIN = 14;
    static constexpr int COLUMNS = 11;
    static constexpr int ROWS = 4;
    static constexpr double HEIGHT = 2 * MARGIN + ROWS * KEY_HEIGHT + (ROWS - 1) * GAP;

    /// Names of the keys that type nothing.
    static inline const QString BACKSPACE = QStringLiteral("backspace");
    static inline const QString NEXT = QStringLiteral("next");
    static inline const QString SHIFT = QStringLiteral("shift");
    static inline const QString SPACE = QStringLiteral("space");
    static inline const QString HIDE = QStringLiteral("hide");

    /// Whether the app shows its own keyboard: the "on-screen-keyboard" setting, where
    /// "auto" means unless the platform offers an input panel of its own.
    static bool wanted();
    /// Whether `mode` is a value the setting takes (auto, on, off).
    static bool isMode(const QString& mode);

    OnScreenKeyboard() = default;

    bool isShown() const { return isVisible(); }
    /// The key named `name`: a character it types ("a", "7") or one of the names above.
    OnScreenKeyboardKey* key(const QString& name) const { return _keys.value(name); }
    bool isShifted() const { return _shifted; }

protected:
    void onAddedToStage() override;

private:
    struct KeyDef {
        QString name;
        int columns;
    };
    void makeRow(int row, const QList<KeyDef>& keys);
    void onFocusChanged(DisplayObject* focus);
    void press(const QString& name);
    void setShifted(bool on);

    QHash<QString, OnScreenKeyboardKey*> _keys;
    bool _shifted = false;
};
