#include "tablet/android/components/labels/InternetDeviceNumToggleLabel.h"

namespace {
TextFormat faceAndSize(const QString& font, double size)
{
    TextFormat f;
    if (!font.isEmpty())
        f.font = font;
    if (size > 0)
        f.size = size;
    return f;
}
} // namespace

InternetDeviceNumToggleLabel::InternetDeviceNumToggleLabel(const QString& s, const QString& font, double size,
                                                           double w, double h)
    : StyledLabel(LabelStyles::INTERNET_DEVICE_NUM_TOGGLE, s, w, h, faceAndSize(font, size))
{
}
