#pragma once

#include "core/Params.h"

#include <QList>
#include <QSize>
#include <QString>

/// One picture or video of a media list: its path inside the content folder (or the
/// built-in picture's name), what paints it and with which parameters.
struct MediaItem {
    QString file;
    QString art; ///< name in the ArtRegistry; empty when `svg` paints the picture
    QString svg; ///< SVG source relative to the sources folder, for SVG pictures
    QSize size;
    double seconds = 0;  ///< length of a video loop
    QList<int> versions; ///< content versions that carry the file; empty means all
    Params params;

    bool isVideo() const { return file.endsWith(QLatin1String(".mp4")); }
};

/// A media list file (content/src/media/*.json, content/src/builtin/pictures.json):
/// {"shared": {name: value}, "items": [{"file", "art" or "svg", "size": [w, h], "seconds",
/// "versions", "params"}]}; a text "@name" in params stands for shared value "name".
class MediaList {
public:
    /// Reads and checks the list; throws with a message naming the file on any fault.
    static MediaList load(const QString& path);

    const QList<MediaItem>& items() const { return _items; }
    const MediaItem& find(const QString& file) const;
    const QString& path() const { return _path; }

private:
    QString _path;
    QList<MediaItem> _items;
};
