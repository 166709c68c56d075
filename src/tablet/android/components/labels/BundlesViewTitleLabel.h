#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The title of a bundles sub-view.
class BundlesViewTitleLabel : public StyledLabel {
public:
    explicit BundlesViewTitleLabel(const QString& s = {},
                                   quint32 color = LabelStyles::BUNDLES_VIEW_TITLE.color,
                                   const QString& font = LabelStyles::BUNDLES_VIEW_TITLE.font, double w = -1,
                                   double h = -1);
};
