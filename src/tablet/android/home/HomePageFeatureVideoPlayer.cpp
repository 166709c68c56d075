#include "tablet/android/home/HomePageFeatureVideoPlayer.h"

#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoStatus.h"
#include "tablet/android/config/ConfigModel.h"

HomePageFeatureVideoPlayer::HomePageFeatureVideoPlayer(bool loop, const QString& src)
    : _loop(loop), _src(src), _video(new VideoDisplay),
      _frameInterval(ConfigModel::getInstance()->getGlobalModel()->secondsToCheckIfVideoStuck *
                     Clock::FRAME_RATE)
{
    setObjectName(QStringLiteral("HomePageFeatureVideoPlayer"));
    _video->setSmoothing(true);
    _video->attachStream(&_stream);
    // A kiosk's attract video plays silently, like the menu's clips.
    _stream.setVolume(0);
    addChild(_video);
    _stream.metadataSig.add([this](const VideoMetadata& m) { _video->setSize(m.width, m.height); }, this);
    _stream.statusSig.add([this](const QString& code) { onStatus(code); }, this);
    // Guarded by the stream, which lives as long as the player: the check goes on while
    // the player is off the display tree.
    Clock::instance().frame.add([this] { checkStuck(); }, &_stream);
}

void HomePageFeatureVideoPlayer::play()
{
    if (_isPlaying) {
        seek(0);
        return;
    }
    _isPlaying = true;
    start();
}

void HomePageFeatureVideoPlayer::start()
{
    _stream.play(_src, 0);
    _video->setVisible(true);
}

void HomePageFeatureVideoPlayer::stop()
{
    if (!_isPlaying)
        return;
    _isPlaying = false;
    if (_pendingStart)
        Clock::instance().cancel(_pendingStart);
    _pendingStart = 0;
    _stream.pause();
    _video->setVisible(false);
}

void HomePageFeatureVideoPlayer::resume()
{
    if (_isPlaying)
        return;
    _isPlaying = true;
    _pendingStart = Clock::instance().callLater(
        RESUME_DELAY,
        [this] {
            _pendingStart = 0;
            start();
        },
        &_stream);
}

void HomePageFeatureVideoPlayer::seek(double seconds)
{
    _stream.seek(seconds);
}

void HomePageFeatureVideoPlayer::onStatus(const QString& code)
{
    if (!_loop || code != VideoStatus::BUFFER_EMPTY)
        return;
    loopSig.dispatch();
    _stream.play(_src, 0);
}

void HomePageFeatureVideoPlayer::checkStuck()
{
    if (++_frameCnt <= _frameInterval)
        return;
    if (_previousPlayhead && _stream.time() == *_previousPlayhead) {
        loopSig.dispatch();
        seek(0);
    }
    _previousPlayhead = _stream.time();
    _frameCnt = 0;
}
