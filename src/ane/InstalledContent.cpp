/*
 * Looks for the version record first and returns its fields if it parses to an object; otherwise
 * the presence of the content document alone decides, and the other fields keep their defaults.
 */
#include "ane/InstalledContent.h"

#include "managers/AssetPathManager.h"
#include "platform/Storage.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

InstalledContent InstalledContent::read(const std::function<void(const QString&)>& log)
{
    InstalledContent result;
    const QString recordPath = Storage::privatePath(VERSION_FILE);
    if (Storage::exists(recordPath)) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(Storage::readFile(recordPath), &error);
        if (doc.isObject()) {
            const QJsonObject record = doc.object();
            result.present = true;
            result.version = record.value(QLatin1String("version")).toInt();
            // Passing the current value as the default keeps "-" when the field is missing or not
            // a string.
            result.date = record.value(QLatin1String("date")).toString(result.date);
            result.description = record.value(QLatin1String("description")).toString(result.description);
            result.apkVersion = record.value(QLatin1String("apkVersion")).toString();
            return result;
        }
        // A valid JSON array parses without an error yet is no object, hence the separate "no
        // object" text. Control then falls through to the document check, so a damaged record can
        // still end as present with version 0.
        log(QStringLiteral("the version record %1 is not a JSON object (%2); ignoring it")
                .arg(recordPath, error.error == QJsonParseError::NoError ? QStringLiteral("no object")
                                                                         : error.errorString()));
    }
    const QString document =
        QDir(Storage::storageRoot())
            .filePath(AssetPathManager::ASSETS_FOLDER + QStringLiteral("/document.json"));
    result.present = Storage::exists(document);
    return result;
}
