#pragma once

#include "tablet/android/kit/AbstractButton.h"

/// The upgrade prompt's call to action: a text button whose group starts at its left edge.
class UpgradeAppViewBtn : public AbstractButton {
    Q_OBJECT
public:
    explicit UpgradeAppViewBtn(const QString& label);

protected:
    void layoutForward() override;
};
