#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The caption of a detail panel's toggle.
class DetailsToggleBtnLabel : public StyledLabel {
public:
    explicit DetailsToggleBtnLabel(const QString& s = {});
};
