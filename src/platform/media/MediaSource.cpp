/*
 * Turns a source string into a path for QFile and, building on that, into a URL for the media
 * backend, so both forms refuse the same sources.
 */
#include "platform/media/MediaSource.h"

QString MediaSource::localPath(const QString& source)
{
    const QString s = source.trimmed();
    if (s.isEmpty())
        return {};
    if (s.startsWith(QLatin1String(":/")))
        return s;
    if (s.startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive)) {
        const QString path = QUrl(s, QUrl::TolerantMode).path();
        // Both "qrc:/builtin/x.png" and "qrc:builtin/x.png" become ":/builtin/x.png".
        return path.isEmpty()
                   ? QString()
                   : QLatin1Char(':') + (path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    }
    if (s.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(s, QUrl::TolerantMode);
        return url.isLocalFile() ? url.toLocalFile() : QString();
    }
    // Windows drive letters aside, anything with a scheme is not a local file.
    const int colon = s.indexOf(QLatin1Char(':'));
    // In "C:/a.png" the colon is at 1, so it passes; "abc:/x" has its colon at 3 and slash at 4
    // and is refused.
    if (colon > 1 && s.indexOf(QLatin1Char('/')) > colon)
        return {};
    return s;
}

QUrl MediaSource::url(const QString& source)
{
    const QString path = localPath(source);
    if (path.isEmpty())
        return {};
    // The path already starts with ":", so the prefix goes without one.
    if (isResource(path))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}
