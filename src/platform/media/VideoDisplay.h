#pragma once

#include "platform/DisplayObject.h"

#include <QImage>
#include <QPointer>
#include <QVideoFrame>

class VideoStream;

/// Shows the frames of a VideoStream stretched to its own size (320 × 240 until set).
/// It is transparent until the first frame arrives and after clear(); between frames and
/// while a stream switches sources it keeps the last frame.
///
/// Frames arrive as events on the event loop; each is turned into a picture only when it
/// is drawn (on screen, in a snapshot or in a copy), once per frame.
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
    bool hasFrame() const { return _frame.isValid() || !_picture.isNull(); }
    /// Frames received since construction.
    quint64 framesReceived() const { return _framesReceived; }

protected:
    QRectF contentBounds() const override { return {0, 0, _width, _height}; }
    void paintContent(QPainter* painter) override;

private:
    void onFrame(const QVideoFrame& frame);

    QPointer<VideoStream> _stream;
    QVideoFrame _frame;
    QImage _picture;
    double _width;
    double _height;
    bool _smoothing = false;
    quint64 _framesReceived = 0;
    bool _repaintPending = false;
};
