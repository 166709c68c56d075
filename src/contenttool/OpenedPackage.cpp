#include "contenttool/OpenedPackage.h"

#include "content/ArchiveExtractor.h"
#include "content/AssetPathManager.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QString DOCUMENT = QStringLiteral("document.json");

/// "skipped NAME: why", the extractor's line for an entry it leaves out.
const QRegularExpression SKIPPED_ENTRY(QStringLiteral("^skipped (.+): (.+)$"));

/// A file name the extractor never installs: hidden, a resource fork, or without an extension.
bool neverInstalled(const QString& fileName)
{
    return fileName.startsWith(QLatin1Char('.')) || fileName.startsWith(QLatin1Char('_')) ||
           !fileName.contains(QLatin1Char('.'));
}
} // namespace

OpenedPackage::OpenedPackage(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        openFolder(info.absoluteFilePath());
    else if (info.isFile())
        openArchive(info.absoluteFilePath());
    else
        fail(path, QStringLiteral("is neither a content folder nor a ZIP archive"));
}

void OpenedPackage::fail(const QString& where, const QString& message)
{
    _findings.append(Finding::error(where, message));
}

void OpenedPackage::openFolder(const QString& path)
{
    const QDir dir(path);
    if (QFileInfo(dir.filePath(DOCUMENT)).exists())
        _folder = dir.path();
    else if (QFileInfo(dir.filePath(AssetPathManager::ASSETS_FOLDER + QLatin1Char('/') + DOCUMENT)).exists())
        _folder = dir.filePath(AssetPathManager::ASSETS_FOLDER);
    else {
        fail(path, QStringLiteral(
                       "holds no document.json (nor cirra_assets/document.json): no screen can be built"));
        return;
    }
    checkFolderFiles();
}

void OpenedPackage::checkFolderFiles()
{
    QDirIterator it(_folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir root(_folder);
    while (it.hasNext()) {
        const QFileInfo file = it.nextFileInfo();
        const QString name = root.relativeFilePath(file.filePath());
        if (file.isSymLink())
            fail(name,
                 QStringLiteral("is a link: the app installs no links, so the kiosk never has this file"));
        else if (neverInstalled(file.fileName()))
            _findings.append(Finding::warning(
                name,
                QStringLiteral(
                    "never reaches a kiosk: the app skips hidden files and files without an extension")));
    }
}

void OpenedPackage::openArchive(const QString& path)
{
    _archive = true;
    const qint64 maxArchive =
        qint64(Settings::instance().number(QStringLiteral("max-archive-size"), 256) * double(Storage::MIB));
    if (QFileInfo(path).size() > maxArchive) {
        fail(path,
             QStringLiteral("has %1 MB, more than the %2 MB a kiosk takes without a size in the manifest")
                 .arg(QString::number(double(QFileInfo(path).size()) / 1e6, 'f', 1))
                 .arg(QString::number(double(maxArchive) / 1e6, 'f', 1)));
    }
    _scratch = std::make_unique<QTemporaryDir>();
    if (!_scratch->isValid()) {
        fail(path, QStringLiteral("cannot be unpacked: no scratch folder (%1)").arg(_scratch->errorString()));
        return;
    }
    ArchiveExtractor extractor(_scratch->path(), [this](const QString& line) {
        const QRegularExpressionMatch skipped = SKIPPED_ENTRY.match(line);
        if (skipped.hasMatch())
            fail(skipped.captured(1), QStringLiteral("is skipped by the app: %1").arg(skipped.captured(2)));
    });
    extractor.setMaxUnpackedSize(qint64(
        Settings::instance().number(QStringLiteral("max-unpacked-size"), 4096) * double(Storage::MIB)));
    QFile archive(path);
    QString error;
    if (!archive.open(QIODevice::ReadOnly)) {
        fail(path, QStringLiteral("cannot be read: %1").arg(archive.errorString()));
        return;
    }
    if (!extractor.stage(archive, &error) || !extractor.install(&error)) {
        fail(path, QStringLiteral("is refused by the app as damaged: %1").arg(error));
        return;
    }
    const QString folder = QDir(_scratch->path()).filePath(AssetPathManager::ASSETS_FOLDER);
    if (!QFileInfo(QDir(folder).filePath(DOCUMENT)).isFile()) {
        fail(path, QStringLiteral("holds no cirra_assets/document.json: no screen can be built"));
        return;
    }
    _folder = QFileInfo(folder).canonicalFilePath();
}
