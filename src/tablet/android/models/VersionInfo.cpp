/*
 * Overwrites five texts of the global settings, even with empty ones; VersionRecord reads three of
 * them from there.
 */
#include "tablet/android/models/VersionInfo.h"

#include "tablet/android/models/GlobalModel.h"

void VersionInfo::applyTo(GlobalModel& global) const
{
    global.lastUpdatedDate = lastUpdatedDate;
    global.updateDescription = updateDescription;
    global.apkVersion = apkVersion;
    global.latestApkVersion = latestApkVersion;
    global.environment = environment;
}
