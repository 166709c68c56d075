#include "tablet/android/shell/VersionInfo.h"

#include "tablet/android/config/GlobalModel.h"

void VersionInfo::applyTo(GlobalModel& global) const
{
    global.lastUpdatedDate = lastUpdatedDate;
    global.updateDescription = updateDescription;
    global.apkVersion = apkVersion;
    global.latestApkVersion = latestApkVersion;
    global.environment = environment;
}
