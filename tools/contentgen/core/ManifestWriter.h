#pragma once

#include <QJsonObject>
#include <QString>

/// Writes the content server's manifest from the versions file (content/src/versions.json)
/// and the archives built for it: for each version its archive name relative to the
/// manifest, byte size, SHA-256, date and description. Dates and descriptions travel on to
/// the device in a comma-separated message, so a comma in either is refused.
class ManifestWriter {
public:
    static QString archiveName(int version);
    static QJsonObject make(const QJsonObject& versions, const QString& archiveDir);
};
