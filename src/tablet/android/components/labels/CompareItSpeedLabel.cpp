#include "tablet/android/components/labels/CompareItSpeedLabel.h"

CompareItSpeedLabel::CompareItSpeedLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::COMPARE_IT_SPEED, s, w, h)
{
}
