#include "tablet/android/components/ChannelOverviewGridRow.h"

#include "tablet/android/models/ChannelOverviewModel.h"

ChannelOverviewGridRow::ChannelOverviewGridRow(const ChannelModel& channel) : Bitmap(channel.rowBitmap, true)
{
}
