#include "platform/media/VideoStream.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/media/MediaSource.h"
#include "platform/media/VideoStatus.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace {
// How far the playhead may run ahead of the backend's last position update. The backend
// updates it about every 80 ms, as an event that a busy moment of the loop can hold up; a
// stalled backend stops updating, and the playhead stops this long after.
constexpr double MAX_EXTRAPOLATION = 1.0;

void log(const QString& message)
{
    Log::write(QStringLiteral("VideoStream"), message);
}
} // namespace

VideoStream::VideoStream(QObject* parent) : QObject(parent)
{
    // The backend delivers from its own threads; the connection queues onto this loop.
    connect(&_sink, &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame) { frameSig.dispatch(frame); });
    Clock::instance().frame.add([this] { watchForEnd(); }, this);
}

VideoStream::~VideoStream()
{
    dropPlayer();
}

void VideoStream::play(const QString& source, double fromSeconds)
{
    ++_generation;
    const bool reuse = isOpen() && source == _source;
    _source = source;
    _paused = false;
    _ended = false;
    _metadataReported = false;
    if (!reuse) {
        dropPlayer();
        _failed = false;
        _metadata = {};
        const QString path = MediaSource::localPath(source);
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            fail(VideoStatus::STREAM_NOT_FOUND, path.isEmpty()
                                                    ? QStringLiteral("it does not name a local file")
                                                    : QStringLiteral("the file does not exist"));
            return;
        }
        openPlayer(path);
        if (_failed)
            return;
    }
    moveTo(std::max(0.0, fromSeconds));
    _player->play();
    report(VideoStatus::PLAY_START);
    reportMetadata(false);
}

void VideoStream::openPlayer(const QString& path)
{
    _player = std::make_unique<QMediaPlayer>();
    QMediaPlayer* p = _player.get();
    connect(p, &QMediaPlayer::mediaStatusChanged, this, &VideoStream::onMediaStatus);
    connect(p, &QMediaPlayer::errorOccurred, this, &VideoStream::onError);
    connect(p, &QMediaPlayer::positionChanged, this, &VideoStream::onPosition);
    connect(p, &QMediaPlayer::metaDataChanged, this, [this] { reportMetadata(false); });
    connect(p, &QMediaPlayer::durationChanged, this, [this] { reportMetadata(false); });
    p->setVideoSink(&_sink);
    updateAudioOutput();
    // The backend opens the file inside setSource and may report on it right there;
    // metadata wait until play() has reported the start.
    _starting = true;
    p->setSource(MediaSource::url(path));
    _starting = false;
}

void VideoStream::dropPlayer()
{
    if (!_player)
        return;
    _player->disconnect(this);
    _player->stop();
    _player.reset();
    _audio.reset();
}

void VideoStream::close()
{
    ++_generation;
    dropPlayer();
    _source.clear();
    _paused = _ended = _failed = false;
    _metadata = {};
    setAnchor(0);
}

void VideoStream::pause()
{
    if (!isOpen() || _paused)
        return;
    setAnchor(time());
    _paused = true;
    if (!_ended)
        _player->pause();
    report(VideoStatus::PAUSE_NOTIFY);
}

void VideoStream::resume()
{
    if (!isOpen() || !_paused)
        return;
    _paused = false;
    setAnchor(_anchor);
    // The wall-clock watch on the end counts from here.
    _restartFrom = _anchor;
    _sinceRestart.start();
    if (!_ended)
        _player->play();
    report(VideoStatus::UNPAUSE_NOTIFY);
}

void VideoStream::seek(double seconds)
{
    if (!isOpen())
        return;
    double to = std::max(0.0, seconds);
    if (const double length = _player->duration() / 1000.0; length > 0)
        to = std::min(to, length);
    _ended = false;
    moveTo(to);
    // At the end the backend has stopped; a seek plays on from the new place.
    if (!_paused)
        _player->play();
    report(VideoStatus::SEEK_NOTIFY);
}

void VideoStream::moveTo(double seconds)
{
    setAnchor(seconds);
    _restartFrom = seconds;
    _sinceRestart.start();
    _reopened = false;
    // Qt 6.4's FFmpeg backend delivers no more frames after a position change during
    // playback; one made while paused is sound.
    if (_player->playbackState() == QMediaPlayer::PlayingState)
        _player->pause();
    _player->setPosition(std::llround(seconds * 1000));
}

double VideoStream::time() const
{
    if (!isOpen())
        return 0;
    double t = _anchor;
    if (isRunning())
        t += std::min(_sinceAnchor.nsecsElapsed() / 1e9, MAX_EXTRAPOLATION);
    if (const double length = _player->duration() / 1000.0; length > 0)
        t = std::min(t, length);
    return t;
}

bool VideoStream::isRunning() const
{
    return isOpen() && !_paused && !_ended && _player->playbackState() == QMediaPlayer::PlayingState;
}

void VideoStream::setAnchor(double seconds)
{
    _anchor = seconds;
    _sinceAnchor.start();
}

void VideoStream::setVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    updateAudioOutput();
}

