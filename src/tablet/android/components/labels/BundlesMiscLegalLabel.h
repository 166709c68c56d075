/*
 * Declares a label whose size and colour default to its style's own.
 */
#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// Small print of the bundles overlay.
class BundlesMiscLegalLabel : public StyledLabel {
public:
    // Size and colour come before the width, so a caller giving a width must pass both.
    explicit BundlesMiscLegalLabel(const QString& s = {}, double size = LabelStyles::BUNDLES_MISC_LEGAL.size,
                                   quint32 color = LabelStyles::BUNDLES_MISC_LEGAL.color, double w = -1,
                                   double h = -1);
};
