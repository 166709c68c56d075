#include "tablet/android/components/labels/CustomSpeedCtaHeaderLabel.h"

CustomSpeedCtaHeaderLabel::CustomSpeedCtaHeaderLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::CUSTOM_SPEED_CTA_HEADER, s, w, h)
{
}
