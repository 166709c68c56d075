#include "platform/ProjectiveWarp.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// x·a + y·b per channel of two premultiplied pixels, with a + b <= 256: two channels at a
/// time in one 32-bit product each.
inline quint32 blend(quint32 x, quint32 a, quint32 y, quint32 b)
{
    const quint32 rb = ((x & 0xff00ff) * a + (y & 0xff00ff) * b) >> 8;
    const quint32 ag = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    return (ag & 0xff00ff00) | (rb & 0xff00ff);
}

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

/// Half the diagonal of a pixel: a pixel whose centre lies this far inside every edge is
/// covered whole, this far outside one edge not at all.
constexpr double HALF_DIAGONAL = 0.70711;

/// The share of the device pixel (x, y) that the convex quadrilateral `quad` covers, in
/// 0..256: the exact area, as Qt's antialiasing rasterizer works it out.
int coverage(const std::array<QPointF, 4>& quad, int x, int y)
{
    // The pixel's square, clipped by each edge's half-plane in turn; what is left is the
    // part inside. The caller orders the quad's corners so that its inside lies to the left
    // of each edge (a positive cross product).
    const QPointF centre(x + 0.5, y + 0.5);
    bool whole = true;
    for (size_t i = 0; i < 4; ++i) {
        const QPointF a = quad[i], edge = quad[(i + 1) % 4] - a;
        const double length = std::hypot(edge.x(), edge.y());
        const double distance = length > 0 ? cross(edge, centre - a) / length : 0;
        if (distance <= -HALF_DIAGONAL)
            return 0;
        whole = whole && distance >= HALF_DIAGONAL;
    }
    if (whole)
        return 256;
    // Each cut adds at most one corner: four cuts of a square leave at most eight.
    std::array<QPointF, 8> polygon{QPointF(x, y), QPointF(x + 1, y), QPointF(x + 1, y + 1),
                                   QPointF(x, y + 1)};
    std::array<QPointF, 8> clipped;
    size_t corners = 4;
    for (size_t i = 0; i < 4 && corners > 0; ++i) {
        const QPointF a = quad[i], edge = quad[(i + 1) % 4] - a;
        size_t kept = 0;
        for (size_t j = 0; j < corners; ++j) {
            const QPointF p = polygon[j], q = polygon[(j + 1) % corners];
            const double sp = cross(edge, p - a), sq = cross(edge, q - a);
            if (sp >= 0)
                clipped[kept++] = p;
            if ((sp >= 0) != (sq >= 0))
                clipped[kept++] = p + (q - p) * (sp / (sp - sq));
        }
        polygon = clipped;
        corners = kept;
    }
    double area = 0;
    for (size_t j = 0; j < corners; ++j)
        area += cross(polygon[j], polygon[(j + 1) % corners]);
    return std::clamp(int(std::lround(std::abs(area) / 2 * 256)), 0, 256);
}

} // namespace

