#include "tablet/android/components/TvRemoteControlVideoPlayer.h"

#include "platform/Timer.h"

#include <algorithm>

TvRemoteControlVideoPlayer::TvRemoteControlVideoPlayer(QObject* parent)
    : VideoPlayer(320, 240, parent), _timer(new Timer(STEP_INTERVAL, 0, this))
{
    setLoop(true);
    setVolume(0);
    _timer->tick.add([this] { step(); }, this);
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
    _direction = direction;
    _target = -1;
    _timer->reset();
    _timer->start();
}

void TvRemoteControlVideoPlayer::stopStepping()
{
    _direction = 0;
    _target = -1;
    _timer->reset();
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
}
