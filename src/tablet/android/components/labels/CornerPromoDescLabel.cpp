#include "tablet/android/components/labels/CornerPromoDescLabel.h"

CornerPromoDescLabel::CornerPromoDescLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::CORNER_PROMO_DESC, s, w, h)
{
}
