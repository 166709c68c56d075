#include "platform/media/VideoStream.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/media/MediaSource.h"
#include "platform/media/VideoDecodeWorker.h"
#include "platform/media/VideoStatus.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace {
// Frame times and clock times are sums of different fractions; they match within this.
constexpr double EPSILON = 1e-4;
// How long the playhead runs on without a new frame from the decoder; past it, the
// playhead waits for the decoder. A long clock step (a slow display frame) is no stall:
// the frames decoded meanwhile are taken at the next step.
constexpr double STALL_ALLOWANCE = 0.25;
// A video still not at its end this long after the clock has passed its length is ended
// by the stream, so that loops and end handlers go on even when decoding stalls.
constexpr double END_GRACE = 1.5;

void log(const QString& message)
{
    Log::write(QStringLiteral("VideoStream"), message);
}

double clockNow()
{
    return Clock::instance().now();
}
} // namespace

VideoStream::VideoStream(QObject* parent) : QObject(parent)
{
    Clock::instance().frame.add([this] { onClockFrame(); }, this);
}

VideoStream::~VideoStream() = default;

void VideoStream::play(const QString& source, double fromSeconds)
{
    ++_generation;
    const bool reuse = isOpen() && source == _source;
    _source = source;
    _paused = false;
    _ended = false;
    if (!reuse) {
        _worker.reset();
        _failed = false;
        _metadata = {};
        _shownTime = -1;
        const QString path = MediaSource::localPath(source);
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            fail(VideoStatus::STREAM_NOT_FOUND, path.isEmpty()
                                                    ? QStringLiteral("it does not name a local file")
                                                    : QStringLiteral("the file does not exist"));
            return;
        }
        open(path);
        if (_failed)
            return;
    }
    restartAt(std::max(0.0, fromSeconds));
    if (_failed)
        return;
    report(VideoStatus::PLAY_START);
    QMetaObject::invokeMethod(
        this,
        [this, generation = _generation, metadata = _metadata] {
            if (generation == _generation)
                metadataSig.dispatch(metadata);
        },
        Qt::QueuedConnection);
}

void VideoStream::open(const QString& path)
{
    auto decoder = std::make_unique<VideoDecoder>();
    QString error;
    if (!decoder->open(path, &error)) {
        fail(VideoStatus::FILE_STRUCTURE_INVALID,
             QStringLiteral("it is not a playable video (%1)").arg(error));
        return;
    }
    _metadata = {decoder->size().width(), decoder->size().height(), decoder->duration()};
    _frameDuration = decoder->frameDuration();
    _worker = std::make_unique<VideoDecodeWorker>(std::move(decoder), Clock::instance().isRunning(),
                                                  effectiveOutputSize());
    _worker->setHeld(_held);
}

void VideoStream::restartAt(double seconds)
{
    const double to = length() > 0 ? std::min(seconds, length()) : seconds;
    setAnchor(to);
    _restartFrom = to;
    // The playhead starts moving at the next clock frame, which shows the frame for `to`.
    _starting = true;
    // At the very end the last frame shows.
    _worker->restart(length() > 0 ? std::min(to, std::max(0.0, length() - _frameDuration)) : to);
    // Decoding as the clock steps: the first frame is there before the next step, and a
    // file that cannot be decoded fails at once.
    _worker->pump(to);
    if (const auto status = _worker->status(); status.failed)
        fail(_shownTime < 0 ? VideoStatus::FILE_STRUCTURE_INVALID : VideoStatus::PLAY_FAILED,
             QStringLiteral("it cannot be decoded (%1)").arg(status.error));
}

void VideoStream::close()
{
    ++_generation;
    _worker.reset();
    _source.clear();
    _paused = _ended = _failed = _starting = false;
    _metadata = {};
    _shownTime = -1;
    setAnchor(0);
}

void VideoStream::pause()
{
    if (!isOpen() || _paused)
        return;
    setAnchor(time());
    _paused = true;
    report(VideoStatus::PAUSE_NOTIFY);
}

void VideoStream::resume()
{
    if (!isOpen() || !_paused)
        return;
    _paused = false;
    setAnchor(_anchor);
    // The watch on the end and on stalls counts from here.
    _restartFrom = _anchor;
    _restartClock = _progressClock = clockNow();
    report(VideoStatus::UNPAUSE_NOTIFY);
}

void VideoStream::seek(double seconds)
{
    if (!isOpen())
        return;
    _ended = false;
    restartAt(std::max(0.0, seconds));
    if (!_failed)
        report(VideoStatus::SEEK_NOTIFY);
}

