#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The title of an episode in the keep-series demonstration.
class TvKeepSeriesItemTitleLabel : public StyledLabel {
public:
    explicit TvKeepSeriesItemTitleLabel(const QString& s = {}, double w = -1, double h = -1);
};
