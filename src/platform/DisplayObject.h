#pragma once

#include "platform/Graphics.h"
#include "platform/PointerEvent.h"
#include "platform/Signal.h"

#include <QGraphicsObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class Stage;
class DisplayEffect;

/// A component of the display tree: a container of ordered children that draws
/// vector graphics beneath them, has a 2D placement plus depth and rotation about the
/// vertical axis seen through one perspective centred on the stage, and takes pointer
/// input.
///
/// Position (x, y) is the Qt item position. Scale, rotation about the depth axis,
/// depth (z) and rotation about the vertical axis live in the item's transform. The
/// stacking order of children is the order of the child list.
///
/// Ownership: a parent owns its children. removeChild() detaches a child and frees it
/// once control returns to the event loop (a removed component is never reused);
/// takeChild() detaches it and hands it to the caller. A parent that keeps a reference to
/// a child holds it in a ChildPtr, which reads null from the moment the child is removed.
///
/// Lifecycle, owned by the tree:
/// - onAddedToStage() builds the component. The tree calls it once, on the first join
///   (children that were already attached first, then the component), whether or not an
///   override calls the base; a component joining again is not built again.
/// - onRemovedFromStage() runs on every leave, before anything else. Then the tree
///   dispatches removedFromStage and releases what touches the component on the clock:
///   its tweens, the tweens and delayed calls guarded by it (alone or with others) and the
///   frame handlers guarded by it.
///   Then its children leave in the same way. A component therefore builds in
///   onAddedToStage and releases nothing by hand; onRemovedFromStage is only for work the
///   tree cannot know about (closing a stream, leaving a signal of an outside object).
class DisplayObject : public QGraphicsObject {
    Q_OBJECT
public:
    /// Distance of the eye from the stage plane: the focal length of a 55-degree field of
    /// view across the 1280-pixel stage.
    static constexpr double FOCAL_LENGTH = 1229.4;

    DisplayObject();
    ~DisplayObject() override;
    /// Components alive in the process (leak checks).
    static int liveCount() { return s_live; }
    /// Whether `object` is a component that has been made and not yet freed. Lets the tween
    /// engine refuse a pointer that outlived its component instead of writing through it.
    static bool isLive(const DisplayObject* object);

    // --- tree -------------------------------------------------------------------------
    DisplayObject* addChild(DisplayObject* child);
    DisplayObject* addChildAt(DisplayObject* child, int index);
    /// Detaches `child` and frees it later; returns false when it is not a child.
    bool removeChild(DisplayObject* child);
    void removeChildAt(int index);
    void removeChildren();
    /// Detaches `child` and gives it to the caller (who must free or re-add it).
    DisplayObject* takeChild(DisplayObject* child);
    /// Keeps `child`, not yet in the tree, until it is added somewhere (a picture shown once it
    /// has loaded): if it never is, it is freed with this component.
    template <typename T> T* hold(T* child)
    {
        child->setParent(this);
        return child;
    }
    void setChildIndex(DisplayObject* child, int index);
    void bringToFront(DisplayObject* child) { setChildIndex(child, numChildren() - 1); }
    int getChildIndex(const DisplayObject* child) const;
    DisplayObject* getChildAt(int index) const;
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// True for this component and any of its descendants.
    bool contains(const DisplayObject* other) const;
    DisplayObject* parentObject() const { return _parentObject; }
    const std::vector<DisplayObject*>& children() const { return _children; }

    // --- placement --------------------------------------------------------------------
    // x() and y() and setX() / setY() are the item's position (QGraphicsItem).
    void setPosition(double x, double y) { setPos(x, y); }
    double z() const { return _z; }
    void setZ(double z);
    double rotationZ() const { return _rotationZ; }
    void setRotationZ(double degrees);
    double rotationY() const { return _rotationY; }
    void setRotationY(double degrees);
    double scaleX() const { return _scaleX; }
    void setScaleX(double s);
    double scaleY() const { return _scaleY; }
    void setScaleY(double s);
    void setScaleXY(double s) { setScaleX(s), setScaleY(s); }
    double alpha() const { return opacity(); }
    void setAlpha(double a) { setOpacity(a); }
    /// Whether the perspective projection applies (non-zero depth or vertical rotation).
    bool is3D() const { return _z != 0 || _rotationY != 0; }

    /// Bounds of what it draws and holds, in its parent's space.
    virtual double width() const;
    virtual double height() const;
    /// Sets the reported size by scaling (text fields and videos override with their own size).
    virtual void setWidth(double w);
    virtual void setHeight(double h);
    /// Bounds of own content and visible children, in own coordinates, untransformed.
    QRectF localBounds() const;
    /// Bounds of what this component draws itself (content and graphics, no children), in
    /// own coordinates, before a mask clips it.
    QRectF drawnBounds() const;
    /// Bounds in the coordinates of `space` (stage coordinates when null).
    QRectF getBounds(const DisplayObject* space = nullptr) const;
    QPointF localToGlobal(QPointF p) const { return mapToScene(p); }
    QPointF globalToLocal(QPointF p) const { return mapFromScene(p); }

