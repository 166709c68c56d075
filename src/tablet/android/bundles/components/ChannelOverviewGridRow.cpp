#include "tablet/android/bundles/components/ChannelOverviewGridRow.h"

#include "tablet/android/bundles/components/ChannelOverviewGridCell.h"
#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ChannelOverviewGridRow::ChannelOverviewGridRow(const ChannelModel& channel)
    : Bitmap(channel.rowBitmap(), true)
{
}

QImage ChannelOverviewGridRow::draw(const ChannelModel& channel, const std::vector<double>& widths)
{
    using Grid = BundlesGridConfigModel;
    DisplayObject container;
    auto* nameCell = new ChannelOverviewGridCell(widths.at(0), channel.name, channel.channelInfo);
    // The name starts inside its cell, so the room it has is what is left of the cell after
    // that inset and the right margin: a shortened name never runs into the next column.
    if (AbstractTextField* label = nameCell->titleLabel())
        ChannelOverviewGridCell::shortenToWidth(label, widths.at(0) -
                                                           Grid::CHANNELS_OVERVIEW_CELL_PADDING_LEFT_END -
                                                           Grid::CHANNELS_OVERVIEW_NAME_MARGIN_RIGHT);
    container.addChild(nameCell);
    double x = widths.at(0);
    for (int i = 1; i < static_cast<int>(widths.size()); ++i) {
        const bool mark = std::ranges::find(channel.optionsAvailable, i) != channel.optionsAvailable.end();
        auto* cell = new ChannelOverviewGridCell(widths[i], {}, {}, mark);
        cell->setX(x);
        container.addChild(cell);
        x += widths[i];
    }
    auto* divider = new DisplayObject;
    divider->graphics().beginFill(Grid::DIVIDER_COLOR);
    divider->graphics().drawRect(
        0, Grid::CHANNELS_OVERVIEW_ROW_HEIGHT - 1,
        Grid::BUNDLES_VIEW_GRID_WIDTH - Grid::CHANNELS_OVERVIEW_CELL_PADDING_LEFT_END, 1);
    divider->graphics().endFill();
    divider->graphicsChanged();
    container.addChild(divider);

    const QRectF drawn = container.localBounds();
    QImage row(static_cast<int>(std::ceil(drawn.right())) + Grid::CHANNELS_OVERVIEW_ROW_EXTRA_WIDTH,
               static_cast<int>(std::ceil(drawn.bottom())), QImage::Format_RGB32);
    row.fill(QColor::fromRgb(Grid::CHANNELS_OVERVIEW_ROW_BACKGROUND));
    QPainter painter(&row);
    painter.setRenderHint(QPainter::Antialiasing);
    container.render(&painter);
    return row;
}
