#include "tablet/android/bundles/components/BundlesGridTopBar.h"

#include "tablet/android/kit/labels/Labels.h"

std::vector<double> BundlesGridTopBar::columnWidths(int count, double gridWidth, double firstColumnWidth,
                                                    double lastColumnWidth)
{
    if (count <= 0)
        return {};
    const bool hasFirst = firstColumnWidth >= 0;
    const bool hasLast = lastColumnWidth >= 0 && count > 1;
    const int middleCount = count - (hasFirst ? 1 : 0) - (hasLast ? 1 : 0);
    const double rest = gridWidth - (hasFirst ? firstColumnWidth : 0) - (hasLast ? lastColumnWidth : 0);
    const double even = middleCount > 0 ? rest / middleCount : 0;
    std::vector<double> widths(count, even);
    if (hasFirst)
        widths.front() = firstColumnWidth;
    if (hasLast)
        widths.back() = lastColumnWidth;
    return widths;
}

BundlesGridTopBar::BundlesGridTopBar(const std::vector<BundlesGridTopBarModel>& columns, double gridWidth,
                                     double firstColumnWidth, double lastColumnWidth)
{
    const std::vector<double> widths =
        columnWidths(static_cast<int>(columns.size()), gridWidth, firstColumnWidth, lastColumnWidth);
    double x = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        auto* cell = new DisplayObject;
        cell->graphics().beginFill(columns[i].bgColor);
        cell->graphics().drawRect(0, 0, widths[i], CELL_HEIGHT);
        cell->graphics().endFill();
        cell->graphicsChanged();
        cell->setX(x);
        auto* label = new BundlesOffersGridTopBarLabel;
        label->setText(columns[i].label);
        label->setPosition(LABEL_INSET, (CELL_HEIGHT - label->height()) / 2);
        cell->addChild(label);
        addChild(cell);
        x += widths[i];
    }
}
