#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The number and the "-" and "+" of the device-count toggle. An empty face or a size of 0 or less leaves
/// that field unset.
class InternetDeviceNumToggleLabel : public StyledLabel {
public:
    explicit InternetDeviceNumToggleLabel(const QString& s = {}, const QString& font = {}, double size = -1,
                                          double w = -1, double h = -1);
};
