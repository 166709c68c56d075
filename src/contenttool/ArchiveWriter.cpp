#include "contenttool/ArchiveWriter.h"

#include "content/AssetPathManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {
constexpr qint64 CHUNK_SIZE = 1024 * 1024;

bool isCompressed(const QString& path)
{
    return path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".mp4")) ||
           path.endsWith(QLatin1String(".jpg")) || path.endsWith(QLatin1String(".jpeg"));
}

QStringList parentFolders(const QString& archivePath)
{
    QStringList out;
    for (qsizetype i = archivePath.indexOf(QLatin1Char('/')); i >= 0;
         i = archivePath.indexOf(QLatin1Char('/'), i + 1))
        out << archivePath.left(i + 1);
    return out;
}

/// Adds one entry; `source` empty for a folder.
bool addEntry(QuaZip& zip, const QString& name, const QString& source, const QDateTime& stamp, QString* error)
{
    QuaZipNewInfo info(name);
    info.dateTime = stamp;
    const bool folder = source.isEmpty();
    info.externalAttr = folder ? (040755u << 16) : (0100644u << 16);
    const bool store = folder || isCompressed(name);
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, store ? 0 : Z_DEFLATED, store ? 0 : 9)) {
        *error = QStringLiteral("cannot add %1 (zip error %2)").arg(name).arg(entry.getZipError());
        return false;
    }
    if (!folder) {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(source, in.errorString());
            return false;
        }
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(CHUNK_SIZE);
            if (chunk.isEmpty() || entry.write(chunk) != chunk.size()) {
                *error = QStringLiteral("cannot write %1 into the archive").arg(name);
                return false;
            }
        }
    }
    entry.close();
    if (entry.getZipError() != ZIP_OK) {
        *error = QStringLiteral("cannot finish %1 (zip error %2)").arg(name).arg(entry.getZipError());
        return false;
    }
    return true;
}
} // namespace

bool ArchiveWriter::write(const QString& contentFolder, QStringList files, const QString& output,
                          const QDateTime& stamp, QString* error)
{
    files.sort();
    const QString partial = output + QStringLiteral(".partial");
    QDir().mkpath(QFileInfo(output).absolutePath());
    QFile::remove(partial);
    bool ok = true;
    {
        QuaZip zip(partial);
        if (!zip.open(QuaZip::mdCreate)) {
            *error = QStringLiteral("cannot create %1 (zip error %2)").arg(partial).arg(zip.getZipError());
            return false;
        }
        QSet<QString> folders;
        const QString top = AssetPathManager::ASSETS_FOLDER + QLatin1Char('/');
        for (qsizetype i = 0; ok && i < files.size(); ++i) {
            const QString name = top + files[i];
            for (const QString& folder : parentFolders(name))
                if (ok && !folders.contains(folder)) {
                    folders.insert(folder);
                    ok = addEntry(zip, folder, {}, stamp, error);
                }
            ok = ok && addEntry(zip, name, QDir(contentFolder).filePath(files[i]), stamp, error);
        }
        zip.close();
        if (ok && zip.getZipError() != ZIP_OK) {
            *error = QStringLiteral("cannot close %1 (zip error %2)").arg(partial).arg(zip.getZipError());
            ok = false;
        }
    }
    if (ok) {
        QFile::remove(output);
        ok = QFile::rename(partial, output);
        if (!ok)
            *error = QStringLiteral("cannot move the finished archive to %1").arg(output);
    }
    if (!ok)
        QFile::remove(partial);
    return ok;
}
