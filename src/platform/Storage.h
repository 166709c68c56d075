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
    /// Takes group and other permissions off the private folder and everything in it (links
    /// are not followed), so that only its owner reads it: the client token lies there.
    /// Returns how many entries were open to others; `error` names the first that could not
    /// be changed.
    static int makePrivate(const QString& folder, QString* error = nullptr);

    /// Writes the whole file through a temporary file and a rename, so a crash or power
    /// cut leaves either the old file or the new one, never a half-written one. Creates
    /// missing folders. Returns false and fills `error` on failure.
    static bool writeFile(const QString& path, const QByteArray& data, QString* error = nullptr);
    /// Size limits of the files the app reads, by kind.
    static constexpr qint64 KIB = 1024;
    static constexpr qint64 MIB = 1024 * KIB;
    /// Small records: the version record and its stamp, system files.
    static constexpr qint64 RECORD_LIMIT = 64 * KIB;
    /// The content server's manifest.
    static constexpr qint64 MANIFEST_LIMIT = 1 * MIB;
    /// The content's documents (configuration, tracking configuration).
    static constexpr qint64 DOCUMENT_LIMIT = 16 * MIB;
    /// The tracking queue as read from disk (its own size limit is lower; see TrackModel).
    static constexpr qint64 QUEUE_LIMIT = 64 * MIB;
    /// Pictures of the content.
    static constexpr qint64 PICTURE_LIMIT = 64 * MIB;
    /// Any other file read whole (tools and tests); the app names a kind for each read.
    static constexpr qint64 FILE_LIMIT = 512 * MIB;

    /// Reads the whole file; returns a null array when it cannot be read. Only a regular
    /// file of at most `limit` bytes is read: a FIFO, a device (a link to /dev/zero), a
    /// folder or a larger file is refused with `error` saying so, without blocking.
    static QByteArray readFile(const QString& path, QString* error = nullptr, qint64 limit = FILE_LIMIT);
    static qint64 size(const QString& path);
    static bool exists(const QString& path);
};
