#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// Reads JSON documents of the content folder.
class JsonFileUtil {
public:
    /// The JSON object in the file at `path`; none when the file is missing, cannot be
    /// read, is not JSON or holds no object, with `fault` saying which.
    static std::optional<QJsonObject> readObject(const QString& path, QString* fault);
};
