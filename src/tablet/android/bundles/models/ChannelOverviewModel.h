#pragma once

#include "tablet/android/config/ViewDetailsModel.h"

#include <QImage>
#include <QString>
#include <QStringList>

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
    /// The channel's row, drawn once while the document is read.
    QImage rowBitmap;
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
};
