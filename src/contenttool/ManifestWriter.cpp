#include "contenttool/ManifestWriter.h"

#include "content/ContentManifest.h"
#include "content/HashUtil.h"
#include "platform/Storage.h"
#include "version/AppVersion.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

namespace {
constexpr qint64 CHUNK_SIZE = 1024 * 1024;

bool hashFile(const QString& path, QByteArray* hex, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    HashUtil::Sha256 hash;
    while (!file.atEnd())
        hash.add(file.read(CHUNK_SIZE));
    *hex = hash.hex();
    return true;
}

/// The manifest as it is, or a new one; none when the file is there but no manifest.
std::optional<QJsonObject> existing(const QString& manifestFile, QString* error)
{
    if (!QFileInfo::exists(manifestFile))
        return QJsonObject{};
    const QByteArray bytes = Storage::readFile(manifestFile, error, Storage::MANIFEST_LIMIT);
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (bytes.isNull() || !doc.isObject()) {
        if (error->isEmpty())
            *error = QStringLiteral("%1 is no manifest: %2").arg(manifestFile, parse.errorString());
        return std::nullopt;
    }
    return doc.object();
}

QString chosen(const QString& given, const QJsonObject& manifest, const char* key, const QString& otherwise)
{
    if (!given.isEmpty())
        return given;
    const QString own = manifest.value(QLatin1String(key)).toString();
    return own.isEmpty() ? otherwise : own;
}
} // namespace

bool ManifestWriter::add(const QString& manifestFile, const Version& version, const Fields& fields,
                         QString* error)
{
    std::optional<QJsonObject> manifest = existing(manifestFile, error);
    if (!manifest)
        return false;
    QByteArray sha256;
    if (!hashFile(version.archiveFile, &sha256, error))
        return false;
    QList<QJsonObject> versions;
    for (const QJsonValue& v : manifest->value(QLatin1String("versions")).toArray())
        if (v.toObject().value(QLatin1String("version")).toInt() != version.version)
            versions.append(v.toObject());
    versions.append({{QStringLiteral("version"), version.version},
                     {QStringLiteral("archive"), QFileInfo(version.archiveFile).fileName()},
                     {QStringLiteral("size"), double(QFileInfo(version.archiveFile).size())},
                     {QStringLiteral("sha256"), QString::fromLatin1(sha256)},
                     {QStringLiteral("date"), version.date},
                     {QStringLiteral("description"), version.description}});
    std::ranges::sort(versions, {},
                      [](const QJsonObject& v) { return v.value(QLatin1String("version")).toInt(); });
    QJsonArray list;
    for (const QJsonObject& v : versions)
        list.append(v);
    manifest->insert(QStringLiteral("environment"),
                     chosen(fields.environment, *manifest, "environment", QStringLiteral("production")));
    manifest->insert(QStringLiteral("latestAppVersion"),
                     chosen(fields.latestAppVersion, *manifest, "latestAppVersion", appVersion()));
    manifest->insert(QStringLiteral("versions"), list);

    const QByteArray bytes = QJsonDocument(*manifest).toJson(QJsonDocument::Indented);
    QString refused;
    if (!ContentManifest::parse(bytes, QUrl::fromLocalFile(QFileInfo(manifestFile).absoluteFilePath()),
                                &refused)) {
        *error = QStringLiteral("the app would not read the manifest: %1").arg(refused);
        return false;
    }
    return Storage::writeFile(manifestFile, bytes, error);
}
