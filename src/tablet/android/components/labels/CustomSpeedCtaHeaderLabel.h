#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The call-to-action header of the custom speed popup.
class CustomSpeedCtaHeaderLabel : public StyledLabel {
public:
    explicit CustomSpeedCtaHeaderLabel(const QString& s = {}, double w = -1, double h = -1);
};
