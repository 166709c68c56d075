#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The number of an episode in the keep-series demonstration.
class TvKeepSeriesItemNumLabel : public StyledLabel {
public:
    explicit TvKeepSeriesItemNumLabel(const QString& s = {}, double w = -1, double h = -1);
};
