#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The top bar of the offers grid.
class BundlesOffersGridTopBarLabel : public StyledLabel {
public:
    explicit BundlesOffersGridTopBarLabel(const QString& s = {}, double w = -1, double h = -1);
};