    // --- drawing ----------------------------------------------------------------------
    Graphics& graphics();
    /// Call after drawing into graphics() so that the change shows and the bounds follow.
    void graphicsChanged();
    /// Clips this component and its children to the filled shapes of `mask`, which stays
    /// where its owner put it (usually a child of this component or a sibling) and is not drawn.
    void setMask(DisplayObject* mask);
    DisplayObject* mask() const { return _mask; }
    /// Recolours the component in `rgb` by `amount` (0 none, 1 entirely), keeping its transparency.
    void setTint(quint32 rgb, double amount = 1.0);
    quint32 tintColor() const;
    double tintAmount() const;
    /// Darkens (below 1) or brightens (above 1) every colour channel; 1 is unchanged.
    void setExposure(double factor);
    double exposure() const;
    void setDropShadow(double distance, double angleDegrees, quint32 rgb, double alpha, double blur);
    void clearDropShadow();
    /// True when own content fills contentBounds() with opaque pixels (a picture without
    /// transparency, a video frame). Such a component, drawn untransformed but for position
    /// and scale, at full opacity and without effects, hides the components under it:
    /// on screen and in snapshots a component it covers completely is not painted.
    virtual bool isOpaque() const { return false; }
    /// Whether this component is painted under an opaque one that covers it completely.
    bool isOccluded() const;

    // --- input ------------------------------------------------------------------------
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool on) { _mouseEnabled = on; }
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool on) { _mouseChildren = on; }
    /// The topmost component at `stagePos` that takes input, searching this subtree.
    DisplayObject* hitTarget(QPointF stagePos);
    /// True when `stagePos` lies on something this subtree draws or holds.
    bool hitTestPoint(QPointF stagePos);
    /// Follows the pointer by its movement from now on, held within `bounds` (parent space;
    /// a rectangle of width 0 holds x) where given, until stopDrag() or the next release.
    void startDrag(std::optional<QRectF> bounds = std::nullopt);
    void stopDrag();

    Signal<PointerEvent&> mouseDown;
    Signal<PointerEvent&> mouseMove;
    Signal<PointerEvent&> mouseUp;
    Signal<PointerEvent&> mouseClick;

    // --- lifecycle --------------------------------------------------------------------
    bool isOnStage() const { return _onStage; }
    /// True once removeChild() has detached it: it is freed soon and never shown again.
    bool isRemoved() const { return _removed; }
    /// The stage while on it, else null.
    Stage* stage() const;
    double stageWidth() const;
    double stageHeight() const;
    /// Dispatched after this component joined the stage (directly or with an ancestor).
    Signal<> addedToStage;
    /// Dispatched when this component leaves the stage.
    Signal<> removedFromStage;

    // --- QGraphicsItem ----------------------------------------------------------------
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    /// Draws this component and its visible children, untransformed, with `painter`
    /// already placed at this component's origin (used for snapshots).
    void render(QPainter* painter);

protected:
    /// Own content other than graphics (pictures, text, video), in own coordinates.
    virtual QRectF contentBounds() const { return {}; }
    virtual bool hitsContent(const QPointF& local) const { return contentBounds().contains(local); }
    virtual void paintContent(QPainter* painter) { Q_UNUSED(painter); }
    /// Builds the component: called once, on its first join (see the class comment).
    virtual void onAddedToStage() {}
    /// Called on every leave, before the tree releases the component's timed work.
    virtual void onRemovedFromStage() {}
    /// A key while this component has the stage's focus (see Stage::keyInput()).
    virtual void onKeyInput(int key, const QString& text)
    {
        Q_UNUSED(key);
        Q_UNUSED(text);
    }
    /// Own content changed size.
    void contentChanged();
    /// For components that can be opaque: they then hide what they cover (see isOpaque()).
    void setMayOcclude() { _mayOcclude = true; }
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    friend class Stage;
    void attach(DisplayObject* child, int index);
    void detach(DisplayObject* child);
    void restack();
    void updateTransform();
    void notifyJoin();
    void notifyLeave();
    void releaseTimed();
    DisplayEffect& effect();
    DisplayObject* findTarget(QPointF stagePos);
    bool maskAllows(QPointF stagePos) const;
    bool hides(const QRect& sceneRect, const DisplayObject* below) const;
    bool paintsAbove(const DisplayObject* other) const;

    std::vector<DisplayObject*> _children;
    DisplayObject* _parentObject = nullptr;
    std::unique_ptr<Graphics> _graphics;
    QPointer<DisplayObject> _mask;
    QList<QPointer<DisplayObject>> _maskedBy;
    DisplayEffect* _effect = nullptr;
    double _z = 0;
    double _rotationZ = 0;
    double _rotationY = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    bool _mouseEnabled = true;
    bool _mouseChildren = true;
    bool _onStage = false;
    bool _isMask = false;
    bool _mayOcclude = false;
    static inline int s_live = 0;
    bool _built = false;
    bool _removed = false;
};

/// A parent's reference to one of its children (or to any component it does not own
/// itself): reads null once the component has been removed from its parent with
/// removeChild() or freed, so it never dangles. Use it for every child a component keeps
/// a pointer to; assign from the raw pointer that addChild() returns.
template <typename T> class ChildPtr {
public:
    ChildPtr() = default;
    ChildPtr(T* p) : _p(p) {}
    ChildPtr& operator=(T* p)
    {
        _p = p;
        return *this;
    }
    T* get() const
    {
        T* p = _p.data();
        return p && !static_cast<const DisplayObject*>(p)->isRemoved() ? p : nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<T> _p;
};
