#include "contenttool/DocumentValues.h"

#include <QJsonArray>

namespace DocumentValues {

namespace {
void collect(const QJsonValue& value, const QString& where, std::vector<Value>* out)
{
    if (value.isString()) {
        out->push_back({where, value.toString()});
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            collect(array[i], QStringLiteral("%1[%2]").arg(where).arg(i), out);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collect(it.value(), where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key(), out);
    }
}

bool endsWithAny(const QString& value, std::initializer_list<const char*> extensions)
{
    for (const char* extension : extensions)
        if (value.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

std::vector<Value> texts(const QJsonObject& document)
{
    std::vector<Value> out;
    collect(document, {}, &out);
    return out;
}

bool namesPicture(const QString& value)
{
    return endsWithAny(value, {".png", ".jpg", ".jpeg"});
}

bool namesVideo(const QString& value)
{
    return endsWithAny(value, {".mp4", ".flv", ".mov", ".m4v"});
}

std::vector<Value> files(const QJsonObject& document)
{
    std::vector<Value> out;
    for (Value& value : texts(document))
        if (namesPicture(value.text) || namesVideo(value.text))
            out.push_back(std::move(value));
    return out;
}

} // namespace DocumentValues
