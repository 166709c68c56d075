#include "tablet/android/components/labels/ChannelOverviewCellTitleLabel.h"

ChannelOverviewCellTitleLabel::ChannelOverviewCellTitleLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::CHANNEL_OVERVIEW_CELL_TITLE, s, w, h)
{
}
