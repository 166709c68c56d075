#include "platform/media/VideoDisplay.h"

#include "platform/media/Bitmap.h"
#include "platform/media/VideoStream.h"

#include <algorithm>
#include <cmath>

VideoDisplay::VideoDisplay(double width, double height) : _width(width), _height(height)
{
    setMayOcclude();
}

VideoDisplay::~VideoDisplay()
{
    attachStream(nullptr);
}

void VideoDisplay::attachStream(VideoStream* stream)
{
    if (_stream)
        _stream->frameSig.removeGuarded(this);
    _stream = stream;
    if (!stream)
        return;
    stream->frameSig.add([this](const QImage& frame) { onFrame(frame); }, this);
    stream->setOutputSize(drawnSize());
}

void VideoDisplay::setWidth(double w)
{
    setSize(w, _height);
}

void VideoDisplay::setHeight(double h)
{
    setSize(_width, h);
}

void VideoDisplay::setSize(double w, double h)
{
    _width = std::max(0.0, w);
    _height = std::max(0.0, h);
    if (_stream)
        _stream->setOutputSize(drawnSize());
    contentChanged();
}

QSize VideoDisplay::drawnSize() const
{
    return {int(std::lround(_width)), int(std::lround(_height))};
}

void VideoDisplay::setSmoothing(bool on)
{
    _smoothing = on;
    update();
}

void VideoDisplay::clear()
{
    _picture = {};
    update();
}

void VideoDisplay::onFrame(const QImage& frame)
{
    if (frame.isNull())
        return;
    _picture = frame;
    ++_framesReceived;
    update();
}

void VideoDisplay::paintContent(QPainter* painter)
{
    if (!_picture.isNull() && _width > 0 && _height > 0)
        Bitmap::drawImage(painter, contentBounds(), _picture, _smoothing);
}

void VideoDisplay::onRemovedFromStage()
{
    if (_stream)
        _stream->close();
}
