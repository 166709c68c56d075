#pragma once

#include "platform/media/VideoDecoder.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

/// Keeps a few frames of one video decoded ahead of its playhead, on a thread of its own
/// (background) or on the caller's thread when asked to (pump(); tests stepping the
/// application clock decode this way, so each step shows exactly the frame for its time).
///
/// At the end of the file the worker decodes the start of the file again and keeps it
/// aside: a restart from 0 then has its first frames at once, and a loop shows the first
/// frame right after the last.
///
/// Every public call is made from one thread (the main thread); they never wait for a
/// frame to be decoded, only for the worker to leave the queue (and, on destruction, to
/// finish the frame it is on).
class VideoDecodeWorker {
public:
    using Frame = VideoDecoder::Frame;

    struct Status {
        /// The file's end was reached after the frames now queued; they end at endTime.
        bool ended = false;
        double endTime = 0;
        /// Decoding cannot go on; the reason is in error.
        bool failed = false;
        QString error;
        /// Frames decoded since the last restart.
        quint64 decoded = 0;
        /// The start of the file is decoded for a restart from 0.
        bool startReady = false;
    };

    /// Frames kept decoded ahead, and frames of the start kept for a restart. Each kept
    /// frame of the home background is 4 MB, so they are as few as keep every frame on
    /// time: two ahead leave a decoder two frames' time (83 ms at 24 fps) for a frame that
    /// takes a few milliseconds, and one frame of the start is enough, since after a
    /// restart the decoder stands right after it with a frame's time to decode the next.
    static constexpr size_t AHEAD = 2;
    static constexpr size_t START_AHEAD = 1;

    VideoDecodeWorker(std::unique_ptr<VideoDecoder> decoder, bool background, QSize outputSize);
    ~VideoDecodeWorker();

    bool isBackground() const { return _thread.joinable(); }
    /// Frames decoded from now on are converted to `size`.
    void setOutputSize(QSize size);
    /// Plays on from `seconds`: the frames queued are dropped, and decoding goes on from
    /// there (at once from the start decoded ahead, for 0).
    void restart(double seconds);
    /// Decodes on the calling thread until the frame shown at `seconds` and the one after
    /// it are queued, or the end and the start after it are decoded. Nothing in background.
    void pump(double seconds);
    /// The newest queued frame that is due at `seconds`; the frames before it are dropped.
    std::optional<Frame> take(double seconds);
    /// The output size the queued frames were converted to differs from `size`.
    bool holdsFramesOtherThan(QSize size) const;
    Status status() const;

    /// Stands for a decoder that falls behind: while held, nothing more is decoded.
    void setHeld(bool held);

private:
    enum class Phase { Playing, Start, Idle };
    bool step(std::unique_lock<std::mutex>& lock);
    bool wantsWork() const;
    void dropStale(double seconds);
    bool pumped(double seconds) const;
    void run();

    std::unique_ptr<VideoDecoder> _decoder;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Frame> _queue;
    std::deque<Frame> _start;
    Phase _phase = Phase::Playing;
    bool _startNeedsSeek = false;
    bool _startComplete = false;
    bool _seekPending = false;
    double _seekTo = 0;
    bool _ended = false;
    double _endTime = 0;
    double _lastEnd = 0;
    bool _failed = false;
    QString _error;
    quint64 _decoded = 0;
    bool _anyFrame = false;
    QSize _outputSize;
    bool _held = false;
    bool _stop = false;
    std::thread _thread;
};
