#include "support/SamplePackage.h"

#include "support/ZipBuilder.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

QString SamplePackage::sampleDir()
{
    return QStringLiteral(CIRRA_SAMPLE_CONTENT_DIR);
}

QString SamplePackage::sampleFolder()
{
    return QDir(sampleDir()).filePath(QStringLiteral("storage/cirra_assets"));
}

SamplePackage::SamplePackage()
{
    const QDir from(sampleFolder());
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = folder(from.relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

QString SamplePackage::folder(const QString& below) const
{
    return QDir(_dir.filePath(QStringLiteral("cirra_assets"))).filePath(below);
}

QByteArray SamplePackage::fileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QJsonObject SamplePackage::document() const
{
    return QJsonDocument::fromJson(fileBytes(folder(QStringLiteral("document.json")))).object();
}

QString SamplePackage::globalValue(const char* key, int index) const
{
    const QJsonValue v = document().value(QLatin1String("global")).toObject().value(QLatin1String(key));
    return index < 0 ? v.toString() : v.toArray().at(index).toString();
}

void SamplePackage::changeDocument(const std::function<void(QJsonObject&)>& change)
{
    QJsonObject doc = document();
    change(doc);
    writeFile(QStringLiteral("document.json"), QJsonDocument(doc).toJson());
}

void SamplePackage::writeFile(const QString& below, const QByteArray& bytes)
{
    QFile::remove(folder(below));
    QDir().mkpath(QFileInfo(folder(below)).path());
    QFile file(folder(below));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QString SamplePackage::archive(const QList<std::pair<QString, QByteArray>>& extra,
                               const QList<std::pair<QString, QString>>& links)
{
    ZipBuilder zip;
    const QDir root(folder());
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        zip.file(QStringLiteral("cirra_assets/") + root.relativeFilePath(file), fileBytes(file));
    }
    for (const auto& [name, bytes] : extra)
        zip.file(name, bytes);
    for (const auto& [name, target] : links)
        zip.link(name, target);
    const QString path = _dir.filePath(QStringLiteral("package.zip"));
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(zip.build());
    return path;
}
