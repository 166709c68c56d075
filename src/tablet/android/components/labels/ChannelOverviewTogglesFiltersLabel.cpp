#include "tablet/android/components/labels/ChannelOverviewTogglesFiltersLabel.h"

ChannelOverviewTogglesFiltersLabel::ChannelOverviewTogglesFiltersLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::CHANNEL_OVERVIEW_TOGGLES_FILTERS, s, w, h)
{
}
