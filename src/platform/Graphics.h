#pragma once

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <vector>

class QPainter;

/// Vector drawing of one display component: fills, gradients and lines, drawn in
/// the order given, beneath the component's children. Shapes filled with a fully
/// transparent colour still count for hit-testing (invisible touch areas).
class Graphics {
public:
    enum class GradientType { Linear, Radial };

    void clear();

    /// Starts a solid fill; `alpha` 0..1.
    void beginFill(quint32 rgb, double alpha = 1.0);
    /// Starts a gradient fill. `colors` 0xRRGGBB, `alphas` 0..1, `ratios` 0..255 along the
    /// gradient, which spans `box` at `angleRadians` (0 = left to right).
    void beginGradientFill(GradientType type, const std::vector<quint32>& colors,
                           const std::vector<double>& alphas, const std::vector<int>& ratios,
                           const QRectF& box, double angleRadians = 0);
    /// Starts a fill with a picture, tiled from the origin (or stretched to each shape when `stretch`).
    void beginBitmapFill(const QImage& image, bool smooth = true);
    void endFill();
    /// Outline for the following shapes; thickness 0 or below turns it off.
    void lineStyle(double thickness, quint32 rgb = 0, double alpha = 1.0);

    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawPath(const QPainterPath& path);

    bool isEmpty() const { return _shapes.empty(); }
    QRectF bounds() const { return _bounds; }
    bool hitTest(const QPointF& p) const;
    /// The union of every filled shape (what a mask lets through).
    QPainterPath filledPath() const;
    void paint(QPainter* painter) const;

private:
    struct Shape {
        QPainterPath path;
        QBrush brush;
        QPen pen;
        bool filled = false;
        bool stroked = false;
        QImage bitmap;
        bool smooth = true;
    };
    void addShape(const QPainterPath& path);
    void flushLine();

    std::vector<Shape> _shapes;
    QBrush _brush;
    QImage _fillBitmap;
    bool _fillSmooth = true;
    bool _filling = false;
    QPen _pen = QPen(Qt::NoPen);
    bool _stroking = false;
    QPainterPath _line;
    QRectF _bounds;
};
