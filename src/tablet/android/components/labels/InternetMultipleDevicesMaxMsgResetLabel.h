#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The reset link of the many-devices message.
class InternetMultipleDevicesMaxMsgResetLabel : public StyledLabel {
public:
    explicit InternetMultipleDevicesMaxMsgResetLabel(const QString& s = {}, double w = -1, double h = -1);
};
