#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The red title of a detail panel.
class DetailsContentTitleLabel : public StyledLabel {
public:
    explicit DetailsContentTitleLabel(const QString& s = {}, double w = -1, double h = -1);
};
