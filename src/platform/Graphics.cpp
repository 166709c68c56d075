#include "platform/Graphics.h"

#include "platform/ColorUtil.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

void Graphics::clear()
{
    _shapes.clear();
    _filling = false;
    _stroking = false;
    _pen = QPen(Qt::NoPen);
    _line = QPainterPath();
    _fillBitmap = QImage();
    _bounds = QRectF();
}

void Graphics::beginFill(quint32 rgb, double alpha)
{
    // The pending line belongs to the previous fill, so it is stored before the brush changes.
    flushLine();
    _brush = QBrush(ColorUtil::toQColor(rgb, alpha));
    _fillBitmap = QImage();
    _filling = true;
}

void Graphics::beginGradientFill(GradientType type, const std::vector<quint32>& colors,
                                 const std::vector<double>& alphas, const std::vector<int>& ratios,
                                 const QRectF& box, double angleRadians)
{
    flushLine();
    QGradientStops stops;
    for (size_t i = 0; i < colors.size(); ++i) {
        const double alpha = i < alphas.size() ? alphas[i] : 1.0;
        const double at =
            i < ratios.size() ? ratios[i] / 255.0 : (colors.size() > 1 ? double(i) / (colors.size() - 1) : 0);
        stops.append({qBound(0.0, at, 1.0), ColorUtil::toQColor(colors[i], alpha)});
    }
    const QPointF c = box.center();
    if (type == GradientType::Radial) {
        QRadialGradient g(c, std::max(box.width(), box.height()) / 2);
        g.setStops(stops);
        _brush = QBrush(g);
    } else {
        // The gradient runs through the box's centre along the angle, spanning the box.
        const double dx = std::cos(angleRadians), dy = std::sin(angleRadians);
        const double half = (std::abs(dx) * box.width() + std::abs(dy) * box.height()) / 2;
        QLinearGradient g(c - QPointF(dx, dy) * half, c + QPointF(dx, dy) * half);
        g.setStops(stops);
        _brush = QBrush(g);
    }
    _fillBitmap = QImage();
    _filling = true;
}

void Graphics::beginBitmapFill(const QImage& image, bool smooth)
{
    flushLine();
    _brush = QBrush(image);
    _fillBitmap = image;
    _fillSmooth = smooth;
    _filling = true;
}

void Graphics::endFill()
{
    // Must come before the flag is cleared, or the pending line would lose its fill.
    flushLine();
    _filling = false;
    _fillBitmap = QImage();
}

void Graphics::lineStyle(double thickness, quint32 rgb, double alpha)
{
    flushLine();
    // A thickness of zero or less turns stroking off; Qt would draw a pen of width 0 as a thin
    // line.
    if (thickness <= 0) {
        _pen = QPen(Qt::NoPen);
        _stroking = false;
        return;
    }
    _pen = QPen(ColorUtil::toQColor(rgb, alpha), thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    _stroking = true;
}

void Graphics::drawRect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    addShape(p);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH)
{
    if (ellipseH < 0)
        ellipseH = ellipseW;
    QPainterPath p;
    // The ellipse sizes are full diameters, so they are halved, and the radii stop at half the
    // side: for w = 100, 20 gives a radius of 10 and 300 gives 50.
    p.addRoundedRect(x, y, w, h, std::min(ellipseW / 2, w / 2), std::min(ellipseH / 2, h / 2));
    addShape(p);
}

void Graphics::drawCircle(double x, double y, double radius)
{
    QPainterPath p;
    p.addEllipse(QPointF(x, y), radius, radius);
    addShape(p);
}

void Graphics::drawEllipse(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addEllipse(x, y, w, h);
    addShape(p);
}

void Graphics::moveTo(double x, double y)
{
    _line.moveTo(x, y);
}

void Graphics::lineTo(double x, double y)
{
    // A path begun without moveTo() starts at the origin.
    if (_line.elementCount() == 0)
        _line.moveTo(0, 0);
    _line.lineTo(x, y);
}

void Graphics::drawPath(const QPainterPath& path)
{
    addShape(path);
}

void Graphics::addShape(const QPainterPath& path)
{
    flushLine();
    Shape s;
    s.path = path;
    s.filled = _filling;
    s.brush = _brush;
    s.stroked = _stroking;
    s.pen = _pen;
    s.bitmap = _fillBitmap;
    s.smooth = _fillSmooth;
    // The pen is centred on the outline, so half its width lies outside: a width of 10 adds 5 on
    // each side.
    const double grow = _stroking ? _pen.widthF() / 2 : 0;
    _bounds |= path.boundingRect().adjusted(-grow, -grow, grow, grow);
    _shapes.push_back(std::move(s));
}

void Graphics::flushLine()
{
    if (_line.elementCount() == 0)
        return;
    QPainterPath line = _line;
    _line = QPainterPath();
    Shape s;
    s.path = line;
    // An area needs a start point and at least two segments; a single segment is only stroked.
    s.filled = _filling && line.elementCount() > 2;
    s.brush = _brush;
    s.stroked = _stroking;
    s.pen = _pen;
    const double grow = _stroking ? _pen.widthF() / 2 : 0;
    _bounds |= line.boundingRect().adjusted(-grow, -grow, grow, grow);
    _shapes.push_back(std::move(s));
}

QPainterPath Graphics::filledPath() const
{
    QPainterPath all;
    // Keeps overlapping shapes filled where the odd-even rule would cancel them out.
    all.setFillRule(Qt::WindingFill);
    for (const auto& s : _shapes)
        if (s.filled)
            all.addPath(s.path);
    return all;
}

bool Graphics::hitTest(const QPointF& p) const
{
    for (const auto& s : _shapes) {
        if (s.filled && s.path.contains(p))
            return true;
        // A shape with a line but no fill is hit on the line itself, taken as at least 1 wide so
        // that hairlines can be hit. A filled shape counts by its path, without the outer half of
        // its outline.
        if (s.stroked && !s.filled) {
            QPainterPathStroker stroker;
            stroker.setWidth(std::max(1.0, s.pen.widthF()));
            if (stroker.createStroke(s.path).contains(p))
                return true;
        }
    }
    return false;
}

void Graphics::paint(QPainter* painter) const
{
    // A line still pending would otherwise be missing from the picture; storing it changes the
    // list, hence the cast in a const method.
    const_cast<Graphics*>(this)->flushLine();
    for (const auto& s : _shapes) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, s.smooth);
        painter->setPen(s.stroked ? s.pen : QPen(Qt::NoPen));
        painter->setBrush(s.filled ? s.brush : QBrush(Qt::NoBrush));
        painter->drawPath(s.path);
    }
}
