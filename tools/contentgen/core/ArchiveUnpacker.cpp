#include "core/ArchiveUnpacker.h"

#include "core/DocumentBuilder.h"
#include "core/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <stdexcept>

static void fail(const QString& archive, const QString& message)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(archive, message).toStdString());
}

void ArchiveUnpacker::unpack(const QString& archive, const QString& storageRoot)
{
    const QDir root(storageRoot);
    QString folder = QLatin1String(DocumentBuilder::CONTENT_FOLDER);
    folder.chop(1);
    // A storage root the app has run on holds its content as a link to a version folder
    // (the app's versioned layout): the link and the versions go, never the link's target alone.
    if (QFileInfo(root.filePath(folder)).isSymLink())
        QFile::remove(root.filePath(folder));
    else
        QDir(root.filePath(folder)).removeRecursively();
    QDir(root.filePath(QStringLiteral(".cirra-versions"))).removeRecursively();

    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        fail(archive, QStringLiteral("cannot open (zip error %1)").arg(zip.getZipError()));
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        if (name.startsWith(QLatin1Char('/')) || name.contains(QLatin1String("..")))
            fail(archive, QStringLiteral("refusing the member \"%1\"").arg(name));
        if (name.endsWith(QLatin1Char('/'))) {
            root.mkpath(name);
            continue;
        }
        QuaZipFile member(&zip);
        if (!member.open(QIODevice::ReadOnly))
            fail(archive, QStringLiteral("cannot read %1").arg(name));
        Files::writeBytes(root.filePath(name), member.readAll());
        member.close();
    }
    zip.close();
}
