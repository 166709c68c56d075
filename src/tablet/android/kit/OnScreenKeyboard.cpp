#include "tablet/android/kit/OnScreenKeyboard.h"

#include "abstracts/TextInputField.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "tablet/android/kit/OnScreenKeyboardKey.h"

namespace {
const QString MODE_SETTING = QStringLiteral("on-screen-keyboard");

QList<QString> characters(const char* row)
{
    QList<QString> out;
    for (const char* c = row; *c; ++c)
        out << QString(QLatin1Char(*c));
    return out;
}

QString captionOf(const QString& name)
{
    static const QHash<QString, QString> captions = {
        {OnScreenKeyboard::BACKSPACE, QStringLiteral("\u232B")},
        {OnScreenKeyboard::NEXT, QStringLiteral("Next")},
        {OnScreenKeyboard::SHIFT, QStringLiteral("\u21E7")},
        {OnScreenKeyboard::SPACE, QString()},
        {OnScreenKeyboard::HIDE, QStringLiteral("Hide")},
    };
    return captions.value(name, name);
}
} // namespace

bool OnScreenKeyboard::isMode(const QString& mode)
{
    return mode == QLatin1String("auto") || mode == QLatin1String("on") || mode == QLatin1String("off");
}

bool OnScreenKeyboard::wanted()
{
    const QString mode = Settings::instance().value(MODE_SETTING);
    if (mode == QLatin1String("on"))
        return true;
    if (mode == QLatin1String("off"))
        return false;
    return !StageView::platformHasInputPanel();
}

void OnScreenKeyboard::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    graphics().beginFill(BACKGROUND);
    graphics().drawRect(0, 0, stageWidth(), HEIGHT);
    graphics().endFill();
    graphicsChanged();
    setY(stageHeight() - HEIGHT);

    auto row = [](const char* chars, QList<KeyDef> extra = {}) {
        QList<KeyDef> keys;
        for (const QString& c : characters(chars))
            keys << KeyDef{c, 1};
        return keys << extra;
    };
    makeRow(0, row("1234567890", {{BACKSPACE, 1}}));
    makeRow(1, row("qwertyuiop-"));
    makeRow(2, row("asdfghjkl", {{NEXT, 2}}));
    makeRow(3, QList<KeyDef>{{SHIFT, 1}} << row("zxcvbnm") << KeyDef{SPACE, 2} << KeyDef{HIDE, 1});

    // Presses between the keys stay on the keyboard.
    mouseDown.add([](PointerEvent& e) { e.stopPropagation(); }, this);
    setVisible(false);
    stage()->focusChanged.add([this](DisplayObject* focus) { onFocusChanged(focus); }, this);
    onFocusChanged(stage()->focus());
}

void OnScreenKeyboard::makeRow(int row, const QList<KeyDef>& keys)
{
    const double unit = (stageWidth() - 2 * MARGIN - (COLUMNS - 1) * GAP) / COLUMNS;
    double x = MARGIN;
    const double y = MARGIN + row * (KEY_HEIGHT + GAP);
    for (const KeyDef& def : keys) {
        const bool action = def.name.size() > 1;
        const double w = def.columns * unit + (def.columns - 1) * GAP;
        auto* key = new OnScreenKeyboardKey(captionOf(def.name), w, KEY_HEIGHT, action && def.name != SPACE);
        key->setPosition(x, y);
        const QString name = def.name;
        key->click.add([this, name](PointerEvent&) { press(name); }, this);
        addChild(key);
        _keys.insert(def.name, key);
        x += w + GAP;
    }
}

void OnScreenKeyboard::onFocusChanged(DisplayObject* focus)
{
    const bool show = qobject_cast<TextInputField*>(focus) != nullptr;
    if (show && !isVisible() && parentObject())
        parentObject()->bringToFront(this);
    setVisible(show);
    if (!show)
        setShifted(false);
}

void OnScreenKeyboard::press(const QString& name)
{
    Stage* screen = stage();
    if (!screen)
        return;
    if (name == HIDE) {
        screen->setFocus(nullptr);
    } else if (name == SHIFT) {
        setShifted(!_shifted);
    } else if (name == BACKSPACE) {
        screen->keyInput(Qt::Key_Backspace, {});
    } else if (name == NEXT) {
        screen->keyInput(Qt::Key_Tab, {});
    } else if (name == SPACE) {
        screen->keyInput(Qt::Key_Space, QStringLiteral(" "));
    } else {
        const QString typed = _shifted ? name.toUpper() : name;
        setShifted(false);
        screen->keyInput(0, typed);
    }
}

void OnScreenKeyboard::setShifted(bool on)
{
    _shifted = on;
    for (auto it = _keys.cbegin(); it != _keys.cend(); ++it) {
        if (it.key().size() == 1 && it.key().at(0).isLetter())
            it.value()->setCaption(on ? it.key().toUpper() : it.key());
    }
}
