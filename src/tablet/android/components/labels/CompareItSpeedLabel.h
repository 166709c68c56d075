#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// A speed of the speed comparison.
class CompareItSpeedLabel : public StyledLabel {
public:
    explicit CompareItSpeedLabel(const QString& s = {}, double w = -1, double h = -1);
};
