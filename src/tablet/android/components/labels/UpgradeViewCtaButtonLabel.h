#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The call to action of the upgrade prompt, in the device's bold sans.
class UpgradeViewCtaButtonLabel : public StyledLabel {
public:
    explicit UpgradeViewCtaButtonLabel(const QString& s = {}, double w = -1, double h = -1);
};
