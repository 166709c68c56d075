#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The caption of a feature page's back button.
class BackBtnLabel : public StyledLabel {
public:
    explicit BackBtnLabel(const QString& s = {}, double w = -1, double h = -1);
};
