#pragma once

#include "content/GrowingFile.h"
#include "content/HashUtil.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

class QFile;

/// A content archive on its way in: written as it arrives to a file without a name under
/// the storage root, so it never sits in memory and nothing of it is left after a kill,
/// with its length and SHA-256 counted on the way. Move-only; the file goes when it closes.
class ArchiveFile {
public:
    /// A new, empty one in `folder` (never through a link); a closed one, with `error`
    /// filled in, when it cannot be made.
    static ArchiveFile create(const QString& folder, QString* error);

    ArchiveFile() = default;
    ArchiveFile(ArchiveFile&& other) noexcept;
    ArchiveFile& operator=(ArchiveFile&& other) noexcept;
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;
    ~ArchiveFile();

    bool isOpen() const { return _fd >= 0; }
    /// Appends `part`; false, with `error` saying why (a full disk), when it cannot.
    bool append(QByteArrayView part, QString* error);
    /// Bytes appended so far.
    qint64 size() const { return _size; }
    /// Lower-case hex of the bytes appended so far.
    QByteArray sha256Hex() const { return _hash.hex(); }
    /// Hands the file to `file`, to be read from its start; this one is closed then.
    bool openForReading(QFile& file);
    /// The file as it grows, for readers on other threads while it is written (made on the
    /// first call); it ends when this one is closed or finishWriting() is called.
    std::shared_ptr<GrowingFile> growing();
    /// No more bytes will be appended.
    void finishWriting();

private:
    void close();

    int _fd = -1;
    qint64 _size = 0;
    HashUtil::Sha256 _hash;
    std::shared_ptr<GrowingFile> _growing;
};
