#include "tablet/android/tv/components/TvMultiRoomVideoPlayer.h"

#include "platform/media/VideoStatus.h"

void TvMultiRoomVideoPlayer::onMetadata(const VideoMetadata& metadata)
{
    setSize(metadata.width, metadata.height);
}

void TvMultiRoomVideoPlayer::onStatus(const QString& code)
{
    if (loop() && code == VideoStatus::BUFFER_EMPTY)
        seek(0);
}
