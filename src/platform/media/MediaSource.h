#pragma once

#include <QString>
#include <QUrl>

/// Where a picture or video named by the content lives. Sources come as plain paths,
/// file URLs ("file:///.../cirra_assets/x.png", also with unencoded spaces) or embedded
/// resources (":/builtin/x.png", "qrc:/builtin/x.png").
class MediaSource {
public:
    /// A name QFile can open: a local path or a ":/" resource path; empty when the source
    /// names something that is not local (another URL scheme) or nothing at all.
    static QString localPath(const QString& source);
    /// The source as a URL for the media backend (file: or qrc:); invalid when not local.
    static QUrl url(const QString& source);
    static bool isResource(const QString& localPath) { return localPath.startsWith(QLatin1String(":/")); }
};
