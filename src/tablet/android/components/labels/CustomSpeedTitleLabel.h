#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The title of the custom speed popup.
class CustomSpeedTitleLabel : public StyledLabel {
public:
    explicit CustomSpeedTitleLabel(const QString& s = {}, double w = -1, double h = -1);
};
