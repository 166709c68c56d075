#pragma once

#include "platform/DisplayObject.h"

/// An underlined text link with a touch area reaching a little above and below the text.
class TermsAndCondsBtn : public DisplayObject {
    Q_OBJECT
public:
    explicit TermsAndCondsBtn(const QString& text);

    /// Fires on every press on the link.
    Signal<PointerEvent&> click;
};
