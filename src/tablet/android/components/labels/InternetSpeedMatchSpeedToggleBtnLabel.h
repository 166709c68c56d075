#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The caption of a speed toggle of the faster-uploads demonstration.
class InternetSpeedMatchSpeedToggleBtnLabel : public StyledLabel {
public:
    explicit InternetSpeedMatchSpeedToggleBtnLabel(const QString& s = {}, double w = -1, double h = -1);
};
