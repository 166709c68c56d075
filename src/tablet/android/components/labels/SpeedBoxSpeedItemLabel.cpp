#include "tablet/android/components/labels/SpeedBoxSpeedItemLabel.h"

SpeedBoxSpeedItemLabel::SpeedBoxSpeedItemLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::SPEED_BOX_SPEED_ITEM, s, w, h)
{
}
