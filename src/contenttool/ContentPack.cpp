#include "contenttool/ContentPack.h"

#include "contenttool/ArchiveWriter.h"
#include "contenttool/ContentCheck.h"
#include "contenttool/OpenedPackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {
/// What the manifest's reader keeps of these texts.
constexpr qsizetype DESCRIPTION_LIMIT = 1024;

bool reachesKiosk(const QString& fileName)
{
    return !fileName.startsWith(QLatin1Char('.')) && !fileName.startsWith(QLatin1Char('_')) &&
           fileName.contains(QLatin1Char('.'));
}
} // namespace

QString ContentPack::archiveName(int version)
{
    return QStringLiteral("cirra_assets_v%1.zip").arg(version);
}

bool ContentPack::checkRequest(const Request& request, Findings* findings, QString* error)
{
    if (request.version < 1)
        *error = QStringLiteral("--version must be a whole number from 1");
    else if (request.description.trimmed().isEmpty())
        *error = QStringLiteral("--description must say what the version changes");
    else if (request.description.size() > DESCRIPTION_LIMIT)
        *error = QStringLiteral("--description has %1 characters; the app keeps %2")
                     .arg(request.description.size())
                     .arg(DESCRIPTION_LIMIT);
    else if (!request.date.isValid())
        *error = QStringLiteral("--date must be a date, yyyy-MM-dd");
    else if (!QFileInfo(request.folder).isDir())
        *error = QStringLiteral("%1 is no content folder (pack takes a folder, not an archive)")
                     .arg(request.folder);
    if (request.description.contains(QLatin1Char(',')))
        findings->append(Finding::warning(QStringLiteral("--description"),
                                          QStringLiteral("has commas, which the app's status messages carry "
                                                         "as \";\": the about screen shows them so")));
    return error->isEmpty();
}

QStringList ContentPack::packedFiles(const QString& contentFolder)
{
    QStringList files;
    const QDir root(contentFolder);
    QDirIterator it(contentFolder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file = it.nextFileInfo();
        if (!file.isSymLink() && reachesKiosk(file.fileName()))
            files << root.relativeFilePath(file.filePath());
    }
    return files;
}

bool ContentPack::run(const Request& request, Findings* findings, QString* error)
{
    if (!checkRequest(request, findings, error))
        return false;
    const OpenedPackage package(request.folder);
    *findings += ContentCheck::run(package);
    if (exitStatusOf(*findings) == 2) {
        *error = QStringLiteral("the package has errors; nothing was packed");
        return false;
    }
    const QString archive = QDir(request.outDir).filePath(archiveName(request.version));
    if (!ArchiveWriter::write(package.contentFolder(), packedFiles(package.contentFolder()), archive,
                              QDateTime(request.date, QTime(12, 0)), error))
        return false;
    const ManifestWriter::Version version{request.version, archive, request.date.toString(Qt::ISODate),
                                          request.description};
    return ManifestWriter::add(QDir(request.outDir).filePath(QStringLiteral("manifest.json")), version,
                               request.fields, error);
}
