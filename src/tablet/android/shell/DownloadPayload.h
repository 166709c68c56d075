#pragma once

#include "tablet/android/shell/VersionInfo.h"

#include <QString>

/// The text of the bridge's DOWNLOAD status: 11 fields split at every comma. Fields that
/// the text lacks read as empty.
class DownloadPayload {
public:
    int newVersion = 0;
    QString assetsLocation;
    bool isNewInstall = false;
    int latestVersion = 0;
    int currentVersion = 0;
    bool isApkNew = false;
    /// Fields 3, 4, 7, 8 and 10.
    VersionInfo versions;

    static DownloadPayload parse(const QString& text);

    /// The integer of the leading decimal digits ("12a" gives 12, "a12" gives 0).
    static int leadingInteger(const QString& field);
    /// The integer of a field that is wholly a number, fraction dropped; otherwise 0.
    static int wholeInteger(const QString& field);
    /// True only for the exact text "true".
    static bool flag(const QString& field) { return field == QLatin1String("true"); }
};
