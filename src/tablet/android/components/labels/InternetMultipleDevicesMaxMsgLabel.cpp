#include "tablet/android/components/labels/InternetMultipleDevicesMaxMsgLabel.h"

InternetMultipleDevicesMaxMsgLabel::InternetMultipleDevicesMaxMsgLabel(double size, const QString& s,
                                                                       double w, double h)
    : StyledLabel(LabelStyles::INTERNET_MULTIPLE_DEVICES_MAX_MSG, s, w, h, TextFormat().withSize(size))
{
}
