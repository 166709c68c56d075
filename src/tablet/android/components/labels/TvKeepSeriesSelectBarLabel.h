#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The select bar of the keep-series demonstration; face, size and colour are required.
class TvKeepSeriesSelectBarLabel : public StyledLabel {
public:
    TvKeepSeriesSelectBarLabel(const QString& s, const QString& font, double size, quint32 color,
                               double w = -1, double h = -1);
};
