#pragma once

#include "platform/media/VideoPlayer.h"

/// The coverage video of the Wi-Fi gateway demonstration: it takes the clip's own size
/// when the clip's metadata arrive.
class InternetKelvraGatewayVideoPlayer : public VideoPlayer {
    Q_OBJECT
public:
    using VideoPlayer::VideoPlayer;

protected:
    void onMetadata(const VideoMetadata& metadata) override { setSize(metadata.width, metadata.height); }
};
