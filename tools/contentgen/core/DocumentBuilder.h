#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

/// Makes one version's configuration document: the base document with that version's
/// patches laid over it in order (JSON merge patch: objects merge key by key, null
/// removes a key, anything else replaces), then checked against the version's archive:
/// every path value must name a member under the content folder.
class DocumentBuilder {
public:
    static constexpr const char* CONTENT_FOLDER = "cirra_assets/";

    static QJsonObject mergePatch(const QJsonObject& target, const QJsonObject& patch);
    /// Text values that name a file by their extension (.png, .jpg, .mp4, .flv), in
    /// document order.
    static QStringList pathValues(const QJsonValue& value);
    /// Throws a message listing every path value that is not a member of the archive or
    /// is not a plain relative path.
    static void checkPaths(const QJsonObject& document, const QStringList& archiveMembers,
                           const QString& where);
};
