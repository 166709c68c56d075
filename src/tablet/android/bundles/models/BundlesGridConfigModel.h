#pragma once

#include <QString>

/// Grid measures shared by the bundles screens.
class BundlesGridConfigModel {
public:
    /// Height of the bottom band that holds the bottom navigation.
    static constexpr int BOTTOM_SPACE = 115;
    static constexpr int BUNDLES_VIEW_GRID_WIDTH = 1280;
    static constexpr int CHANNELS_OVERVIEW_FIRST_COLUMN_WIDTH = 348;
    static constexpr int CHANNELS_OVERVIEW_LAST_COLUMN_WIDTH = 320;
    static constexpr int CHANNELS_OVERVIEW_ROW_HEIGHT = 52;
    /// Left inset of a channel name; also what a row's divider leaves out of the row width.
    static constexpr int CHANNELS_OVERVIEW_CELL_PADDING_LEFT_END = 75;
    /// A channel name is shortened when its label is wider than the name column less this.
    static constexpr int CHANNELS_OVERVIEW_NAME_MARGIN_RIGHT = 30;
    /// A row picture is this much wider than what the row draws.
    static constexpr int CHANNELS_OVERVIEW_ROW_EXTRA_WIDTH = 76;
    static constexpr quint32 CHANNELS_OVERVIEW_ROW_BACKGROUND = 0xF6F6F6;
    static constexpr int CUSTOM_TV_CONTENT_WIDTH = 980;
    static constexpr quint32 DIVIDER_COLOR = 0xE9E9E9;
    static inline const QString ALL_CHANNELS_FILTER = QStringLiteral("all channels");
};
