#include "content/ArchiveStream.h"

#include "content/GrowingFile.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

namespace {
constexpr quint32 LOCAL_HEADER = 0x04034b50;
constexpr quint32 DESCRIPTOR = 0x08074b50;
constexpr qint64 LOCAL_HEADER_SIZE = 30;
constexpr quint16 FLAG_ENCRYPTED = 0x0001;
constexpr quint16 FLAG_DATA_DESCRIPTOR = 0x0008;
constexpr quint16 FLAG_UTF8 = 0x0800;
constexpr quint16 METHOD_STORED = 0;
constexpr quint16 METHOD_DEFLATED = 8;
constexpr quint16 ZIP64_EXTRA = 0x0001;
constexpr quint32 ZIP64_SIZE = 0xffffffff;
/// Read ahead with a header: the next headers of small entries come in the same read.
constexpr qint64 HEADER_AHEAD = 16 * 1024;

quint16 le16(const char* p)
{
    return quint16(quint8(p[0]) | quint8(p[1]) << 8);
}

quint32 le32(const char* p)
{
    return quint32(le16(p)) | quint32(le16(p + 2)) << 16;
}

quint64 le64(const char* p)
{
    return quint64(le32(p)) | quint64(le32(p + 4)) << 32;
}

/// The name as the archive's directory reader decodes it, or a null string when only a
/// text codec could (the walk then leaves the rest to that reader).
QString nameOf(const char* bytes, qsizetype size, quint16 flags)
{
    const QByteArrayView raw(bytes, size);
    if (flags & FLAG_UTF8)
        return QString::fromUtf8(raw);
    if (std::any_of(raw.begin(), raw.end(), [](char c) { return quint8(c) >= 0x80; }))
        return {};
    return QString::fromLatin1(raw);
}

/// Fills in the 64-bit sizes a Zip64 extra field gives where the header has no room.
bool readZip64(const char* extra, qint64 length, quint32 size, quint32 compressed, qint64* outSize,
               qint64* outCompressed)
{
    for (qint64 at = 0; at + 4 <= length;) {
        const quint16 id = le16(extra + at);
        const qint64 fieldSize = le16(extra + at + 2);
        const char* field = extra + at + 4;
        at += 4 + fieldSize;
        if (at > length)
            return false;
        if (id != ZIP64_EXTRA)
            continue;
        qint64 used = 0;
        for (auto [declared, out] : {std::pair{size, outSize}, std::pair{compressed, outCompressed}}) {
            if (declared != ZIP64_SIZE)
                continue;
            if (used + 8 > fieldSize)
                return false;
            *out = qint64(le64(field + used));
            used += 8;
        }
        return *outSize >= 0 && *outCompressed >= 0;
    }
    return size != ZIP64_SIZE && compressed != ZIP64_SIZE;
}
} // namespace

bool ArchiveStream::Entry::isReadable() const
{
    return !(flags & FLAG_ENCRYPTED) && (method == METHOD_STORED || method == METHOD_DEFLATED);
}

ArchiveStream::ArchiveStream(GrowingFile& file) : _file(file) {}

const char* ArchiveStream::bytes(qint64 at, qint64 size, qint64 ahead)
{
    if (at >= _windowAt && at + size <= _windowAt + _windowLength)
        return _window.constData() + (at - _windowAt);
    if (_window.isEmpty())
        _window = QByteArray(qsizetype(CHUNK_SIZE), Qt::Uninitialized);
    // As much as has arrived, up to `ahead`, but never less than asked for.
    const qint64 held = _file.waitFor(at + size);
    const qint64 want = std::clamp<qint64>(held - at, size, std::max(size, std::min(ahead, CHUNK_SIZE)));
    const qint64 read = _file.readAt(_window.data(), want, at);
    _windowAt = at;
    _windowLength = std::max<qint64>(read, 0);
    return read >= size ? _window.constData() : nullptr;
}

bool ArchiveStream::next(Entry* entry)
{
    if (!readHeader(entry))
        return false;
    _at = entry->dataAt + entry->compressedSize;
    _descriptorAfter = entry->advisory;
    _zip64Descriptor = entry->zip64;
    return true;
}

// Crc, compressed and full size, after a signature or not; 64-bit sizes for a Zip64 entry.
bool ArchiveStream::skipDescriptor()
{
    if (!std::exchange(_descriptorAfter, false))
        return true;
    const char* descriptor = bytes(_at, 4, HEADER_AHEAD);
    if (!descriptor)
        return false;
    _at += (le32(descriptor) == DESCRIPTOR ? 4 : 0) + 4 + (_zip64Descriptor ? 16 : 8);
    return true;
}

