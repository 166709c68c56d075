#include "tablet/android/components/labels/InternetSpeedMatchTabletTitleLabel.h"

InternetSpeedMatchTabletTitleLabel::InternetSpeedMatchTabletTitleLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::INTERNET_SPEED_MATCH_TABLET_TITLE, s, w, h)
{
}
