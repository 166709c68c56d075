#include "tablet/android/components/labels/ChannelOverviewAlphabetLabel.h"

ChannelOverviewAlphabetLabel::ChannelOverviewAlphabetLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::CHANNEL_OVERVIEW_ALPHABET, s, w, h)
{
}
