#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// A title on the tablet of the faster-uploads demonstration.
class InternetSpeedMatchTabletTitleLabel : public StyledLabel {
public:
    explicit InternetSpeedMatchTabletTitleLabel(const QString& s = {}, double w = -1, double h = -1);
};
