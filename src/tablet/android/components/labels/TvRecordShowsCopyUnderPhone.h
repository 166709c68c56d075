#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The copy under the phone of the record-shows grid; centred paragraphs, left-anchored size.
class TvRecordShowsCopyUnderPhone : public StyledLabel {
public:
    explicit TvRecordShowsCopyUnderPhone(const QString& s = {}, double w = -1, double h = -1);
};
