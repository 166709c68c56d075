#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// A channel's name in the channel overview.
class ChannelOverviewCellTitleLabel : public StyledLabel {
public:
    explicit ChannelOverviewCellTitleLabel(const QString& s = {}, double w = -1, double h = -1);
};
