#pragma once

#include "platform/media/Bitmap.h"

#include <QImage>

#include <vector>

class ChannelModel;

/// One row of the channel grid: the channel's ready-made row picture.
class ChannelOverviewGridRow : public Bitmap {
    Q_OBJECT
public:
    explicit ChannelOverviewGridRow(const ChannelModel& channel);

    /// The channel's row in columns of `widths` (the grid's, at least one): its name cell,
    /// one package cell per further column and the row's divider, on the grid's light
    /// grey, as an opaque picture. Drawn once per channel (ChannelModel::rowBitmap).
    static QImage draw(const ChannelModel& channel, const std::vector<double>& widths);
};
