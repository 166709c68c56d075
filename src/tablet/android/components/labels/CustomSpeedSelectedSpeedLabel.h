#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The chosen speed in the custom speed popup.
class CustomSpeedSelectedSpeedLabel : public StyledLabel {
public:
    explicit CustomSpeedSelectedSpeedLabel(const QString& s = {}, double w = -1, double h = -1);
};
