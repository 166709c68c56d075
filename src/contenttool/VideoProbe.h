#pragma once

#include <QString>

/// What the content check needs to know of a video beyond what the app's decoder tells:
/// whether its first packet is a key frame (a loop that starts elsewhere decodes from the
/// previous key frame at every seam).
class VideoProbe {
public:
    /// True when the first packet of the first video stream of `path` is a key frame;
    /// false with `error` set when the file cannot be read.
    static bool startsOnKeyFrame(const QString& path, QString* error);
};
