#pragma once

#include "platform/Signal.h"
#include "platform/media/VideoMetadata.h"

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>

class QAudioOutput;

/// A video stream the application drives: it plays a local file from its start or from
/// a given second, pauses, resumes and seeks, and tells its playhead. It reports what
/// happens through `statusSig` (codes of VideoStatus) and, once per play(), the video's
/// size and length through `metadataSig`. Every report arrives later on the event loop,
/// never inside the call that caused it, and reports of a source that was closed or
/// replaced are dropped.
///
/// The end of the file shows as PLAY_STOP followed by BUFFER_EMPTY; the stream then
/// stands at its end, and a seek (to 0, say) plays on from there unless it was paused.
/// Decoded frames go out through `frameSig` (a VideoDisplay shows them); the stream plays
/// whether or not anything shows them.
///
/// Sound: at volume 0 no audio output is opened. Without any audio device the stream
/// plays without sound (the backend would otherwise wait for an audio clock forever).
class VideoStream : public QObject {
    Q_OBJECT
public:
    explicit VideoStream(QObject* parent = nullptr);
    ~VideoStream() override;

    /// Opens `source` (a path or file URL) and plays it from `fromSeconds`. Playing the
    /// source already open restarts it without opening the file again.
    void play(const QString& source, double fromSeconds = 0);
    void pause();
    void resume();
    void seek(double seconds);
    /// The playhead in seconds. Between the backend's position updates it follows real
    /// time for up to a second, so it reads differently at every read while the video
    /// plays (it may step back by the few hundredths the backend's updates lag) and
    /// stands still when playback stalls.
    double time() const;
    /// Stops and releases the source; pending reports are dropped. The attached display
    /// keeps its last frame until it is cleared.
    void close();

    double volume() const { return _volume; }
    /// 0 (muted) to 1.
    void setVolume(double volume);
    bool hasAudioOutput() const { return _audio != nullptr; }

    const QString& source() const { return _source; }
    /// A source is open and has not failed.
    bool isOpen() const { return _player && !_failed; }
    bool isPaused() const { return _paused; }
    /// True once the end of the file was played, until the next seek or play().
    bool atEnd() const { return _ended; }
    const VideoMetadata& metadata() const { return _metadata; }

    Signal<const VideoMetadata&> metadataSig;
    Signal<const QString&> statusSig;
    /// Each decoded frame, as an event on the event loop.
    Signal<const QVideoFrame&> frameSig;

private:
    void openPlayer(const QString& path);
    void dropPlayer();
    void report(QLatin1String status);
    void fail(QLatin1String code, const QString& reason);
    void onMediaStatus(QMediaPlayer::MediaStatus status);
    void onError(QMediaPlayer::Error error, const QString& text);
    void onPosition(qint64 ms);
    void onEnd();
    void finishAtEnd();
    bool endedTooSoon() const;
    void watchForEnd();
    void reopen();
    void reportMetadata(bool whenIncomplete);
    void updateAudioOutput();
    void setAnchor(double seconds);
    void moveTo(double seconds);
    bool isRunning() const;

    // The sink outlives every player: the backend of Qt 6.4 crashes when a playing player's
    // sink is replaced, so each player keeps this one for its whole life.
    QVideoSink _sink;
    std::unique_ptr<QMediaPlayer> _player;
    std::unique_ptr<QAudioOutput> _audio;
    QString _source;
    quint64 _generation = 0;
    double _volume = 1;
    bool _paused = false;
    bool _ended = false;
    bool _failed = false;
    bool _starting = false;
    bool _metadataReported = false;
    bool _warnedNoAudioDevice = false;
    VideoMetadata _metadata;
    double _anchor = 0;
    QElapsedTimer _sinceAnchor;
    double _restartFrom = 0;
    QElapsedTimer _sinceRestart;
    bool _reopened = false;
};
