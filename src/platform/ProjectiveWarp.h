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
/// The result matches Qt's bilinear sampling and its edges, antialiased or not as the painter
/// asks: a window may keep pixels Qt drew on the frame a map came to rest next to pixels the
/// warp drew later, and the two must not show a seam.
class ProjectiveWarp {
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
    /// The device pixels of one row that the picture covers, [begin, end).
    struct Span {
        int begin = 0;
        int end = 0;
    };
    /// A pixel on the picture's outline, covered only in part: its place in the output and
    /// its coverage, 0..256.
    struct Edge {
        std::int32_t pixel = 0;
        quint16 cover = 0;
    };

    void rebuild(QPoint offset, QSize sourceSize, qsizetype stride, QRect device, bool antialiased);
    static Tap tapAt(double x, int w, double y, int h, qsizetype stride);
    void sample(const QImage& source);

    QTransform _map;
    QPoint _offset;
    QSize _sourceSize;
    qsizetype _stride = 0;
    QRect _device;
    bool _antialiased = false;
    std::vector<Span> _rows;
    /// The taps of every row's span, row after row; empty while no map is worked out.
    std::vector<Tap> _taps;
    std::vector<Edge> _edges;
    QImage _out;
};
