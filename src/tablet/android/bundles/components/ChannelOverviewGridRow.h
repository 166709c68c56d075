#pragma once

#include "platform/media/Bitmap.h"

class ChannelModel;

/// One row of the channel grid: the channel's ready-made row picture.
class ChannelOverviewGridRow : public Bitmap {
    Q_OBJECT
public:
    explicit ChannelOverviewGridRow(const ChannelModel& channel);
};
