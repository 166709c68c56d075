#pragma once

#include "platform/Signal.h"
#include "platform/media/VideoMetadata.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <memory>

class VideoDecodeWorker;

/// A video stream the application drives: it plays a local file from its start or from
/// a given second, pauses, resumes and seeks, and tells its playhead. It reports what
/// happens through `statusSig` (codes of VideoStatus) and, once per play(), the video's
/// size and length through `metadataSig`. Reports of a source that was closed or replaced
/// are dropped.
///
/// Time: the playhead runs on the application clock, and each frame is shown by its
/// presentation time at the clock's frames (through `frameSig`, which a VideoDisplay
/// shows). Frames are decoded ahead on a thread of the stream's own while the clock
/// follows real time; while the clock is stepped by hand (tests) they are decoded as the
/// clock steps, so each step shows exactly the frame for its time. When decoding falls
/// behind, the playhead waits for it, so a stuck video shows as a playhead standing still.
///
/// Reports caused by a call (start, pause, resume, seek, failures, metadata) arrive later
/// on the event loop, never inside the call. The end of the file is reported at the clock
/// frame at which the last frame has been shown for its full time: PLAY_STOP followed by
/// BUFFER_EMPTY. The stream then stands at its end, and a seek (to 0, say) or play() of
/// the same source plays on from there unless it was paused; the start of the file is
/// decoded again before the end arrives, so a restart at the end shows the first frame
/// at the very clock frame after the last one.
///
/// Sound: videos play without sound; the volume is kept for callers that set it.
class VideoStream : public QObject {
    Q_OBJECT
public:
    explicit VideoStream(QObject* parent = nullptr);
    ~VideoStream() override;

    /// Opens `source` (a path, file URL or resource) and plays it from `fromSeconds`.
    /// Playing the source already open restarts it without opening the file again.
    void play(const QString& source, double fromSeconds = 0);
    void pause();
    void resume();
    void seek(double seconds);
    /// The playhead in seconds, on the application clock.
    double time() const;
    /// Stops and releases the source; pending reports are dropped. The attached display
    /// keeps its last frame until it is cleared.
    void close();

    double volume() const { return _volume; }
    /// 0 (muted) to 1; kept, not played.
    void setVolume(double volume);

    /// Frames are converted to this size, the size they are drawn at (empty: the video's
    /// own size). A change converts the frames to come again.
    void setOutputSize(QSize size);
    QSize outputSize() const { return _outputSize; }

    const QString& source() const { return _source; }
    /// A source is open and has not failed.
    bool isOpen() const { return _worker && !_failed; }
    bool isPaused() const { return _paused; }
    /// True once the end of the file was played, until the next seek or play().
    bool atEnd() const { return _ended; }
    const VideoMetadata& metadata() const { return _metadata; }
    /// The presentation time of the frame shown last (negative before the first).
    double shownFrameTime() const { return _shownTime; }
    /// Decodes on a thread of the stream's own (else as the clock steps).
    bool decodesInBackground() const;

    /// For tests: stands for a decoder that falls behind; while held nothing is decoded.
    void holdDecoding(bool held);

    Signal<const VideoMetadata&> metadataSig;
    Signal<const QString&> statusSig;
    /// Each frame at the clock frame it is due, converted to outputSize().
    Signal<const QImage&> frameSig;

private:
    void open(const QString& path);
    void restartAt(double seconds);
    void beginIfStarting();
    void report(QLatin1String status);
    void fail(QLatin1String code, const QString& reason);
    void onClockFrame();
    void showDueFrame();
    void holdWhileBehind();
    /// When the last frame ends (at most the length), or -1 while decoding has not reached it.
    double endTime() const;
    bool endIsDue() const;
    bool endWatchFires() const;
    void finishAtEnd();
    void setAnchor(double seconds);
    double length() const;
    bool isRunning() const;
    QSize effectiveOutputSize() const;

    std::unique_ptr<VideoDecodeWorker> _worker;
    QString _source;
    quint64 _generation = 0;
    double _volume = 1;
    bool _paused = false;
    bool _ended = false;
    bool _failed = false;
    bool _held = false;
    bool _starting = false;
    VideoMetadata _metadata;
    QSize _outputSize;
    double _frameDuration = 0;
    // The playhead: _anchor seconds at the clock time _anchorClock, running unless paused,
    // ended or failed.
    double _anchor = 0;
    double _anchorClock = 0;
    // Where and when the playhead last (re)started, for the watch on the end.
    double _restartFrom = 0;
    double _restartClock = 0;
    double _shownTime = -1;
    // When the decoder last gave a frame; a stalled playhead stands still.
    double _progressClock = 0;
    bool _stalled = false;
};
