#include "core/PackageStager.h"

#include "core/DocumentBuilder.h"
#include "core/Files.h"

#include <QDir>

#include <stdexcept>

void PackageStager::stage(const QList<ArchiveEntry>& entries, const QString& folder)
{
    QDir(folder).removeRecursively();
    const QString top = QLatin1String(DocumentBuilder::CONTENT_FOLDER);
    for (const ArchiveEntry& e : entries) {
        if (!e.archivePath.startsWith(top))
            throw std::runtime_error(
                QStringLiteral("%1 lies outside %2").arg(e.archivePath, top).toStdString());
        Files::writeBytes(QDir(folder).filePath(e.archivePath.mid(top.size())), Files::readBytes(e.source));
    }
}
