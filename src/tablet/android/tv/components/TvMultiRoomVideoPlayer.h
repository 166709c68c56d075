#pragma once

#include "platform/media/VideoPlayer.h"

/// The multi-room demonstration's video: shown at the video's own size once its
/// metadata arrive, and back to the start whenever looping is on and the end of the file
/// has been played. It acts on no other status.
class TvMultiRoomVideoPlayer : public VideoPlayer {
    Q_OBJECT
public:
    using VideoPlayer::VideoPlayer;

protected:
    void onMetadata(const VideoMetadata& metadata) override;
    void onStatus(const QString& code) override;
};
