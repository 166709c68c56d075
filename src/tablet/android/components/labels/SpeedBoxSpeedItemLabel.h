#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// A speed in a speed box of the custom speed popup.
class SpeedBoxSpeedItemLabel : public StyledLabel {
public:
    explicit SpeedBoxSpeedItemLabel(const QString& s = {}, double w = -1, double h = -1);
};
