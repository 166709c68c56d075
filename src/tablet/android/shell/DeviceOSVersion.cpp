#include "tablet/android/shell/DeviceOSVersion.h"

#include <QStringList>

DeviceOSVersion DeviceOSVersion::parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // toInt() reads a part that is not wholly a number as 0.
    return {parts.value(0).toInt(), parts.value(1).toInt()};
}

bool DeviceOSVersion::isCapable() const
{
    return major > 4 || (major == 4 && minor >= 2);
}
