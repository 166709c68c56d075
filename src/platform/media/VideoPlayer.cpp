#include "platform/media/VideoPlayer.h"

#include "platform/DisplayObject.h"
#include "platform/Log.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoStatus.h"

VideoPlayer::VideoPlayer(double width, double height, QObject* parent) : QObject(parent)
{
    _container = new DisplayObject;
    _display = new VideoDisplay(width, height);
    _display->setSmoothing(true);
    _container->addChild(_display);
    _display->attachStream(&_stream);
    _stream.metadataSig.add(
        [this](const VideoMetadata& metadata) {
            const QPointer<VideoPlayer> self(this);
            onMetadata(metadata);
            if (self)
                metadataSig.dispatch(metadata);
        },
        this);
    _stream.statusSig.add([this](const QString& code) { handleStatus(code); }, this);
}

VideoPlayer::~VideoPlayer()
{
    dispose();
}

void VideoPlayer::handleStatus(const QString& code)
{
    const QPointer<VideoPlayer> self(this);
    onStatus(code);
    if (!self)
        return;
    // With the loop on, the seek(0) in onStatus() has already reset atEnd(), so _playing stays
    // true; without it atEnd() still holds and _playing turns false.
    if (VideoStatus::isError(code) || (code == VideoStatus::BUFFER_EMPTY && _stream.atEnd()))
        _playing = false;
    statusSig.dispatch(code);
}

void VideoPlayer::onStatus(const QString& code)
{
    if (_loop && code == VideoStatus::BUFFER_EMPTY)
        seek(0);
}

void VideoPlayer::setSource(const QString& source)
{
    if (source == _source)
        return;
    _source = source;
    // When not playing, the source is only stored; the next play() finds that it differs from the
    // stream's and opens it.
    if (_playing)
        _stream.play(source);
}

double VideoPlayer::width() const
{
    return _display ? _display->width() : 0;
}

double VideoPlayer::height() const
{
    return _display ? _display->height() : 0;
}

void VideoPlayer::setWidth(double w)
{
    if (_display)
        _display->setWidth(w);
}

void VideoPlayer::setHeight(double h)
{
    if (_display)
        _display->setHeight(h);
}

void VideoPlayer::setSize(double w, double h)
{
    if (_display)
        _display->setSize(w, h);
}

void VideoPlayer::play()
{
    if (_disposed)
        return;
    if (_source.isEmpty()) {
        Log::write(QStringLiteral("VideoPlayer"), QStringLiteral("play() without a source."));
        return;
    }
    if (_stream.isOpen() && _stream.source() == _source && !_stream.atEnd())
        _stream.resume();
    else
        _stream.play(_source);
    _playing = true;
}

void VideoPlayer::pause()
{
    _stream.pause();
    _playing = false;
}

void VideoPlayer::stop()
{
    _stream.close();
    if (_display)
        _display->clear();
    _playing = false;
}

void VideoPlayer::seek(double seconds)
{
    _stream.seek(seconds);
}

void VideoPlayer::dispose()
{
    // The destructor calls this again after an explicit dispose(); the second run must do nothing.
    if (std::exchange(_disposed, true))
        return;
    _playing = false;
    _stream.close();
    if (_display)
        _display->attachStream(nullptr);
    if (DisplayObject* container = _container) {
        // A container that was never placed in the tree has no parent to remove it from, so it is
        // deleted directly.
        if (DisplayObject* parent = container->parentObject())
            parent->removeChild(container);
        else
            delete container;
    }
}
