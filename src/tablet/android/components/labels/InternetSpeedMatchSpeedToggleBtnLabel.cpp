#include "tablet/android/components/labels/InternetSpeedMatchSpeedToggleBtnLabel.h"

InternetSpeedMatchSpeedToggleBtnLabel::InternetSpeedMatchSpeedToggleBtnLabel(const QString& s, double w,
                                                                             double h)
    : StyledLabel(LabelStyles::INTERNET_SPEED_MATCH_SPEED_TOGGLE_BTN, s, w, h)
{
}
