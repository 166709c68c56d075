#include "platform/media/VideoDecodeWorker.h"

namespace {
// Frame times and clock times are sums of different fractions; they match within this.
constexpr double EPSILON = 1e-4;
} // namespace

VideoDecodeWorker::VideoDecodeWorker(std::unique_ptr<VideoDecoder> decoder, bool background, QSize outputSize)
    : _decoder(std::move(decoder)), _outputSize(outputSize)
{
    if (background)
        _thread = std::thread([this] { run(); });
}

VideoDecodeWorker::~VideoDecodeWorker()
{
    {
        const std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable())
        _thread.join();
}

void VideoDecodeWorker::run()
{
    std::unique_lock lock(_mutex);
    while (!_stop) {
        if (!step(lock))
            _wake.wait(lock);
    }
}

void VideoDecodeWorker::setOutputSize(QSize size)
{
    {
        const std::lock_guard lock(_mutex);
        _outputSize = size;
    }
    _wake.notify_all();
}

void VideoDecodeWorker::setHeld(bool held)
{
    {
        const std::lock_guard lock(_mutex);
        _held = held;
    }
    _wake.notify_all();
}

void VideoDecodeWorker::restart(double seconds)
{
    {
        const std::lock_guard lock(_mutex);
        const bool startReady = (_phase == Phase::Start && !_startNeedsSeek && !_start.empty()) ||
                                (_phase == Phase::Idle && _startComplete);
        if (seconds <= EPSILON && !_seekPending && startReady) {
            // The decoder stands right after the start kept aside: it goes on from there.
            _queue = std::move(_start);
            _start.clear();
            _decoded = _queue.size();
            _lastEnd = _queue.empty() ? 0 : _queue.back().time + _queue.back().duration;
            if (_phase == Phase::Idle) {
                // The whole video was kept: it ends after these frames again.
                _ended = true;
                _endTime = _lastEnd;
                _phase = Phase::Start;
                _startNeedsSeek = true;
                _startComplete = false;
            } else {
                _ended = false;
                _phase = Phase::Playing;
            }
        } else {
            _seekPending = true;
            _seekTo = seconds;
            _queue.clear();
            _ended = false;
            _decoded = 0;
        }
    }
    _wake.notify_all();
}

void VideoDecodeWorker::pump(double seconds)
{
    if (isBackground())
        return;
    std::unique_lock lock(_mutex);
    for (;;) {
        dropStale(seconds);
        if (pumped(seconds) || !step(lock))
            return;
    }
}

std::optional<VideoDecodeWorker::Frame> VideoDecodeWorker::take(double seconds)
{
    std::optional<Frame> due;
    {
        const std::lock_guard lock(_mutex);
        dropStale(seconds);
        if (_queue.empty() || _queue.front().time > seconds + EPSILON)
            return std::nullopt;
        due = std::move(_queue.front());
        _queue.pop_front();
    }
    _wake.notify_all();
    return due;
}

bool VideoDecodeWorker::holdsFramesOtherThan(QSize size) const
{
    const std::lock_guard lock(_mutex);
    for (const auto* frames : {&_queue, &_start})
        for (const Frame& f : *frames)
            if (f.image.size() != size)
                return true;
    return false;
}

VideoDecodeWorker::Status VideoDecodeWorker::status() const
{
    const std::lock_guard lock(_mutex);
    Status s;
    s.ended = _ended && !_seekPending;
    s.endTime = _endTime;
    s.failed = _failed;
    s.error = _error;
    s.decoded = _decoded;
    s.startReady =
        !_seekPending && ((_phase == Phase::Start && !_startNeedsSeek && _start.size() >= START_AHEAD) ||
                          (_phase == Phase::Idle && _startComplete));
    return s;
}

void VideoDecodeWorker::dropStale(double seconds)
{
    while (_queue.size() >= 2 && _queue[1].time <= seconds + EPSILON)
        _queue.pop_front();
}

bool VideoDecodeWorker::pumped(double seconds) const
{
    if (_failed || _held)
        return true;
    switch (_phase) {
    case Phase::Playing:
        return !_seekPending && !_queue.empty() && _queue.back().time > seconds + EPSILON;
    case Phase::Start:
        return !_startNeedsSeek && _start.size() >= START_AHEAD;
    case Phase::Idle:
        return !_seekPending;
    }
    return true;
}

bool VideoDecodeWorker::wantsWork() const
{
    if (_seekPending)
        return true;
    if (_failed)
        return false;
    switch (_phase) {
    case Phase::Playing:
        return _queue.size() < AHEAD;
    case Phase::Start:
        return _startNeedsSeek || _start.size() < START_AHEAD;
    case Phase::Idle:
        return false;
    }
    return false;
}

bool VideoDecodeWorker::step(std::unique_lock<std::mutex>& lock)
{
    if (_held || _stop || !wantsWork())
        return false;
    if (_seekPending) {
        const double to = _seekTo;
        _seekPending = false;
        _failed = false;
        _queue.clear();
        _start.clear();
        _phase = Phase::Playing;
        _startNeedsSeek = _startComplete = false;
        _lastEnd = to;
        lock.unlock();
        const bool ok = _decoder->seek(to);
        const QString error = ok ? QString() : _decoder->lastError();
        lock.lock();
        if (!ok && !_seekPending) {
            _failed = true;
            _error = error;
        }
        return true;
    }
    if (_phase == Phase::Start && _startNeedsSeek) {
        _startNeedsSeek = false;
        lock.unlock();
        const bool ok = _decoder->seek(0);
        lock.lock();
        // Without the start kept aside, a restart seeks as any other.
        if (!ok && !_seekPending && _phase == Phase::Start)
            _phase = Phase::Idle;
        return true;
    }

    const QSize size = _outputSize;
    lock.unlock();
    Frame frame;
    const VideoDecoder::Result result = _decoder->decode(&frame, size);
    const QString error = result == VideoDecoder::Result::Error ? _decoder->lastError() : QString();
    lock.lock();
    if (_seekPending)
        return true;
    // The result belongs to the phase in force now: a restart from the start kept aside
    // may have made the start the playing queue while one of its frames was decoded.
    const bool playing = _phase == Phase::Playing;
    switch (result) {
    case VideoDecoder::Result::Frame:
        if (playing) {
            _lastEnd = frame.time + frame.duration;
            ++_decoded;
            _anyFrame = true;
            _queue.push_back(std::move(frame));
        } else if (_phase == Phase::Start) {
            _start.push_back(std::move(frame));
        }
        break;
    case VideoDecoder::Result::End:
    case VideoDecoder::Result::Error:
        if (playing && !_anyFrame) {
            // Not a single picture from the start: the file cannot be played at all.
            _failed = true;
            _error = result == VideoDecoder::Result::Error ? error
                                                           : QStringLiteral("it holds no decodable picture");
        } else if (playing) {
            // A picture that breaks off after some frames ends the video there.
            _ended = true;
            _endTime = _lastEnd;
            _phase = Phase::Start;
            _startNeedsSeek = true;
        } else {
            _phase = Phase::Idle;
            _startComplete = result == VideoDecoder::Result::End;
            if (!_startComplete)
                _start.clear();
        }
        break;
    }
    return true;
}
