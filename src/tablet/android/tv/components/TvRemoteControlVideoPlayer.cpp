#include "tablet/android/tv/components/TvRemoteControlVideoPlayer.h"

#include "platform/Clock.h"

#include <algorithm>

TvRemoteControlVideoPlayer::TvRemoteControlVideoPlayer(QObject* parent) : VideoPlayer(320, 240, parent)
{
    setLoop(true);
    setVolume(0);
}

TvRemoteControlVideoPlayer::~TvRemoteControlVideoPlayer() = default;

void TvRemoteControlVideoPlayer::onMetadata(const VideoMetadata& metadata)
{
    setSize(metadata.width, metadata.height);
    _duration = metadata.duration;
}

void TvRemoteControlVideoPlayer::rewind()
{
    startStepping(-1);
}

void TvRemoteControlVideoPlayer::stopRewind()
{
    if (isRewinding())
        stopStepping();
}

void TvRemoteControlVideoPlayer::forward()
{
    startStepping(1);
}

void TvRemoteControlVideoPlayer::stopForward()
{
    if (isForwarding())
        stopStepping();
}

void TvRemoteControlVideoPlayer::startStepping(int direction)
{
    stopStepping();
    _direction = direction;
    _startedAt = Clock::instance().now();
    scheduleStep();
}

void TvRemoteControlVideoPlayer::scheduleStep()
{
    const double due = _startedAt + STEP_INTERVAL * (_steps + 1);
    _pending = Clock::instance().callLater(
        std::max(0.0, due - Clock::instance().now()),
        [this] {
            _pending = 0;
            ++_steps;
            step();
            if (_direction != 0)
                scheduleStep();
        },
        this);
}

void TvRemoteControlVideoPlayer::stopStepping()
{
    _direction = 0;
    _target = -1;
    _steps = 0;
    if (_pending)
        Clock::instance().cancel(_pending);
    _pending = 0;
}

void TvRemoteControlVideoPlayer::step()
{
    const double from = _target >= 0 ? _target : time();
    double to = from + _direction * STEP_SECONDS;
    if (_direction < 0) {
        to = std::max(0.0, to);
    } else {
        if (!(_duration > 0) || to > _duration)
            to = 0;
    }
    _target = to;
    seek(to);
    stepSig.dispatch(to);
}
