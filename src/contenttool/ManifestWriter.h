#pragma once

#include <QString>

/// Adds a content version to a content server's manifest (see ContentManifest), the file
/// the app's version check reads: creates it when missing, replaces the entry of a version
/// listed already and keeps the others, in rising order. The result must pass the app's
/// own manifest reader before it replaces the old file, in one rename.
class ManifestWriter {
public:
    struct Version {
        int version = 0;
        /// The archive's file, beside the manifest.
        QString archiveFile;
        QString date;
        QString description;
    };
    /// Written when given; otherwise the manifest's own, or for a new one "production"
    /// and this program's version.
    struct Fields {
        QString environment;
        QString latestAppVersion;
    };

    /// False, with `error` set, when the manifest cannot be read, written or would not be
    /// read by the app.
    static bool add(const QString& manifestFile, const Version& version, const Fields& fields,
                    QString* error);
};
