#include "tablet/android/components/labels/TvKeepSeriesItemTitleLabel.h"

TvKeepSeriesItemTitleLabel::TvKeepSeriesItemTitleLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::TV_KEEP_SERIES_ITEM_TITLE, s, w, h)
{
}
