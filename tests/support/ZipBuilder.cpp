/*
 * Collects entries in memory and writes them, in the order added, to a zip archive held in a byte
 * array. The adding methods return the builder for chaining, and building leaves the entries
 * untouched, so it can be repeated.
 */
#include "support/ZipBuilder.h"

#include <QBuffer>
#include <QDateTime>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {
// The Unix mode, file type included, sits in the upper 16 bits of the external attributes; this is
// what marks an entry as a file, folder or link.
constexpr quint32 UNIX_FILE = 0100644u << 16;
constexpr quint32 UNIX_FOLDER = (040755u << 16) | 0x10;
constexpr quint32 UNIX_LINK = 0120777u << 16;
} // namespace

ZipBuilder& ZipBuilder::file(const QString& name, const QByteArray& data)
{
    _entries.append({name, data, UNIX_FILE});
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
        if (!out.open(QIODevice::WriteOnly, info))
            qFatal("ZipBuilder: cannot add %s", qPrintable(entry.name));
        out.write(entry.data);
        out.close();
    }
    // Closing writes the central directory, without which the bytes are not a readable archive.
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
