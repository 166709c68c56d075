#pragma once

#include "platform/DisplayObject.h"

#include <QImage>

/// A picture in the display tree, drawn at its own pixel size from its origin. Its
/// content bounds are the picture's size; setWidth/setHeight scale it. Smoothing
/// filters the picture when it is drawn scaled, rotated or in perspective.
class Bitmap : public DisplayObject {
    Q_OBJECT
public:
    explicit Bitmap(const QImage& image = {}, bool smoothing = false);

    const QImage& image() const { return _image; }
    void setImage(const QImage& image);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool on);
    /// Releases the picture's memory; the component then shows nothing.
    void dispose() { setImage({}); }

    /// Draws `image` stretched over `target`, filtered or not, leaving the painter's own
    /// filtering as it was (the view does not save painter state between components).
    static void drawImage(QPainter* painter, const QRectF& target, const QImage& image, bool smoothing);
    /// True when no pixel of the picture is transparent.
    static bool isOpaque(const QImage& image);
    bool isOpaque() const override { return _image.format() == QImage::Format_RGB32; }

protected:
    QRectF contentBounds() const override;
    void paintContent(QPainter* painter) override;

private:
    QImage _image;
    bool _smoothing;
};
