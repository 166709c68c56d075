#include "tablet/android/components/labels/InternetMultipleDevicesMaxMsgResetLabel.h"

InternetMultipleDevicesMaxMsgResetLabel::InternetMultipleDevicesMaxMsgResetLabel(const QString& s, double w,
                                                                                 double h)
    : StyledLabel(LabelStyles::INTERNET_MULTIPLE_DEVICES_MAX_MSG_RESET, s, w, h)
{
}
