#include "platform/media/VideoDisplay.h"

#include "platform/Clock.h"

#include "platform/media/Bitmap.h"
#include "platform/media/VideoStream.h"

#include <algorithm>

VideoDisplay::VideoDisplay(double width, double height) : _width(width), _height(height) {}

VideoDisplay::~VideoDisplay()
{
    attachStream(nullptr);
}

void VideoDisplay::attachStream(VideoStream* stream)
{
    if (_stream)
        _stream->frameSig.removeGuarded(this);
    _stream = stream;
    if (stream)
        stream->frameSig.add([this](const QVideoFrame& frame) { onFrame(frame); }, this);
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
    contentChanged();
}

void VideoDisplay::setSmoothing(bool on)
{
    _smoothing = on;
    update();
}

void VideoDisplay::clear()
{
    _frame = {};
    _picture = {};
    update();
}

void VideoDisplay::onFrame(const QVideoFrame& frame)
{
    // Backends send an empty frame when they stop or switch sources.
    if (!frame.isValid())
        return;
    _frame = frame;
    ++_framesReceived;
    // Videos deliver frames at their own moments; repainting on the next display frame
    // lets one repaint of the stage serve every video that moved since the last one.
    if (!_repaintPending) {
        _repaintPending = true;
        Clock::instance().frame.addOnce([this] {
            _repaintPending = false;
            update();
        }, this);
    }
}

void VideoDisplay::paintContent(QPainter* painter)
{
    if (_frame.isValid()) {
        _picture = _frame.toImage();
        // The decoder's buffer goes back as soon as the picture is made.
        _frame = {};
    }
    if (!_picture.isNull() && _width > 0 && _height > 0)
        Bitmap::drawImage(painter, contentBounds(), _picture, _smoothing);
}
