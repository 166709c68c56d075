#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The caption of the bundles and similar buttons.
class BundlesBtnLabel : public StyledLabel {
public:
    explicit BundlesBtnLabel(const QString& s = {}, double w = -1, double h = -1,
                             quint32 color = LabelStyles::BUNDLES_BTN.color);
};
