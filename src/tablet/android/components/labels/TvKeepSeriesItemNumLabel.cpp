#include "tablet/android/components/labels/TvKeepSeriesItemNumLabel.h"

TvKeepSeriesItemNumLabel::TvKeepSeriesItemNumLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::TV_KEEP_SERIES_ITEM_NUM, s, w, h)
{
}
