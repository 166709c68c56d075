#pragma once

#include "tablet/android/kit/AbstractButton.h"

/// A button on a flat bar of the given style, with or without its arrow; the address
/// check's forms use it. Its children take no pointer input, so a press always targets
/// the button itself.
class FlatButton : public AbstractButton {
    Q_OBJECT
public:
    FlatButton(const QString& label, const QString& type, double space = ButtonStyles::FLAT.space,
               bool hasArrow = true);
};
