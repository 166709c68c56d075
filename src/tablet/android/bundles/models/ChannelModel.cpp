#include "tablet/android/bundles/models/ChannelOverviewModel.h"

#include "tablet/android/bundles/components/ChannelOverviewGridRow.h"

#include <QRegularExpression>

std::vector<int> ChannelModel::parseOptions(const QString& text)
{
    // Each piece reads as its leading whole number after any spaces ("2", " 3", "4 pay"); a
    // piece without one ("", "x") reads as 0, the name column, which marks no package.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([+-]?\\d+)"));
    std::vector<int> options;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QRegularExpressionMatch match = leadingNumber.match(piece);
        bool ok = false;
        const int column = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
        options.push_back(ok ? column : 0);
    }
    return options;
}

const QImage& ChannelModel::rowBitmap() const
{
    if (_rowBitmap.isNull() && rowWidths)
        _rowBitmap = ChannelOverviewGridRow::draw(*this, *rowWidths);
    return _rowBitmap;
}

bool ChannelOverviewModel::drawRowsAhead(int count) const
{
    for (const ChannelModel& channel : vChannels) {
        if (channel.isRowDrawn())
            continue;
        if (count-- <= 0)
            return true;
        channel.rowBitmap();
    }
    return false;
}
