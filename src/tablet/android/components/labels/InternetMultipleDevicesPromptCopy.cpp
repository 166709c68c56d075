#include "tablet/android/components/labels/InternetMultipleDevicesPromptCopy.h"

InternetMultipleDevicesPromptCopy::InternetMultipleDevicesPromptCopy(const QString& s, double size, double w,
                                                                     double h)
    : StyledLabel(LabelStyles::INTERNET_MULTIPLE_DEVICES_PROMPT_COPY, s, w, h, TextFormat().withSize(size))
{
}
