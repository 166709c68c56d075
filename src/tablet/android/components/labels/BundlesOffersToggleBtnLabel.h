#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The caption of an offers-grid toggle.
class BundlesOffersToggleBtnLabel : public StyledLabel {
public:
    explicit BundlesOffersToggleBtnLabel(const QString& s = {}, double w = -1, double h = -1);
};
