#include "tablet/android/components/labels/InternetSpeedMatchTabletSpeedLabel.h"

InternetSpeedMatchTabletSpeedLabel::InternetSpeedMatchTabletSpeedLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::INTERNET_SPEED_MATCH_TABLET_SPEED, s, w, h)
{
}
