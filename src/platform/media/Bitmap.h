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
    /// `image` in the form it is drawn fastest: opaque when no pixel is transparent,
    /// premultiplied otherwise. Safe on any thread (the picture decoder's worker makes it).
    static QImage drawable(const QImage& image);
    /// True when no pixel of the picture is transparent.
    static bool isOpaque(const QImage& image);
    bool isOpaque() const override { return _image.format() == QImage::Format_RGB32; }

protected:
    /// Shows a picture already in drawable() form, without looking at its pixels again.
    void setDrawableImage(const QImage& image);
    QRectF contentBounds() const override;
    void paintContent(QPainter* painter) override;

private:
    QImage _image;
    bool _smoothing;
};
