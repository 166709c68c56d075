#pragma once

#include <QElapsedTimer>
#include <QString>

#include <vector>

/// The app's own frame timing, for benchmarks: the main-thread time of every frame (the
/// clock's step with its tweens and handlers, and every event handled until the next step:
/// painting, input, queued calls), and named moments as wall-clock times. Off unless a
/// file is given.
///
/// File format, written when the app quits: lines "# mark NAME EPOCH_MS FRAMES" for the
/// moments (FRAMES: how many frames had closed by then), then one line per frame with its
/// time in milliseconds.
class FrameStats {
public:
    static FrameStats& instance();

    /// Starts anew, writing to `file`.
    void enable(const QString& file);
    bool enabled() const { return !_file.isEmpty(); }

    /// Work on the main thread that belongs to the current frame; nested calls count once.
    void beginWork();
    void endWork();
    /// A new frame begins: the time gathered so far closes the previous one (work in
    /// progress is split at this moment).
    void nextFrame();
    void mark(const QString& name);
    /// Writes the file; returns false (with a message on stderr) when it cannot.
    bool write() const;

    const std::vector<double>& frameMillis() const { return _frames; }

private:
    FrameStats() = default;

    struct Mark {
        QString name;
        qint64 epochMs;
        size_t frames;
    };
    QString _file;
    QElapsedTimer _timer;
    int _depth = 0;
    qint64 _workStart = 0;
    qint64 _frameNs = 0;
    bool _started = false;
    std::vector<double> _frames;
    std::vector<Mark> _marks;
};

/// Counts the enclosing scope as frame work when frame stats are on.
class FrameWorkScope {
public:
    FrameWorkScope() : _on(FrameStats::instance().enabled())
    {
        if (_on)
            FrameStats::instance().beginWork();
    }
    ~FrameWorkScope()
    {
        if (_on)
            FrameStats::instance().endWork();
    }
    FrameWorkScope(const FrameWorkScope&) = delete;
    FrameWorkScope& operator=(const FrameWorkScope&) = delete;

private:
    bool _on;
};
