#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The caption of a home menu button.
class HomePageMenuButtonLabel : public StyledLabel {
public:
    explicit HomePageMenuButtonLabel(const QString& s = {}, double w = -1, double h = -1);
};
