#pragma once

#include <QString>

/// The major and minor numbers of the OS version text the bridge reports ("4.4.2" gives
/// 4 and 4): the major is the part before the first ".", the minor the part after it up
/// to the next "."; a part that is missing or not a number counts as 0.
struct DeviceOSVersion {
    int major = 0;
    int minor = 0;

    static DeviceOSVersion parse(const QString& text);
    /// Whether the system can take the new application: from 4.2 on.
    bool isCapable() const;
};
