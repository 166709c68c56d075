#include "tablet/android/bundles/components/ChannelOverviewGridRow.h"

#include "tablet/android/bundles/models/ChannelOverviewModel.h"

ChannelOverviewGridRow::ChannelOverviewGridRow(const ChannelModel& channel) : Bitmap(channel.rowBitmap, true)
{
}
