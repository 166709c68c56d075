#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"

#include <vector>

/// The channel grid's header bar: one 47-px cell per column in the column's colour with its
/// title, laid out once when made. The name column and the last column take the given
/// widths (-1: not given); the columns between share the rest equally (columnWidths(), which
/// the channel rows' pictures follow too).
class BundlesGridTopBar : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double CELL_HEIGHT = 47;
    static constexpr double LABEL_INSET = 10;

    BundlesGridTopBar(const std::vector<BundlesGridTopBarModel>& columns, double gridWidth,
                      double firstColumnWidth = -1, double lastColumnWidth = -1);

    /// The widths of `count` columns, left to right. With two given end widths and two
    /// columns there is no middle column to share anything.
    static std::vector<double> columnWidths(int count, double gridWidth, double firstColumnWidth = -1,
                                            double lastColumnWidth = -1);
};
