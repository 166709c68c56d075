#include "tablet/android/components/labels/BundlesViewTitleLabel.h"

BundlesViewTitleLabel::BundlesViewTitleLabel(const QString& s, quint32 color, const QString& font, double w,
                                             double h)
    : StyledLabel(LabelStyles::BUNDLES_VIEW_TITLE, s, w, h, TextFormat().withColor(color).withFont(font))
{
}
