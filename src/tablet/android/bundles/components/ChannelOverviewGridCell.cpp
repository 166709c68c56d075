#include "tablet/android/bundles/components/ChannelOverviewGridCell.h"

#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/kit/labels/Labels.h"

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
    if (label->width() <= limit)
        return;
    // The longest start of the name that fits with the dots, found by halving: a name of
    // any length takes a few layouts, not one per character. A cut never splits a pair of
    // surrogates.
    const auto cutAt = [&name](qsizetype n) {
        return n > 0 && n < name.size() && name.at(n).isLowSurrogate() && name.at(n - 1).isHighSurrogate()
                   ? n - 1
                   : n;
    };
    const auto fits = [&](qsizetype n) {
        label->setText(name.left(cutAt(n)) + ellipsis);
        return label->width() <= limit;
    };
    qsizetype low = 0, high = name.size() - 1; // the answer lies in [low, high]
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    label->setText(name.left(cutAt(low)) + ellipsis);
}
