#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The category filters of the channel overview.
class ChannelOverviewTogglesFiltersLabel : public StyledLabel {
public:
    explicit ChannelOverviewTogglesFiltersLabel(const QString& s = {}, double w = -1, double h = -1);
};
