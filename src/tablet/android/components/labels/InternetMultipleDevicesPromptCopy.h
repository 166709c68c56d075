#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The prompt of the many-devices demonstration.
class InternetMultipleDevicesPromptCopy : public StyledLabel {
public:
    explicit InternetMultipleDevicesPromptCopy(
        const QString& s = {}, double size = LabelStyles::INTERNET_MULTIPLE_DEVICES_PROMPT_COPY.size,
        double w = -1, double h = -1);
};
