#include "utils/JsonFileUtil.h"

#include "platform/Storage.h"
#include "utils/JsonDuplicateKeys.h"

#include <QJsonDocument>
#include <QJsonParseError>

std::optional<QJsonObject> JsonFileUtil::readObject(const QString& path, QString* fault,
                                                    QStringList* repeated)
{
    auto fail = [fault](const QString& why) -> std::optional<QJsonObject> {
        if (fault)
            *fault = why;
        return std::nullopt;
    };
    if (!Storage::exists(path))
        return fail(QStringLiteral("the file does not exist"));
    QString readError;
    const QByteArray data = Storage::readFile(path, &readError, Storage::DOCUMENT_LIMIT);
    if (data.isNull())
        return fail(readError);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("it is not valid JSON (%1 at character %2)")
                        .arg(parseError.errorString())
                        .arg(parseError.offset));
    if (!doc.isObject())
        return fail(QStringLiteral("it does not hold a JSON object"));
    if (repeated)
        *repeated = JsonDuplicateKeys::find(data);
    return doc.object();
}
