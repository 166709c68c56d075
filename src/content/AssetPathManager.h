#pragma once

#include <QString>

/// Where the content package lives.
class AssetPathManager {
public:
    static inline const QString ASSETS_FOLDER = QStringLiteral("cirra_assets");

    /// The content folder as a file URL: the shared storage root followed by
    /// "/cirra_assets/". It always ends in "/"; document paths are appended to it as they stand.
    static QString getAssetsPath();
    /// The local file that a file URL of the content folder names.
    static QString toLocalFile(const QString& url);
};
