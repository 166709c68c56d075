#pragma once

#include <QString>

class GlobalModel;

/// The version record "version.json" that the bridge keeps: the installed content
/// version with the date, description and application version of the global settings.
class VersionRecord {
public:
    static inline const QString FILE_NAME = QStringLiteral("version.json");

    static QString toJson(int version, const GlobalModel& global);
};
