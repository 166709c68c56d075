#pragma once

#include "platform/DisplayObject.h"
#include "platform/Signal.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoPlayer.h"

/// The muted looping feature video of a page's media area: it takes the video's own size
/// and, with loop on, goes back to the start at each end, announcing it on loopSig.
class FeatureVideoPlayer : public VideoPlayer {
    Q_OBJECT
public:
    using VideoPlayer::VideoPlayer;

    double duration() const { return _duration; }

    Signal<> loopSig;

protected:
    void onMetadata(const VideoMetadata& metadata) override;
    /// Replaces the platform's handling: only the end of the file is acted on.
    void onStatus(const QString& code) override;

private:
    double _duration = 0;
};