double VideoStream::time() const
{
    if (!isOpen())
        return 0;
    double t = _anchor;
    if (isRunning())
        t += clockNow() - _anchorClock;
    if (length() > 0)
        t = std::min(t, length());
    return std::max(0.0, t);
}

bool VideoStream::isRunning() const
{
    return isOpen() && !_paused && !_ended && !_starting;
}

void VideoStream::beginIfStarting()
{
    if (!_starting)
        return;
    _starting = false;
    setAnchor(_anchor);
    _restartFrom = _anchor;
    _restartClock = _progressClock = clockNow();
    _stalled = false;
}

double VideoStream::length() const
{
    return _metadata.duration;
}

void VideoStream::setAnchor(double seconds)
{
    _anchor = seconds;
    _anchorClock = clockNow();
}

void VideoStream::setVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
}

void VideoStream::setOutputSize(QSize size)
{
    if (size == _outputSize)
        return;
    _outputSize = size;
    if (!isOpen())
        return;
    const QSize effective = effectiveOutputSize();
    _worker->setOutputSize(effective);
    // Frames decoded ahead at the old size are decoded again at the new one.
    if (!_ended && _worker->holdsFramesOtherThan(effective))
        _worker->restart(time());
}

QSize VideoStream::effectiveOutputSize() const
{
    return _outputSize.isEmpty() ? QSize(_metadata.width, _metadata.height) : _outputSize;
}

bool VideoStream::decodesInBackground() const
{
    return _worker && _worker->isBackground();
}

void VideoStream::holdDecoding(bool held)
{
    _held = held;
    if (_worker)
        _worker->setHeld(held);
}

void VideoStream::report(QLatin1String status)
{
    const QString code(status);
    QMetaObject::invokeMethod(
        this,
        [this, generation = _generation, code] {
            if (generation == _generation)
                statusSig.dispatch(code);
        },
        Qt::QueuedConnection);
}

void VideoStream::fail(QLatin1String code, const QString& reason)
{
    _failed = true;
    _worker.reset();
    log(QStringLiteral("Could not play the video \"%1\": %2.").arg(_source, reason));
    report(code);
}

void VideoStream::onClockFrame()
{
    if (!isOpen())
        return;
    if (!_paused)
        beginIfStarting();
    _worker->pump(time());
    if (const auto status = _worker->status(); status.failed) {
        fail(_shownTime < 0 ? VideoStatus::FILE_STRUCTURE_INVALID : VideoStatus::PLAY_FAILED,
             QStringLiteral("it cannot be decoded (%1)").arg(status.error));
        return;
    }
    const QPointer<VideoStream> self(this);
    showDueFrame();
    if (!self || !isRunning())
        return;
    holdWhileBehind();
    if (!endIsDue() && !endWatchFires())
        return;
    finishAtEnd();
    // A handler that restarts the video at its end shows the first frame at this very
    // clock frame, right after the last.
    if (self && isOpen() && !_paused && !_ended) {
        beginIfStarting();
        _worker->pump(time());
        showDueFrame();
    }
}

void VideoStream::showDueFrame()
{
    auto frame = _worker->take(time());
    if (!frame)
        return;
    _shownTime = frame->time;
    _progressClock = clockNow();
    _stalled = false;
    frameSig.dispatch(frame->image);
}

void VideoStream::holdWhileBehind()
{
    if (_worker->status().ended)
        return;
    if (!_stalled && clockNow() - _progressClock > STALL_ALLOWANCE) {
        _stalled = true;
        setAnchor(time());
    } else if (_stalled) {
        setAnchor(_anchor);
    }
}

double VideoStream::endTime() const
{
    const auto status = _worker->status();
    if (!status.ended)
        return -1;
    return length() > 0 ? std::min(status.endTime, length()) : status.endTime;
}

bool VideoStream::endIsDue() const
{
    const double end = endTime();
    return end >= 0 && time() >= end - EPSILON;
}

bool VideoStream::endWatchFires() const
{
    if (length() <= 0 || clockNow() - _restartClock < length() - _restartFrom + END_GRACE)
        return false;
    log(QStringLiteral("The video \"%1\" did not reach its end in time; ending it.").arg(_source));
    return true;
}

void VideoStream::finishAtEnd()
{
    const double end = endTime();
    _ended = true;
    setAnchor(end >= 0 ? end : length());
    const QPointer<VideoStream> self(this);
    const quint64 generation = _generation;
    statusSig.dispatch(QString(VideoStatus::PLAY_STOP));
    if (self && generation == _generation)
        statusSig.dispatch(QString(VideoStatus::BUFFER_EMPTY));
}
