#pragma once

/// What a video file tells about itself once opened.
struct VideoMetadata {
    /// The picture's own size in pixels.
    int width = 0;
    int height = 0;
    /// Length in seconds.
    double duration = 0;
};
