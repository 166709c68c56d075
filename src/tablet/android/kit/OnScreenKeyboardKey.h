#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/kit/labels/StyledLabel.h"

/// One key of the on-screen keyboard: a rounded key cap with its caption. `click` fires on
/// a press (not on release), like the app's buttons.
class OnScreenKeyboardKey : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr quint32 CAP_COLOR = 0xFFFFFF;
    static constexpr quint32 ACTION_CAP_COLOR = 0xC9CDD3;
    static constexpr double CORNER = 10;

    /// `action` keys (backspace, next, shift, hide) take a darker cap.
    OnScreenKeyboardKey(const QString& caption, double width, double height, bool action);

    QString caption() const;
    void setCaption(const QString& caption);

    Signal<PointerEvent&> click;

private:
    ChildPtr<StyledLabel> _label;
    double _width;
    double _height;
};
