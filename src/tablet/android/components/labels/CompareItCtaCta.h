#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The blue "compare it" call to action.
class CompareItCtaCta : public StyledLabel {
public:
    explicit CompareItCtaCta(const QString& s = {}, double w = -1, double h = -1);
};
