#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The header of a detail panel.
class DetailsContentHeaderLabel : public StyledLabel {
public:
    explicit DetailsContentHeaderLabel(const QString& s = {}, double w = -1, double h = -1);
};
