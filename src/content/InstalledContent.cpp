#include "content/InstalledContent.h"

#include "content/AssetPathManager.h"
#include "content/ContentVersions.h"
#include "platform/Storage.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString contentFolder()
{
    return QDir(Storage::storageRoot()).filePath(AssetPathManager::ASSETS_FOLDER);
}
} // namespace

QString InstalledContent::recordPath()
{
    return Storage::privatePath(VERSION_FILE);
}

QString InstalledContent::stampPath()
{
    // Written into the current version's own folder: the content folder is a link to it,
    // and no write goes through a link.
    const ContentVersions versions(Storage::storageRoot());
    const QString current = versions.current();
    return QDir(current.isEmpty() ? contentFolder() : versions.pathOf(current)).filePath(STAMP_FILE);
}

std::optional<InstalledContent> InstalledContent::readRecord(const QString& path, QString* why)
{
    QString error;
    const QByteArray data = Storage::readFile(path, &error, Storage::RECORD_LIMIT);
    if (data.isNull()) {
        *why = error;
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    const QJsonValue version = doc.object().value(QLatin1String("version"));
    if (!doc.isObject() || !version.isDouble() || version.toDouble() < 0 ||
        version.toDouble() != double(version.toInt())) {
        *why = parseError.error != QJsonParseError::NoError
                   ? parseError.errorString()
                   : QStringLiteral("no object with a whole \"version\" from 0");
        return std::nullopt;
    }
    const QJsonObject record = doc.object();
    InstalledContent result;
    result.present = true;
    result.version = version.toInt();
    result.date = record.value(QLatin1String("date")).toString(result.date);
    result.description = record.value(QLatin1String("description")).toString(result.description);
    result.apkVersion = record.value(QLatin1String("apkVersion")).toString();
    return result;
}

InstalledContent InstalledContent::read(const std::function<void(const QString&)>& log)
{
    const QString record = recordPath();
    const bool hasRecord = Storage::exists(record);
    const bool hasDocument = Storage::exists(QDir(contentFolder()).filePath(QStringLiteral("document.json")));
    QString why;
    // The stamp goes with the content, whatever the content holds.
    if (Storage::exists(stampPath())) {
        if (auto content = readRecord(stampPath(), &why)) {
            rewriteFromStamp(log);
            return *content;
        }
        log(QStringLiteral("the installed content's stamp %1 cannot be used (%2)").arg(stampPath(), why));
    }
    if (hasRecord) {
        if (auto content = readRecord(record, &why))
            return *content;
        log(QStringLiteral("the version record %1 cannot be used (%2)").arg(record, why));
    }
    InstalledContent content;
    if (!hasDocument)
        return content;
    content.present = true;
    if (hasRecord) {
        content.version = UNKNOWN_VERSION;
        log(QStringLiteral("the installed content's version is unknown"));
    }
    return content;
}

void InstalledContent::rewriteFromStamp(const std::function<void(const QString&)>& log)
{
    const QByteArray stamp = Storage::readFile(stampPath(), nullptr, Storage::RECORD_LIMIT);
    const QByteArray record = Storage::readFile(recordPath(), nullptr, Storage::RECORD_LIMIT);
    if (stamp == record)
        return;
    QString ignored;
    const std::optional<InstalledContent> was = readRecord(recordPath(), &ignored);
    const std::optional<InstalledContent> is = readRecord(stampPath(), &ignored);
    log(QStringLiteral("version record rebuilt from the installed content: version %1 (the record said %2)")
            .arg(is->version)
            .arg(was ? QString::number(was->version) : QStringLiteral("nothing usable")));
    QString error;
    if (!Storage::writeFile(recordPath(), stamp, &error))
        log(error + QStringLiteral("; the installed content's stamp counts"));
}

bool InstalledContent::recordWritable(QString* error)
{
    QByteArray record = Storage::readFile(recordPath(), nullptr, Storage::RECORD_LIMIT);
    if (record.isNull())
        record = Storage::readFile(stampPath(), nullptr, Storage::RECORD_LIMIT);
    return record.isNull() || Storage::writeFile(recordPath(), record, error);
}

bool InstalledContent::writeRecord(const QByteArray& json, QString* error,
                                   const std::function<void(const QString&)>& log)
{
    // The stamp only goes with content; a record saved without content has none.
    QString stampError;
    if (QFileInfo(contentFolder()).isDir() && !Storage::writeFile(stampPath(), json, &stampError))
        log(stampError);
    QString recordError;
    if (Storage::writeFile(recordPath(), json, &recordError))
        return true;
    if (error)
        *error = recordError;
    QString ignored;
    const std::optional<InstalledContent> stamped = readRecord(stampPath(), &ignored);
    const QJsonValue version = QJsonDocument::fromJson(json).object().value(QLatin1String("version"));
    if (!stamped || !version.isDouble() || stamped->version != version.toInt())
        return false;
    log(recordError + QStringLiteral("; the installed content's stamp holds version %1, and the record is "
                                     "rebuilt from it at the next start")
                          .arg(stamped->version));
    if (error)
        error->clear();
    return true;
}
