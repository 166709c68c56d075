#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The many-devices message; the size comes first and is required.
class InternetMultipleDevicesMaxMsgLabel : public StyledLabel {
public:
    explicit InternetMultipleDevicesMaxMsgLabel(double size, const QString& s = {}, double w = -1,
                                                double h = -1);
};
