#include "tablet/android/components/labels/TvKeepSeriesSelectBarLabel.h"

TvKeepSeriesSelectBarLabel::TvKeepSeriesSelectBarLabel(const QString& s, const QString& font, double size,
                                                       quint32 color, double w, double h)
    : StyledLabel(LabelStyles::TV_KEEP_SERIES_SELECT_BAR, s, w, h,
                  TextFormat().withFont(font).withSize(size).withColor(color))
{
}
