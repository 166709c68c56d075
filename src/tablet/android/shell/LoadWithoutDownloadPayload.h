#pragma once

#include "tablet/android/shell/VersionInfo.h"

#include <QString>
#include <QStringList>

#include <optional>

/// The text of the bridge's LOAD_WITHOUT_DOWNLOAD status: 6 fields split at every comma,
/// or no text at all. Fields that the text lacks read as empty.
class LoadWithoutDownloadPayload {
public:
    QStringList fields;
    bool isApkNew = false;
    /// Fields 0, 1, 2, 3 and 5.
    VersionInfo versions;

    /// None for an empty text.
    static std::optional<LoadWithoutDownloadPayload> parse(const QString& text);
};
