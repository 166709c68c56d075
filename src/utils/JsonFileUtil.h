#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

/// Reads JSON documents of the content folder.
class JsonFileUtil {
public:
    /// What is said of a key given twice in one object, after its place.
    static inline const QString REPEATED_KEY =
        QStringLiteral("is given more than once in its object; using the last one");

    /// The JSON object in the file at `path`; none when the file is missing, cannot be
    /// read, is not JSON or holds no object, with `fault` saying which. `repeated`, when
    /// given, receives the places of the keys given twice in one object (the object keeps
    /// the last of each).
    static std::optional<QJsonObject> readObject(const QString& path, QString* fault,
                                                 QStringList* repeated = nullptr);
};
