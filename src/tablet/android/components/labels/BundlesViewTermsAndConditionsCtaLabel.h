#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The underlined terms-and-conditions link.
class BundlesViewTermsAndConditionsCtaLabel : public StyledLabel {
public:
    explicit BundlesViewTermsAndConditionsCtaLabel(const QString& s = {}, double w = -1, double h = -1);
};