void VideoStream::updateAudioOutput()
{
    bool wanted = _volume > 0;
    // Asked only when sound is wanted: muted streams never touch the audio system.
    if (wanted && !_audio && QMediaDevices::audioOutputs().isEmpty()) {
        wanted = false;
        if (!std::exchange(_warnedNoAudioDevice, true))
            log(QStringLiteral("There is no audio device: videos play without sound."));
    }
    if (!wanted) {
        if (_player)
            _player->setAudioOutput(nullptr);
        _audio.reset();
        return;
    }
    if (!_audio)
        _audio = std::make_unique<QAudioOutput>();
    _audio->setVolume(static_cast<float>(_volume));
    if (_player && _player->audioOutput() != _audio.get())
        _player->setAudioOutput(_audio.get());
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
    // The player may be reporting from inside one of its own calls: it is stopped from the
    // event loop and kept, silenced, until the next play() or close().
    _failed = true;
    if (_player)
        QMetaObject::invokeMethod(_player.get(), &QMediaPlayer::stop, Qt::QueuedConnection);
    log(QStringLiteral("Could not play the video \"%1\": %2.").arg(_source, reason));
    report(code);
}

void VideoStream::onError(QMediaPlayer::Error error, const QString& text)
{
    if (_failed)
        return;
    const QString detail = text.isEmpty() ? QStringLiteral("no details") : text;
    if (error == QMediaPlayer::ResourceError || error == QMediaPlayer::FormatError)
        fail(VideoStatus::FILE_STRUCTURE_INVALID,
             QStringLiteral("it is not a playable video (%1)").arg(detail));
    else
        fail(VideoStatus::PLAY_FAILED, QStringLiteral("playback failed (%1)").arg(detail));
}

void VideoStream::onMediaStatus(QMediaPlayer::MediaStatus status)
{
    if (_failed)
        return;
    switch (status) {
    case QMediaPlayer::InvalidMedia:
        fail(VideoStatus::FILE_STRUCTURE_INVALID, QStringLiteral("it is not a playable video"));
        break;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        reportMetadata(true);
        break;
    case QMediaPlayer::EndOfMedia:
        onEnd();
        break;
    default:
        break;
    }
}

void VideoStream::onEnd()
{
    if (_ended)
        return;
    if (endedTooSoon() && !_reopened) {
        // Qt 6.4's FFmpeg backend now and then reports the end once more right after a
        // restart, and stops there: play on with a fresh player, once per restart. The
        // player that reports must not be freed inside its own report.
        QMetaObject::invokeMethod(
            this,
            [this, generation = _generation] {
                if (generation == _generation)
                    reopen();
            },
            Qt::QueuedConnection);
        return;
    }
    finishAtEnd();
}

void VideoStream::finishAtEnd()
{
    _ended = true;
    setAnchor(_player->duration() > 0 ? _player->duration() / 1000.0 : _anchor);
    report(VideoStatus::PLAY_STOP);
    report(VideoStatus::BUFFER_EMPTY);
}

void VideoStream::watchForEnd()
{
    // Qt 6.4's FFmpeg backend now and then never reports the end of a clip that was
    // started from a time or sought while playing. Once the clip is well past its end by
    // the wall clock, the stream ends it itself, so loops and end handlers go on.
    constexpr double END_GRACE = 1.5;
    if (!isOpen() || _failed || _ended || _paused || !_sinceRestart.isValid())
        return;
    const double length = _player->duration() / 1000.0;
    if (length <= 0)
        return;
    const double playedSinceRestart = _sinceRestart.nsecsElapsed() / 1e9;
    if (playedSinceRestart < length - _restartFrom + END_GRACE)
        return;
    log(QStringLiteral("The video \"%1\" reported no end; ending it.").arg(_source));
    finishAtEnd();
}

bool VideoStream::endedTooSoon() const
{
    const double remaining = _player->duration() / 1000.0 - _restartFrom;
    return remaining > 0 && _sinceRestart.nsecsElapsed() / 1e9 < remaining / 2;
}

void VideoStream::reopen()
{
    if (!isOpen())
        return;
    const double from = _restartFrom;
    dropPlayer();
    openPlayer(MediaSource::localPath(_source));
    if (_failed)
        return;
    moveTo(from);
    _reopened = true;
    if (!_paused)
        _player->play();
}

void VideoStream::onPosition(qint64 ms)
{
    // After the end the backend still moves its position back to the last frame.
    if (_failed || _ended)
        return;
    setAnchor(ms / 1000.0);
}

void VideoStream::reportMetadata(bool whenIncomplete)
{
    if (_starting || _metadataReported || !isOpen())
        return;
    QSize size = _player->metaData().value(QMediaMetaData::Resolution).toSize();
    if (!size.isValid() && !_player->videoTracks().isEmpty())
        size = _player->videoTracks().constFirst().value(QMediaMetaData::Resolution).toSize();
    const double duration = _player->duration() / 1000.0;
    if (!whenIncomplete && (!size.isValid() || duration <= 0))
        return;
    _metadataReported = true;
    _metadata = {std::max(0, size.width()), std::max(0, size.height()), std::max(0.0, duration)};
    QMetaObject::invokeMethod(
        this,
        [this, generation = _generation, metadata = _metadata] {
            if (generation == _generation)
                metadataSig.dispatch(metadata);
        },
        Qt::QueuedConnection);
}
