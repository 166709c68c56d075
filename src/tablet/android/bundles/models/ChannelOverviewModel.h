#pragma once

#include "tablet/android/config/ViewDetailsModel.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/// One column of the channel grid: its header title and header colour (0xRRGGBB).
class BundlesGridTopBarModel {
public:
    QString label;
    quint32 bgColor = 0;
};

/// One channel of the channel overview.
class ChannelModel {
public:
    /// The column numbers of "optionsAvailable" ("1,2,3"): each piece read as an integer,
    /// leading spaces allowed; a piece that is not a number reads as 0, the name column,
    /// which marks no package.
    static std::vector<int> parseOptions(const QString& text);

    QString name;
    QString channelInfo;
    std::vector<int> optionsAvailable;
    QString filterName;
    /// The column widths the row is drawn in (the grid's top bar, shared by every channel
    /// of the overview); set while the document is read.
    std::shared_ptr<const std::vector<double>> rowWidths;

    /// The channel's row (ChannelOverviewGridRow::draw), drawn the first time it is asked
    /// for and kept; null without widths.
    const QImage& rowBitmap() const;
    bool isRowDrawn() const { return !_rowBitmap.isNull(); }

private:
    mutable QImage _rowBitmap;
};

/// The channel overview sub-view ("channel_overview").
class ChannelOverviewModel : public ViewDetailsModel {
public:
    QString headingWhite;
    QString legalSrc;
    bool legalScrollable = false;
    /// Filter names left to right; the first shows every channel.
    QStringList vFilters;
    /// The grid's columns: the channel-name column, then the packages.
    std::vector<BundlesGridTopBarModel> vColumnTitles;
    std::vector<ChannelModel> vChannels;

    /// Draws up to `count` of the rows not drawn yet, in order, so that the grid finds them
    /// ready; false once every row is drawn.
    bool drawRowsAhead(int count) const;
};
