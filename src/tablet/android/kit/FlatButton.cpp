#include "tablet/android/kit/FlatButton.h"

#include "platform/media/Bitmap.h"
#include "tablet/android/kit/AbstractBtnBackground.h"
#include "tablet/android/kit/labels/Labels.h"

FlatButton::FlatButton(const QString& label, const QString& type, double space, bool hasArrow)
{
    setMouseChildren(false);
    ButtonStyles::Kind kind = ButtonStyles::FLAT;
    kind.space = space;
    build(new HomePageMenuButtonLabel(label), type, kind);
    if (!hasArrow) {
        // The group keeps the place it had with the arrow; the bar loses the arrow's width.
        _arrow->setVisible(false);
        _btnBg->setWidth(_btnBg->width() - _arrow->width());
    }
}
