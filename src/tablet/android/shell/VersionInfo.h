#pragma once

#include <QString>

class GlobalModel;

/// The version texts that both start-up payloads of the bridge carry.
class VersionInfo {
public:
    QString lastUpdatedDate;
    QString updateDescription;
    QString apkVersion;
    QString latestApkVersion;
    QString environment;

    void applyTo(GlobalModel& global) const;
};
