#include "support/ZipBuilder.h"

#include <QBuffer>
#include <QDateTime>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <zlib.h>

namespace {
constexpr quint32 UNIX_FILE = 0100644u << 16;
constexpr quint32 UNIX_FOLDER = (040755u << 16) | 0x10;
constexpr quint32 UNIX_LINK = 0120777u << 16;

constexpr quint32 CENTRAL_SIGNATURE = 0x02014b50;

quint32 le32(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
}

void put32(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

/// The offset of the central directory record of `name`; -1 when there is none.
qsizetype centralRecordOf(const QByteArray& archive, const QString& name)
{
    const QByteArray wanted = name.toUtf8();
    for (qsizetype at = 0; at + 46 <= archive.size(); ++at) {
        if (le32(archive, at) != CENTRAL_SIGNATURE)
            continue;
        const quint16 length = le16(archive, at + 28);
        if (archive.mid(at + 46, length) == wanted)
            return at;
    }
    qFatal("ZipBuilder: no entry %s", qPrintable(name));
    return -1;
}

/// The field's offset in a central record and in a local header.
std::pair<int, int> offsetsOf(ZipBuilder::Field field)
{
    return field == ZipBuilder::Field::Crc ? std::pair(16, 14) : std::pair(24, 22);
}
} // namespace

ZipBuilder& ZipBuilder::file(const QString& name, const QByteArray& data)
{
    _entries.append({name, data, UNIX_FILE});
    return *this;
}

ZipBuilder& ZipBuilder::stored(const QString& name, const QByteArray& data)
{
    _entries.append({name, data, UNIX_FILE, false});
    return *this;
}

ZipBuilder& ZipBuilder::folder(const QString& name)
{
    // The name is stored as given; no trailing slash is added.
    _entries.append({name, {}, UNIX_FOLDER});
    return *this;
}

ZipBuilder& ZipBuilder::link(const QString& name, const QString& target)
{
    // A link's target path is stored as the entry's content.
    _entries.append({name, target.toUtf8(), UNIX_LINK});
    return *this;
}

QByteArray ZipBuilder::build() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        qFatal("ZipBuilder: cannot create the archive");
    for (const Entry& entry : _entries) {
        QuaZipNewInfo info(entry.name);
        info.externalAttr = entry.externalAttr;
        // A fixed time keeps the bytes the same for the same entries, so an archive built
        // twice has one checksum whatever the clock says.
        info.dateTime = QDateTime(QDate(2026, 12, 1), QTime(12, 0));
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, info, nullptr, 0, entry.deflated ? Z_DEFLATED : 0))
            qFatal("ZipBuilder: cannot add %s", qPrintable(entry.name));
        out.write(entry.data);
        out.close();
    }
    zip.close();
    return bytes;
}

QStringList ZipBuilder::names(const QByteArray& archive)
{
    QBuffer buffer;
    buffer.setData(archive);
    QuaZip zip(&buffer);
    QStringList result;
    // Bytes that do not open as an archive give an empty list, the same as an archive without
    // entries.
    if (!zip.open(QuaZip::mdUnzip))
        return result;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile())
        result << zip.getCurrentFileName();
    return result;
}

QByteArray ZipBuilder::withField(QByteArray archive, const QString& name, Field field, quint32 value)
{
    const qsizetype central = centralRecordOf(archive, name);
    const qsizetype local = le32(archive, central + 42);
    const auto [inCentral, inLocal] = offsetsOf(field);
    put32(archive, central + inCentral, value);
    put32(archive, local + inLocal, value);
    return archive;
}

quint32 ZipBuilder::field(const QByteArray& archive, const QString& name, Field field)
{
    return le32(archive, centralRecordOf(archive, name) + offsetsOf(field).first);
}

qsizetype ZipBuilder::dataOffset(const QByteArray& archive, const QString& name)
{
    const qsizetype local = le32(archive, centralRecordOf(archive, name) + 42);
    return local + 30 + le16(archive, local + 26) + le16(archive, local + 28);
}
