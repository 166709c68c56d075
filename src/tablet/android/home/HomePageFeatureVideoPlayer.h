#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/Clock.h"
#include "platform/media/VideoStream.h"

#include <optional>

class VideoDisplay;

/// The home screen's looping background video. It restarts the video at each end and
/// also when its playhead has stood still between two checks a configured number of
/// seconds apart (counted in frames), announcing every such restart on loopSig.
class HomePageFeatureVideoPlayer : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double RESUME_DELAY = 1;

    HomePageFeatureVideoPlayer(bool loop, const QString& src);

    /// Starts from the beginning; on a playing video, seeks to 0 (no loopSig).
    void play();
    /// Pauses and hides the picture; a start still pending from resume() is dropped.
    void stop();
    /// One second from now, starts again from the beginning and shows the picture.
    void resume();
    void seek(double seconds);
    double time() const { return _stream.time(); }
    bool isPlaying() const { return _isPlaying; }
    int frameInterval() const { return _frameInterval; }
    VideoDisplay* display() const { return _video; }
    VideoStream* stream() { return &_stream; }

    Signal<> loopSig;

private:
    void start();
    void onStatus(const QString& code);
    void checkStuck();

    bool _loop;
    QString _src;
    VideoStream _stream;
    VideoDisplay* _video;
    bool _isPlaying = false;
    int _frameInterval;
    int _frameCnt = 0;
    std::optional<double> _previousPlayhead;
    Clock::CallId _pendingStart = 0;
};
