#include "tablet/android/components/ChannelOverviewGridCell.h"

#include "tablet/android/components/labels/ChannelOverviewCellTitleLabel.h"
#include "tablet/android/models/BundlesGridConfigModel.h"

ChannelOverviewGridCell::ChannelOverviewGridCell(double width, const QString& title,
                                                 const QString& channelInfo, bool mark)
    : _width(width)
{
    constexpr double rowHeight = BundlesGridConfigModel::CHANNELS_OVERVIEW_ROW_HEIGHT;
    if (title.isEmpty() && channelInfo.isEmpty()) {
        Graphics& g = graphics();
        g.beginFill(BundlesGridConfigModel::DIVIDER_COLOR);
        g.drawRect(0, 0, 1, rowHeight);
        g.endFill();
        if (mark) {
            g.beginFill(MARK_COLOR);
            g.drawCircle(width / 2 - MARK_LEFT_OF_MIDDLE, MARK_Y, MARK_RADIUS);
            g.endFill();
        }
        graphicsChanged();
        return;
    }
    _title = new ChannelOverviewCellTitleLabel;
    _title->setText(title);
    _title->setPosition(BundlesGridConfigModel::CHANNELS_OVERVIEW_CELL_PADDING_LEFT_END,
                        (rowHeight - _title->height()) / 2);
    addChild(_title);
}

void ChannelOverviewGridCell::shortenToWidth(AbstractTextField* label, double limit)
{
    static const QString ellipsis = QStringLiteral("...");
    const QString name = label->text();
    qsizetype kept = name.size();
    while (label->width() > limit && kept > 0) {
        --kept;
        if (kept > 0 && name.at(kept).isLowSurrogate() && name.at(kept - 1).isHighSurrogate())
            --kept;
        label->setText(name.left(kept) + ellipsis);
    }
}
