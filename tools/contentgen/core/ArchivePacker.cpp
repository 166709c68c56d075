#include "core/ArchivePacker.h"

#include "core/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& output, const QString& message)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(output, message).toStdString());
}

bool isCompressed(const QString& path)
{
    return path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".mp4")) ||
           path.endsWith(QLatin1String(".jpg"));
}

void addMember(QuaZip& zip, const QString& name, const QByteArray& bytes, const QDateTime& stamp, bool store,
               const QString& output)
{
    QuaZipNewInfo info(name);
    info.dateTime = stamp;
    // The upper 16 bits of a zip entry's external attributes hold the Unix mode: 040755 is a
    // folder, 0100644 a regular file. The trailing slash of the name decides which.
    info.externalAttr = name.endsWith(QLatin1Char('/')) ? (040755u << 16) : (0100644u << 16);
    QuaZipFile member(&zip);
    const int method = store ? 0 : Z_DEFLATED;
    if (!member.open(QIODevice::WriteOnly, info, nullptr, 0, method, store ? 0 : 9))
        fail(output, QStringLiteral("cannot add %1 (zip error %2)").arg(name).arg(member.getZipError()));
    if (member.write(bytes) != bytes.size())
        fail(output, QStringLiteral("cannot write %1").arg(name));
    member.close();
    // Closing finishes the member's data, so its errors show up only after close().
    if (member.getZipError() != ZIP_OK)
        fail(output, QStringLiteral("cannot finish %1 (zip error %2)").arg(name).arg(member.getZipError()));
}

QStringList parentFolders(const QString& archivePath)
{
    QStringList out;
    for (qsizetype i = archivePath.indexOf(QLatin1Char('/')); i >= 0;
         i = archivePath.indexOf(QLatin1Char('/'), i + 1))
        out << archivePath.left(i + 1);
    return out;
}

} // namespace

void ArchivePacker::pack(const QList<ArchiveEntry>& entries, const QString& output, const QDateTime& stamp)
{
    QList<ArchiveEntry> sorted = entries;
    std::sort(sorted.begin(), sorted.end(),
              [](const ArchiveEntry& a, const ArchiveEntry& b) { return a.archivePath < b.archivePath; });

    const QString partial = output + QStringLiteral(".partial");
    QDir().mkpath(QFileInfo(output).absolutePath());
    QFile::remove(partial);
    {
        QuaZip zip(partial);
        if (!zip.open(QuaZip::mdCreate))
            fail(output, QStringLiteral("cannot create the archive (zip error %1)").arg(zip.getZipError()));
        QSet<QString> folders;
        for (const ArchiveEntry& e : sorted) {
            for (const QString& folder : parentFolders(e.archivePath)) {
                if (!folders.contains(folder)) {
                    folders.insert(folder);
                    addMember(zip, folder, {}, stamp, true, output);
                }
            }
            addMember(zip, e.archivePath, Files::readBytes(e.source), stamp, isCompressed(e.archivePath),
                      output);
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            fail(output, QStringLiteral("cannot close the archive (zip error %1)").arg(zip.getZipError()));
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output))
        fail(output, QStringLiteral("cannot move the finished archive into place"));
}
