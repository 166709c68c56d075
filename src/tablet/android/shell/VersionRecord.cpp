#include "tablet/android/shell/VersionRecord.h"

#include "tablet/android/config/GlobalModel.h"

#include <QJsonDocument>
#include <QJsonObject>

QString VersionRecord::toJson(int version, const GlobalModel& global)
{
    const QJsonObject record{
        {QStringLiteral("version"), version},
        {QStringLiteral("date"), global.lastUpdatedDate},
        {QStringLiteral("description"), global.updateDescription},
        {QStringLiteral("apkVersion"), global.apkVersion},
    };
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}
