#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The caption of a show-grid button. A `bgColor` above -1 makes it a badge: white background, 12 px, 3 px
/// margins.
class TvViewShowGridButtonLabel : public StyledLabel {
public:
    explicit TvViewShowGridButtonLabel(const QString& s = {},
                                       quint32 color = LabelStyles::TV_VIEW_SHOW_GRID_BUTTON.color,
                                       int bgColor = -1, double w = -1, double h = -1);
};
