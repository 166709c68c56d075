#pragma once

#include <QByteArray>
#include <QString>

/// File storage: the shared storage root (the content folder "cirra_assets" lies directly
/// under it) and the application-private folder, both settings with defaults under the
/// user's standard data location.
class Storage {
public:
    static QString storageRoot();
    static QString privateDir();
    /// A path inside the private folder.
    static QString privatePath(const QString& fileName);

    /// Writes the whole file through a temporary file and a rename, so a crash or power
    /// cut leaves either the old file or the new one, never a half-written one. Creates
    /// missing folders. Returns false and fills `error` on failure.
    static bool writeFile(const QString& path, const QByteArray& data, QString* error = nullptr);
    /// Reads the whole file; returns a null array when it cannot be read.
    static QByteArray readFile(const QString& path, QString* error = nullptr);
    static qint64 size(const QString& path);
    static bool exists(const QString& path);
};