bool ProjectiveWarp::draw(QPainter* painter, const QImage& source, QPoint offset)
{
    const QTransform map = painter->combinedTransform();
    const QPaintDevice* device = painter->device();
    const QPaintEngine* engine = painter->paintEngine();
    if (map.type() != QTransform::TxProject || !engine || engine->type() != QPaintEngine::Raster || !device ||
        device->devicePixelRatio() != 1 || source.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QRect placed = map.mapRect(QRectF(offset, source.size())).toAlignedRect() &
                         QRect(0, 0, device->width(), device->height());
    if (placed.isEmpty())
        return true;
    if (source.width() < 2 || source.height() < 2)
        return false;
    const qsizetype stride = source.bytesPerLine() / 4;
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    if (map != _map || offset != _offset || source.size() != _sourceSize || stride != _stride ||
        placed != _device || antialiased != _antialiased) {
        // A map that moves (a panel flying in) is drawn the usual way; the positions are
        // worked out once it has come to rest.
        const bool moving = map != _map;
        _map = map;
        _taps.clear();
        if (moving)
            return false;
        rebuild(offset, source.size(), stride, placed, antialiased);
    }
    if (_taps.empty())
        return false;
    sample(source);
    painter->save();
    painter->resetTransform();
    painter->drawImage(_device.topLeft(), _out);
    painter->restore();
    return true;
}

void ProjectiveWarp::rebuild(QPoint offset, QSize sourceSize, qsizetype stride, QRect device,
                             bool antialiased)
{
    _offset = offset;
    _sourceSize = sourceSize;
    _stride = stride;
    _device = device;
    _antialiased = antialiased;
    _taps.clear();
    _edges.clear();
    _rows.assign(std::size_t(device.height()), Span{});
    bool invertible = false;
    const QTransform inverse = _map.inverted(&invertible);
    if (!invertible)
        return;
    _out = QImage(device.size(), QImage::Format_ARGB32_Premultiplied);
    const int w = sourceSize.width(), h = sourceSize.height();
    // The picture's outline in device pixels, the path Qt fills with it.
    const QRectF rect(offset, sourceSize);
    std::array<QPointF, 4> quad{_map.map(rect.topLeft()), _map.map(rect.topRight()),
                                _map.map(rect.bottomRight()), _map.map(rect.bottomLeft())};
    double area = 0;
    for (size_t i = 0; i < 4; ++i)
        area += cross(quad[i], quad[(i + 1) % 4]);
    if (area < 0)
        std::reverse(quad.begin(), quad.end());
    for (int row = 0; row < device.height(); ++row) {
        Span& span = _rows[std::size_t(row)];
        const int first = int(_taps.size());
        bool started = false;
        for (int column = 0; column < device.width(); ++column) {
            // The pixel's centre, back in the picture's pixel space (pixel i is centred on
            // i + 0.5).
            const QPointF at = inverse.map(QPointF(device.left() + column + 0.5, device.top() + row + 0.5)) -
                               QPointF(offset) - QPointF(0.5, 0.5);
            // Qt's edges: antialiased, a pixel is drawn by the share of it the outline
            // covers; aliased, where its centre falls on the picture.
            int cover = 256;
            if (antialiased)
                cover = coverage(quad, device.left() + column, device.top() + row);
            else if (!(at.x() >= -0.5 && at.x() < w - 0.5 && at.y() >= -0.5 && at.y() < h - 0.5))
                cover = 0;
            if (cover == 0)
                continue;
            if (!started)
                span.begin = column, started = true;
            span.end = column + 1;
            if (cover < 256)
                _edges.push_back({std::int32_t(row * device.width() + column), quint16(cover)});
            _taps.push_back(tapAt(at.x(), w, at.y(), h, stride));
        }
        // A row's pixels on the picture are one run: the picture is convex.
        if (span.end - span.begin != int(_taps.size()) - first) {
            _taps.clear();
            return;
        }
    }
}

ProjectiveWarp::Tap ProjectiveWarp::tapAt(double x, int w, double y, int h, qsizetype stride)
{
    // Four pixels from (x0, y0), weighted 0..256 towards the second; a tap beyond the
    // picture's edge takes the edge's pixel, as Qt's sampler does.
    const auto axis = [](double v, int size, int* first, quint16* weight) {
        const double floor = std::floor(v);
        *first = int(floor);
        *weight = quint16(std::lround((v - floor) * 256));
        if (*weight == 256)
            ++*first, *weight = 0;
        if (*first < 0)
            *first = 0, *weight = 0;
        else if (*first >= size - 1)
            *first = size - 2, *weight = 256;
    };
    int x0 = 0, y0 = 0;
    Tap tap;
    axis(x, w, &x0, &tap.fx);
    axis(y, h, &y0, &tap.fy);
    tap.index = std::int32_t(y0 * stride + x0);
    return tap;
}

void ProjectiveWarp::sample(const QImage& source)
{
    const auto* bits = reinterpret_cast<const quint32*>(source.constBits());
    const qsizetype stride = _stride;
    const int width = _out.width();
    const Tap* tap = _taps.data();
    for (int row = 0; row < _out.height(); ++row) {
        auto* line = reinterpret_cast<quint32*>(_out.scanLine(row));
        const Span& span = _rows[std::size_t(row)];
        std::fill(line, line + span.begin, 0u);
        for (int x = span.begin; x < span.end; ++x, ++tap) {
            const quint32* p = bits + tap->index;
            const quint32 fx = tap->fx, fy = tap->fy;
            const quint32 top = blend(p[0], 256 - fx, p[1], fx);
            const quint32 bottom = blend(p[stride], 256 - fx, p[stride + 1], fx);
            line[x] = blend(top, 256 - fy, bottom, fy);
        }
        std::fill(line + span.end, line + width, 0u);
    }
    // The outline's pixels, by the share of them the picture covers.
    auto* out = reinterpret_cast<quint32*>(_out.bits());
    for (const Edge& edge : _edges)
        out[edge.pixel] = blend(out[edge.pixel], edge.cover, 0, 0);
}
