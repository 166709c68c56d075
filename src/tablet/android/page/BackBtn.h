#pragma once

#include "tablet/android/kit/AbstractButton.h"

/// A text button with a back arrow: the way back from a feature page or an overlay.
class BackBtn : public AbstractButton {
    Q_OBJECT
public:
    explicit BackBtn(const QString& label);
};
