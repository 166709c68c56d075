#include "tablet/android/page/FeatureVideoPlayer.h"

#include "platform/media/VideoStatus.h"

void FeatureVideoPlayer::onMetadata(const VideoMetadata& metadata)
{
    _duration = metadata.duration;
    setSize(metadata.width, metadata.height);
}

void FeatureVideoPlayer::onStatus(const QString& code)
{
    if (!loop() || code != VideoStatus::BUFFER_EMPTY)
        return;
    loopSig.dispatch();
    seek(0);
}
