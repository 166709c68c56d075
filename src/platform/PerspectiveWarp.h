#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

#include <cstdint>
#include <vector>

class QPainter;

/// Lays a flat picture down through a fixed projective map on the raster engine.
///
/// Qt's smooth projective drawing inverts the map for every pixel of every frame. A component
/// in perspective (the home screen's side panels) keeps one map for as long as it stands
/// still, so the source position of each device pixel is worked out once, when the map, the
/// picture's size or its place change, and each frame only samples: a bilinear blend of four
/// premultiplied pixels, written into a device-aligned picture that is laid down unscaled.
/// The result matches Qt's bilinear sampling, so texts stay as sharp as before.
class PerspectiveWarp {
public:
    /// Draws `source`, whose top-left lies at `offset` in the painter's logical coordinates,
    /// through the painter's world transform. Returns false, having drawn nothing, where the
    /// painter is not a raster one or its transform is not projective: the caller then draws
    /// the picture as usual.
    bool draw(QPainter* painter, const QImage& source, QPoint offset);

private:
    /// Where one device pixel samples: the top-left of its four source pixels and the
    /// weights, 0..256, of the right and lower ones.
    struct Tap {
        std::int32_t index = 0;
        quint16 fx = 0;
        quint16 fy = 0;
    };
    /// The device pixels of one row that lie on the picture, [begin, end).
    struct Span {
        int begin = 0;
        int end = 0;
    };

    void rebuild(QPoint offset, QSize sourceSize, qsizetype stride, QRect device);
    static Tap tapAt(double x, int w, double y, int h, qsizetype stride);
    void sample(const QImage& source);

    QTransform _map;
    QPoint _offset;
    QSize _sourceSize;
    qsizetype _stride = 0;
    QRect _device;
    std::vector<Span> _rows;
    /// The taps of every row's span, row after row; empty while no map is worked out.
    std::vector<Tap> _taps;
    QImage _out;
};
