#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

/// The content server's manifest: a JSON object naming the content versions that exist.
///
///     {"environment": "production", "latestAppVersion": "1.2.0",
///      "versions": [{"version": 1, "archive": "cirra_assets_v1.zip", "size": 123456,
///                    "sha256": "<64 hex digits>", "date": "2026-12-01",
///                    "description": "First release"}, ...]}
///
/// "version" (a whole number from 1, each once) and "archive" (a location relative to
/// the manifest, http, https or file) are required; "size", "sha256", "date" and
/// "description" of a version, and "environment" and "latestAppVersion", are optional.
class ContentManifest {
public:
    struct Version {
        int version = 0;
        /// The archive's location, resolved against the manifest's.
        QUrl archive;
        std::optional<qint64> size;
        /// Lower-case hex; empty when not given.
        QByteArray sha256;
        QString date = QStringLiteral("-");
        QString description = QStringLiteral("-");
    };

    /// Empty when the manifest does not say.
    QString environment;
    QString latestAppVersion;
    /// In rising order of version.
    std::vector<Version> versions;

    /// Reads a manifest fetched from `location`. Returns nothing and fills `error` (a short
    /// reason for the log and the error screen) when it is not a usable manifest.
    static std::optional<ContentManifest> parse(const QByteArray& json, const QUrl& location, QString* error);

    int latestVersion() const { return versions.back().version; }
    /// The lowest version above `installed`, or none.
    const Version* nextAbove(int installed) const;
};
