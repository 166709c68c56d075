#include "tablet/android/components/labels/CustomSpeedSelectedSpeedLabel.h"

CustomSpeedSelectedSpeedLabel::CustomSpeedSelectedSpeedLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::CUSTOM_SPEED_SELECTED_SPEED, s, w, h)
{
}
