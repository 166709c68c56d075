#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class GrowingFile;

/// Reads a ZIP archive front to back from its local entries while it is still arriving
/// (see GrowingFile): each entry's header, then its bytes, decompressed and checked by the
/// length and checksum its header declares. The archive's directory, at its end, is not
/// read here: the walk ends where it begins.
///
/// An entry whose length follows its bytes (a data descriptor) is followed by the length its
/// header gives all the same when the header gives one (archive writers that can seek back
/// fill it in); that word is only advisory, and a reader must not take a mismatch for damage.
/// The walk ends, early, where it cannot go on by the local headers alone: such an entry
/// with no length in its header, a name of an unknown encoding, a damaged header, or an
/// archive that ends before its directory. What the walk leaves is for a reader of the
/// whole archive.
class ArchiveStream {
public:
    struct Entry {
        QString name;
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        qint64 compressedSize = 0;
        qint64 size = 0;
        /// Where its bytes begin in the archive.
        qint64 dataAt = 0;
        /// The header's length and checksum are only advisory (a data descriptor follows).
        bool advisory = false;
        bool zip64 = false;
        /// Whether unpack() can read it: stored or deflated, not encrypted.
        bool isReadable() const;
    };

    /// The most bytes one read takes, and so about what a stream holds.
    static constexpr qint64 CHUNK_SIZE = 128 * 1024;

    explicit ArchiveStream(GrowingFile& file);

    /// Reads the next entry's header and moves past its bytes; false where the walk ends.
    bool next(Entry* entry);

    /// Takes the decompressed bytes of an entry in order; false stops the entry.
    using Write = std::function<bool(const char* data, qint64 size)>;
    /// Decompresses a readable entry that next() gave, as its bytes arrive, into `write`;
    /// false with `why` when it is damaged (other than its header declares), the archive
    /// ends inside it, or `write` refused (`why` is then left empty).
    bool unpack(const Entry& entry, const Write& write, QString* why);

private:
    /// [at, at + size) of the archive, size at most CHUNK_SIZE, read with at least `ahead`
    /// bytes when it must be read; null when the archive ends before.
    const char* bytes(qint64 at, qint64 size, qint64 ahead);
    bool readHeader(Entry* entry);
    bool copy(const Entry& entry, const Write& write, QString* why);
    bool inflate(const Entry& entry, const Write& write, QString* why);

    /// Moves past the data descriptor of the entry before, when it has one.
    bool skipDescriptor();

    GrowingFile& _file;
    qint64 _at = 0;
    /// The entry before is followed by a data descriptor (of Zip64 sizes).
    bool _descriptorAfter = false;
    bool _zip64Descriptor = false;
    QByteArray _window;
    qint64 _windowAt = 0;
    qint64 _windowLength = 0;
    QByteArray _output;
};
