#pragma once

#include "platform/media/VideoPlayer.h"

/// The TV video of the remote-control demonstration: a muted looping player shown at the
/// video's own size once its metadata arrive. While rewinding or fast-forwarding it seeks
/// 4 s back or on every 200 ms of the application clock; whether it plays or is paused
/// does not change. Fast-forward that would pass the end goes back to the start; while
/// the duration is not known yet no step can be known to stay inside the video, so it
/// goes back to the start too.
class TvRemoteControlVideoPlayer : public VideoPlayer {
    Q_OBJECT
public:
    static constexpr double STEP_INTERVAL = 0.2;
    static constexpr double STEP_SECONDS = 4;

    explicit TvRemoteControlVideoPlayer(QObject* parent = nullptr);
    ~TvRemoteControlVideoPlayer() override;

    void rewind();
    void stopRewind();
    void forward();
    void stopForward();
    bool isRewinding() const { return _direction < 0; }
    bool isForwarding() const { return _direction > 0; }
    /// The video's length from its metadata, 0 while unknown.
    double duration() const { return _duration; }

    /// The time each rewind or fast-forward step seeks to.
    Signal<double> stepSig;

protected:
    void onMetadata(const VideoMetadata& metadata) override;

private:
    void startStepping(int direction);
    void stopStepping();
    void scheduleStep();
    void step();

    /// Steps fall on whole multiples of the interval from the press, so frame rounding
    /// does not add up over a long hold.
    double _startedAt = 0;
    int _steps = 0;
    quint64 _pending = 0;
    int _direction = 0;
    double _duration = 0;
    /// Where the last step went: the stream reports its time only once a seek has shown a
    /// picture, so steps build on the target rather than on a stale playhead.
    double _target = -1;
};
