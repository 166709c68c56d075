#include "tablet/android/components/labels/CustomSpeedTitleLabel.h"

CustomSpeedTitleLabel::CustomSpeedTitleLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::CUSTOM_SPEED_TITLE, s, w, h)
{
}
