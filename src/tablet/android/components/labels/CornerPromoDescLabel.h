#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The description on the promotion button.
class CornerPromoDescLabel : public StyledLabel {
public:
    explicit CornerPromoDescLabel(const QString& s = {}, double w = -1, double h = -1);
};
