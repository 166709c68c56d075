#pragma once

#include "platform/DisplayObject.h"

#include <QImage>
#include <QPointer>

class VideoStream;

/// Shows the frames of a VideoStream stretched to its own size (320 × 240 until set).
/// It is transparent until the first frame arrives and after clear(); between frames and
/// while a stream switches sources it keeps the last frame.
///
/// The stream converts its frames to the display's size, so a frame is drawn as it comes:
/// an opaque copy of its pixels where the display is not turned, scaled or faded. Leaving
/// the stage closes the stream (a display joins once, so it never plays again).
class VideoDisplay : public DisplayObject {
    Q_OBJECT
public:
    explicit VideoDisplay(double width = 320, double height = 240);
    ~VideoDisplay() override;

    /// Shows `stream`'s frames from now on (null: none).
    void attachStream(VideoStream* stream);
    VideoStream* stream() const { return _stream; }

    void setWidth(double w) override;
    void setHeight(double h) override;
    void setSize(double w, double h);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool on);

    /// Drops the frame shown: transparent until the next one.
    void clear();
    bool hasFrame() const { return !_picture.isNull(); }
    /// The frame shown (null before the first and after clear()).
    const QImage& picture() const { return _picture; }
    /// Frames received since construction.
    quint64 framesReceived() const { return _framesReceived; }

    bool isOpaque() const override { return hasFrame(); }

protected:
    /// A display that leaves the stage closes its stream: the decoder and its thread stop
    /// now, not when the owner of the stream is freed.
    void onRemovedFromStage() override;
    QRectF contentBounds() const override { return {0, 0, _width, _height}; }
    void paintContent(QPainter* painter) override;

private:
    void onFrame(const QImage& frame);
    QSize drawnSize() const;

    QPointer<VideoStream> _stream;
    QImage _picture;
    double _width;
    double _height;
    bool _smoothing = false;
    quint64 _framesReceived = 0;
};
