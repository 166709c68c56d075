#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// A speed on the tablet of the faster-uploads demonstration.
class InternetSpeedMatchTabletSpeedLabel : public StyledLabel {
public:
    explicit InternetSpeedMatchTabletSpeedLabel(const QString& s = {}, double w = -1, double h = -1);
};