bool ArchiveStream::readHeader(Entry* entry)
{
    const char* header = skipDescriptor() ? bytes(_at, LOCAL_HEADER_SIZE, HEADER_AHEAD) : nullptr;
    if (!header || le32(header) != LOCAL_HEADER)
        return false;
    const quint16 flags = le16(header + 6);
    const quint16 method = le16(header + 8);
    const quint32 crc = le32(header + 14);
    const quint32 compressed = le32(header + 18);
    const quint32 size = le32(header + 22);
    const bool advisory = flags & FLAG_DATA_DESCRIPTOR;
    if (advisory && compressed == 0 && size == 0 && crc == 0)
        return false;
    const qint64 nameLength = le16(header + 26);
    const qint64 extraLength = le16(header + 28);
    // Read on from here: the next read may move the window under `header`.
    const char* variable = bytes(_at + LOCAL_HEADER_SIZE, nameLength + extraLength, HEADER_AHEAD);
    if (!variable)
        return false;
    entry->name = nameOf(variable, qsizetype(nameLength), flags);
    if (entry->name.isNull())
        return false;
    entry->flags = flags;
    entry->method = method;
    entry->crc = crc;
    entry->size = size;
    entry->compressedSize = compressed;
    if (!readZip64(variable + nameLength, extraLength, size, compressed, &entry->size,
                   &entry->compressedSize))
        return false;
    entry->dataAt = _at + LOCAL_HEADER_SIZE + nameLength + extraLength;
    entry->advisory = advisory;
    entry->zip64 = size == ZIP64_SIZE || compressed == ZIP64_SIZE;
    return true;
}

bool ArchiveStream::unpack(const Entry& entry, const Write& write, QString* why)
{
    why->clear();
    return entry.method == METHOD_STORED ? copy(entry, write, why) : inflate(entry, write, why);
}

bool ArchiveStream::copy(const Entry& entry, const Write& write, QString* why)
{
    if (entry.compressedSize != entry.size) {
        *why = QStringLiteral("it is stored as %1 bytes, not the %2 declared")
                   .arg(entry.compressedSize)
                   .arg(entry.size);
        return false;
    }
    uLong crc = ::crc32(0, nullptr, 0);
    for (qint64 done = 0; done < entry.size;) {
        const qint64 size = std::min(CHUNK_SIZE, entry.size - done);
        const char* data = bytes(entry.dataAt + done, size, size);
        if (!data) {
            *why = QStringLiteral("the archive ends inside it");
            return false;
        }
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(data), uInt(size));
        if (!write(data, size))
            return false;
        done += size;
    }
    if (crc != entry.crc) {
        *why = QStringLiteral("its checksum differs");
        return false;
    }
    return true;
}

bool ArchiveStream::inflate(const Entry& entry, const Write& write, QString* why)
{
    if (_output.isEmpty())
        _output = QByteArray(qsizetype(CHUNK_SIZE), Qt::Uninitialized);
    z_stream stream{};
    if (::inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        *why = QStringLiteral("no room to decompress it");
        return false;
    }
    uLong crc = ::crc32(0, nullptr, 0);
    qint64 length = 0;
    qint64 consumed = 0;
    int status = Z_OK;
    bool ok = true;
    while (ok && status != Z_STREAM_END && consumed < entry.compressedSize) {
        const qint64 size = std::min(CHUNK_SIZE, entry.compressedSize - consumed);
        const char* data = bytes(entry.dataAt + consumed, size, size);
        if (!data) {
            *why = QStringLiteral("the archive ends inside it");
            ok = false;
            break;
        }
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream.avail_in = uInt(size);
        while (ok && stream.avail_in > 0 && status != Z_STREAM_END) {
            stream.next_out = reinterpret_cast<Bytef*>(_output.data());
            stream.avail_out = uInt(CHUNK_SIZE);
            status = ::inflate(&stream, Z_NO_FLUSH);
            const qint64 produced = CHUNK_SIZE - stream.avail_out;
            length += produced;
            if (status != Z_OK && status != Z_STREAM_END) {
                *why = QStringLiteral("its compressed bytes are damaged (%1)")
                           .arg(QString::fromLatin1(stream.msg ? stream.msg : "no progress"));
                ok = false;
            } else if (length > entry.size) {
                // Bounded by what it declares, so that a bomb stops at its first excess byte.
                *why = QStringLiteral("it unpacks to more than the %1 bytes declared").arg(entry.size);
                ok = false;
            } else if (produced > 0) {
                crc = ::crc32(crc, reinterpret_cast<const Bytef*>(_output.constData()), uInt(produced));
                ok = write(_output.constData(), produced);
            }
        }
        consumed += size - stream.avail_in;
    }
    ::inflateEnd(&stream);
    if (!ok)
        return false;
    if (status != Z_STREAM_END || consumed != entry.compressedSize)
        *why = QStringLiteral("its compressed bytes differ from their declared length");
    else if (length != entry.size)
        *why = QStringLiteral("it unpacks to %1 bytes, not the %2 declared").arg(length).arg(entry.size);
    else if (crc != entry.crc)
        *why = QStringLiteral("its checksum differs");
    return why->isEmpty();
}
