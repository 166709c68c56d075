#pragma once

#include "platform/ProjectiveWarp.h"

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>

class DisplayObject;

/// The colour treatment of one component: a tint (recolouring towards one colour while
/// keeping transparency), an exposure factor and an optional drop shadow. One effect per
/// component carries all three, since Qt allows one effect per item.
class DisplayEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    /// The effect of `owner`'s subtree; the owner outlives it (Qt frees an item's effect
    /// with the item).
    explicit DisplayEffect(DisplayObject* owner) : _owner(owner) {}

    void setTint(QColor color, double amount);
    QColor tintColor() const { return _tint; }
    double tintAmount() const { return _tintAmount; }
    void setExposure(double factor);
    double exposure() const { return _exposure; }
    void setShadow(double distance, double angleDegrees, QColor color, double blur);
    void clearShadow();
    /// Draws the component and its children flat into one picture and lays that down with
    /// the component's transform: a subtree in perspective then takes one projected draw
    /// instead of one for each of its layers.
    void setFlatten(bool on);
    bool isIdentity() const { return _tintAmount <= 0 && _exposure == 1.0 && !_shadow && !_flatten; }

    /// Applies tint and exposure to a premultiplied picture in place.
    void applyColour(QImage& image) const;

protected:
    QRectF boundingRectFor(const QRectF& rect) const override;
    void draw(QPainter* painter) override;

private:
    void drawFlat(QPainter* painter);

    DisplayObject* _owner;
    QColor _tint = Qt::white;
    double _tintAmount = 0;
    double _exposure = 1.0;
    bool _shadow = false;
    bool _flatten = false;
    QPointF _shadowOffset;
    QColor _shadowColor;
    double _shadowBlur = 0;
    ProjectiveWarp _warp;
    /// The flattened subtree, kept from frame to frame: a panel whose video plays is
    /// flattened again at every video frame, into the same pixels.
    QImage _flat;
};
