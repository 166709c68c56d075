#pragma once

#include "core/MediaList.h"

#include <QImage>
#include <QString>

/// Paints media items: a picture into a transparent PNG, a video loop frame by frame into
/// an MP4 through VideoEncoder.
class MediaRenderer {
public:
    /// `sourceDir` is the folder that SVG paths are relative to.
    MediaRenderer(QString sourceDir, QString ffmpeg);

    void render(const MediaItem& item, const QString& output) const;
    /// One frame of a video (or the picture) at time t, for previews and checks.
    QImage paint(const MediaItem& item, double t) const;

private:
    void renderPicture(const MediaItem& item, const QString& output) const;
    void renderVideo(const MediaItem& item, const QString& output) const;
    void paintInto(QImage& image, const MediaItem& item, double t) const;

    QString _sourceDir;
    QString _ffmpeg;
};
