#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// A button of a feature page's bottom navigation.
class BottomNavBtnLabel : public StyledLabel {
public:
    explicit BottomNavBtnLabel(const QString& s = {}, double w = -1, double h = -1);
};
