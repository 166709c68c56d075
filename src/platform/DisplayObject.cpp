#include "platform/DisplayObject.h"

#include "platform/ColorUtil.h"
#include "platform/DisplayEffect.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace {

std::unordered_set<const DisplayObject*>& liveObjects()
{
    static std::unordered_set<const DisplayObject*> objects;
    return objects;
}

} // namespace

QPointF PointerEvent::localPos() const
{
    return _current ? _current->mapFromScene(_stagePos) : _stagePos;
}

DisplayObject::DisplayObject()
{
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptedMouseButtons(Qt::NoButton);
    ++s_live;
    liveObjects().insert(this);
}

DisplayObject::~DisplayObject()
{
    --s_live;
    liveObjects().erase(this);
    if (auto* s = Stage::current(); s && s->_dragging == this)
        s->_dragging = nullptr;
    if (_parentObject)
        std::erase(_parentObject->_children, this);
    _parentObject = nullptr;
    const auto children = std::exchange(_children, {});
    for (DisplayObject* child : children) {
        child->_parentObject = nullptr;
        delete child;
    }
}

bool DisplayObject::isLive(const DisplayObject* object)
{
    return liveObjects().contains(object);
}

// --- tree ---------------------------------------------------------------------------------

DisplayObject* DisplayObject::addChild(DisplayObject* child)
{
    // A child that is already here does not count towards the end: with three children, moving the
    // first to the end asks for index 2, as two remain once it is taken out.
    return addChildAt(child, numChildren() - (child && child->_parentObject == this ? 1 : 0));
}

DisplayObject* DisplayObject::addChildAt(DisplayObject* child, int index)
{
    // A component must not end up beneath itself: the parent chain would form a loop and
    // contains() would not end.
    Q_ASSERT(child && child != this && !child->contains(this));
    if (child->_parentObject == this) {
        setChildIndex(child, index);
        return child;
    }
    // Uses detach() and not removeChild(), which would also schedule the child for deletion.
    if (child->_parentObject)
        child->_parentObject->detach(child);
    attach(child, std::clamp(index, 0, numChildren()));
    return child;
}

bool DisplayObject::removeChild(DisplayObject* child)
{
    if (!child || child->_parentObject != this)
        return false;
    detach(child);
    child->_removed = true;
    child->deleteLater();
    return true;
}

void DisplayObject::removeChildAt(int index)
{
    removeChild(getChildAt(index));
}

void DisplayObject::removeChildren()
{
    // The list is read afresh on each pass, since leave handlers run inside removeChild() and may
    // change it.
    while (!_children.empty())
        removeChild(_children.back());
}

DisplayObject* DisplayObject::takeChild(DisplayObject* child)
{
    if (!child || child->_parentObject != this)
        return nullptr;
    detach(child);
    return child;
}

void DisplayObject::setChildIndex(DisplayObject* child, int index)
{
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end())
        return;
    // The index counts positions in the list without the child: in A, B, C, moving A to 1 gives B,
    // A, C.
    _children.erase(it);
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
    restack();
}

int DisplayObject::getChildIndex(const DisplayObject* child) const
{
    auto it = std::find(_children.begin(), _children.end(), child);
    return it == _children.end() ? -1 : static_cast<int>(it - _children.begin());
}

DisplayObject* DisplayObject::getChildAt(int index) const
{
    return index >= 0 && index < numChildren() ? _children[index] : nullptr;
}

bool DisplayObject::contains(const DisplayObject* other) const
{
    for (const DisplayObject* o = other; o; o = o->_parentObject)
        if (o == this)
            return true;
    return false;
}

void DisplayObject::attach(DisplayObject* child, int index)
{
    _children.insert(_children.begin() + index, child);
    child->_parentObject = this;
    // From here on the tree owns it; a component that held it lets go.
    child->setParent(nullptr);
    child->setParentItem(this);
    restack();
    child->updateTransform();
    if (_onStage)
        child->notifyJoin();
}

void DisplayObject::detach(DisplayObject* child)
{
    // Covers a drag of the child itself and of anything beneath it.
    if (auto* s = Stage::current(); s && s->_dragging && child->contains(s->_dragging))
        s->_dragging = nullptr;
    const bool wasOnStage = child->_onStage;
    // Leaving is announced while the parent link still stands, so handlers can reach their parent.
    if (wasOnStage)
        child->notifyLeave();
    // The leave hooks may already have detached it.
    if (child->_parentObject != this)
        return;
    std::erase(_children, child);
    child->_parentObject = nullptr;
    // Clearing the parent item alone would leave the child in the scene as a top-level item.
    if (child->scene())
        child->scene()->removeItem(child);
    child->setParentItem(nullptr);
}

void DisplayObject::restack()
{
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->setZValue(static_cast<double>(i));
}

// --- lifecycle ----------------------------------------------------------------------------

void DisplayObject::notifyJoin()
{
    if (_onStage)
        return;
    _onStage = true;
    if (_mayOcclude && Stage::current())
        Stage::current()->_occluders.append(this);
    updateTransform();
    const auto children = _children;
    for (DisplayObject* child : children) {
        if (child->_parentObject == this)
            child->notifyJoin();
    }
    const QPointer<DisplayObject> self(this);
    if (!std::exchange(_built, true))
        onAddedToStage();
    if (self && _onStage)
        addedToStage.dispatch();
}

void DisplayObject::notifyLeave()
{
    if (!_onStage)
        return;
    _onStage = false;
    if (_mayOcclude && Stage::current())
        Stage::current()->_occluders.removeAll(this);
    if (Stage* s = Stage::current(); s && s->_focus == this)
        s->setFocus(nullptr);
    const QPointer<DisplayObject> self(this);
    onRemovedFromStage();
    if (!self)
        return;
    removedFromStage.dispatch();
    if (!self)
        return;
    releaseTimed();
    const auto children = _children;
    for (DisplayObject* child : children) {
        if (child->_parentObject == this)
            child->notifyLeave();
    }
}

void DisplayObject::releaseTimed()
{
    Tween::killTweensOf(this);
    Tween::killTweensGuardedBy(this);
    Clock::instance().cancelGuarded(this);
    Clock::instance().beforeFrame.removeGuarded(this);
    Clock::instance().frame.removeGuarded(this);
}

Stage* DisplayObject::stage() const
{
    return _onStage ? Stage::current() : nullptr;
}

double DisplayObject::stageWidth() const
{
    return Stage::current() ? Stage::current()->stageWidth() : Stage::DEFAULT_WIDTH;
}

double DisplayObject::stageHeight() const
{
    return Stage::current() ? Stage::current()->stageHeight() : Stage::DEFAULT_HEIGHT;
}

// --- placement ----------------------------------------------------------------------------

void DisplayObject::setZ(double z)
{
    _z = z;
    updateTransform();
}

void DisplayObject::setRotationZ(double degrees)
{
    _rotationZ = degrees;
    updateTransform();
}

void DisplayObject::setRotationY(double degrees)
{
    _rotationY = degrees;
    updateTransform();
}

void DisplayObject::setScaleX(double s)
{
    _scaleX = s;
    updateTransform();
}

void DisplayObject::setScaleY(double s)
{
    _scaleY = s;
    updateTransform();
}

void DisplayObject::updateTransform()
{
    QTransform local;
    local.rotate(_rotationZ);
    local.scale(_scaleX, _scaleY);
    // Only a rotation about the vertical axis makes the map projective; depth alone scales.
    if (_rotationY != 0)
        effect().setFlatten(true);
    else if (_effect)
        _effect->setFlatten(false);
    if (!is3D()) {
        setTransform(local);
        return;
    }
    // Perspective with the eye in front of the stage centre. A point (px, py) of the
    // rotated plane lies at (X + px cos t, Y + py, Z + px sin t); it is projected towards
    // the centre c by f / (f + depth). As a projective map with pos() = (X, Y) applied last.
    const double f = FOCAL_LENGTH;
    const double t = _rotationY * M_PI / 180.0;
    const double X = pos().x(), Y = pos().y();
    const QPointF c = _parentObject
                          ? _parentObject->mapFromScene(QPointF(stageWidth() / 2, stageHeight() / 2))
                          : QPointF(stageWidth() / 2, stageHeight() / 2);
    const double s = std::sin(t), co = std::cos(t);
    const double m13 = s / f;
    const double m33 = 1 + _z / f;
    const double m11 = co + c.x() * s / f;
    const double m12 = c.y() * s / f;
    const double m31 = X + c.x() * _z / f;
    const double m32 = Y + c.y() * _z / f;
    const QTransform projected(m11, m12, m13, 0, 1, 0, m31, m32, m33);
    setTransform(local * projected * QTransform::fromTranslate(-X, -Y));
}

QVariant DisplayObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged || change == ItemTransformHasChanged) {
        if (change == ItemPositionHasChanged && is3D())
            updateTransform();
        // A mask that does not move with this component now lies elsewhere in its space.
        if (_mask && !contains(_mask))
            prepareGeometryChange();
        for (const auto& masked : std::as_const(_maskedBy))
            if (masked)
                masked->prepareGeometryChange();
    }
    return QGraphicsObject::itemChange(change, value);
}

// --- size ---------------------------------------------------------------------------------

QRectF DisplayObject::localBounds() const
{
    QRectF r = contentBounds();
    if (_graphics)
        r |= _graphics->bounds();
    for (const DisplayObject* child : _children) {
        // A mask is not drawn, so it must not enlarge its parent.
        if (!child->isVisible() || child->_isMask)
            continue;
        const QRectF cb = child->localBounds();
        if (cb.isNull() && child->_children.empty())
            continue;
        r |= child->mapRectToParent(cb);
    }
    // Cuts to the mask's bounding box, which can be larger than its actual shape.
    if (_mask)
        r &= _mask->getBounds(this);
    return r;
}

QRectF DisplayObject::getBounds(const DisplayObject* space) const
{
    const QRectF local = localBounds();
    if (!space)
        return mapRectToScene(local);
    return mapRectToItem(space, local);
}

double DisplayObject::width() const
{
    // Measured after scale and rotation: content of 100 by 20 turned by 90 degrees reports a width
    // of 20.
    return mapRectToParent(localBounds()).width();
}

double DisplayObject::height() const
{
    return mapRectToParent(localBounds()).height();
}

void DisplayObject::setWidth(double w)
{
    const double unscaled = localBounds().width();
    // The new scale replaces the old one: bounds 200 wide and w = 50 give 0.25. Content without
    // width keeps its scale, as no factor could reach w.
    if (unscaled > 0)
        setScaleX(w / unscaled);
}

void DisplayObject::setHeight(double h)
{
    const double unscaled = localBounds().height();
    if (unscaled > 0)
        setScaleY(h / unscaled);
}

// --- drawing ------------------------------------------------------------------------------

Graphics& DisplayObject::graphics()
{
    if (!_graphics)
        _graphics = std::make_unique<Graphics>();
    // Callers draw right after; the change shows at the next paint.
    prepareGeometryChange();
    update();
    return *_graphics;
}

void DisplayObject::graphicsChanged()
{
    contentChanged();
    // Components masked by this one take their clip path from these shapes.
    for (const auto& masked : std::as_const(_maskedBy))
        if (masked)
            masked->prepareGeometryChange();
}

void DisplayObject::contentChanged()
{
    prepareGeometryChange();
    update();
}

void DisplayObject::setMask(DisplayObject* mask)
{
    // The old mask is released first, so that it is drawn again and no longer refreshes this
    // component.
    if (_mask) {
        _mask->_isMask = false;
        _mask->_maskedBy.removeAll(QPointer<DisplayObject>(this));
        _mask->update();
    }
    _mask = mask;
    if (mask) {
        mask->_isMask = true;
        mask->_maskedBy.append(this);
        mask->update();
    }
    prepareGeometryChange();
    // Qt clips to shape(), which returns the mask's outline in this component's coordinates while
    // a mask is set.
    setFlag(ItemClipsToShape, mask != nullptr);
    setFlag(ItemClipsChildrenToShape, mask != nullptr);
    update();
}

QPainterPath DisplayObject::shape() const
{
    if (!_mask) {
        QPainterPath p;
        p.addRect(boundingRect());
        return p;
    }
    QPainterPath maskPath;
    // Winding fill joins overlapping shapes; the default odd-even rule would leave holes where
    // they overlap.
    maskPath.setFillRule(Qt::WindingFill);
    if (_mask->_graphics)
        maskPath.addPath(_mask->_graphics->filledPath());
    if (const QRectF r = _mask->contentBounds(); !r.isNull())
        maskPath.addRect(r);
    // Direct children add their filled graphics only; deeper levels and child content take no part
    // in the clip.
    for (const DisplayObject* child : _mask->_children)
        if (child->_graphics)
            maskPath.addPath(child->mapToParent(child->_graphics->filledPath()));
    return _mask->mapToItem(this, maskPath);
}

bool DisplayObject::maskAllows(QPointF stagePos) const
{
    return !_mask || shape().contains(mapFromScene(stagePos));
}

DisplayEffect& DisplayObject::effect()
{
    if (!_effect) {
        _effect = new DisplayEffect(this);
        setGraphicsEffect(_effect);
    }
    return *_effect;
}

void DisplayObject::setTint(quint32 rgb, double amount)
{
    effect().setTint(ColorUtil::toQColor(rgb), amount);
}

quint32 DisplayObject::tintColor() const
{
    return _effect ? ColorUtil::toRgb(_effect->tintColor()) : 0xFFFFFF;
}

double DisplayObject::tintAmount() const
{
    return _effect ? _effect->tintAmount() : 0.0;
}

void DisplayObject::setExposure(double factor)
{
    effect().setExposure(factor);
}

double DisplayObject::exposure() const
{
    return _effect ? _effect->exposure() : 1.0;
}

void DisplayObject::setDropShadow(double distance, double angleDegrees, quint32 rgb, double alpha,
                                  double blur)
{
    effect().setShadow(distance, angleDegrees, ColorUtil::toQColor(rgb, alpha), blur);
}

void DisplayObject::clearDropShadow()
{
    if (_effect)
        _effect->clearShadow();
}

QRectF DisplayObject::boundingRect() const
{
    // A masked component clips itself and its children to the mask: the scene clips the
    // repaints of those children to this rectangle and skips the whole subtree where this
    // rectangle is not exposed, so it is the mask's outline, however little the component
    // draws itself.
    return _mask ? shape().boundingRect() : drawnBounds();
}

QRectF DisplayObject::drawnBounds() const
{
    QRectF r = contentBounds();
    if (_graphics)
        r |= _graphics->bounds();
    return r;
}

void DisplayObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // The scene paints with an option; copies of a subtree (render()) paint everything.
    if (_isMask || (option && isOccluded()))
        return;
    if (_graphics)
        _graphics->paint(painter);
    paintContent(painter);
}

void DisplayObject::render(QPainter* painter)
{
    if (_isMask)
        return;
    // Tint and exposure need the finished pixels of the whole subtree and so go through a layer;
    // otherwise drawing goes straight to the painter.
    const bool colour = _effect && (_effect->tintAmount() > 0 || _effect->exposure() != 1.0);
    if (!colour) {
        paint(painter, nullptr, nullptr);
        for (DisplayObject* child : _children) {
            if (!child->isVisible() || child->opacity() <= 0)
                continue;
            painter->save();
            painter->setTransform(child->transform() * QTransform::fromTranslate(child->x(), child->y()) *
                                  painter->transform());
            // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
            painter->setOpacity(painter->opacity() * child->opacity());
            // Set after the transform, because the path is in the child's coordinates.
            // Intersecting keeps the clips of outer components in force.
            if (child->_mask)
                painter->setClipPath(child->shape(), Qt::IntersectClip);
            child->render(painter);
            painter->restore();
        }
        return;
    }
    // Tinted or exposed: draw into a layer, treat it, then lay it down.
    const QRectF bounds = localBounds();
    // Rounds outwards so that partly covered edge pixels fit: 10.4 to 20.2 becomes 10 to 21.
    const QRect device = painter->transform().mapRect(bounds).toAlignedRect();
    if (device.isEmpty())
        return;
    QImage layer(device.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setTransform(painter->transform() * QTransform::fromTranslate(-device.x(), -device.y()));
        // With the effect taken out, the nested call takes the plain path; otherwise it would
        // build layers without end. Effects of children still apply.
        DisplayEffect* saved = std::exchange(_effect, nullptr);
        render(&lp);
        _effect = saved;
    }
    _effect->applyColour(layer);
    painter->save();
    // The layer is already in device pixels, so the transform is reset. The painter's opacity and
    // clip still apply, once for the whole layer.
    painter->setTransform(QTransform());
    painter->drawImage(device.topLeft(), layer);
    painter->restore();
}

bool DisplayObject::isOccluded() const
{
    const Stage* s = stage();
    if (!s || s->_occluders.isEmpty())
        return false;
    // An effect may draw beyond the component (a shadow), from pixels it must paint.
    for (const QGraphicsItem* i = this; i; i = i->parentItem())
        if (i->graphicsEffect())
            return false;
    const QRect mine = sceneTransform().mapRect(boundingRect()).toAlignedRect();
    if (mine.isEmpty())
        return false;
    for (const auto& occluder : s->_occluders)
        if (occluder && occluder != this && occluder->hides(mine, this))
            return true;
    return false;
}

bool DisplayObject::hides(const QRect& sceneRect, const DisplayObject* below) const
{
    if (!isOpaque() || !isVisible() || _isMask || effectiveOpacity() < 1.0)
        return false;
    const QTransform t = sceneTransform();
    if (t.type() > QTransform::TxScale)
        return false;
    // Only whole pixels count: a fractional edge is blended with what lies under it.
    const QRectF covered = t.mapRect(contentBounds());
    const QRect inner(QPoint(int(std::ceil(covered.left())), int(std::ceil(covered.top()))),
                      QPoint(int(std::floor(covered.right())) - 1, int(std::floor(covered.bottom())) - 1));
    if (!inner.contains(sceneRect))
        return false;
    for (const QGraphicsItem* i = this; i; i = i->parentItem())
        if (i->graphicsEffect() || (i->flags() & (ItemClipsToShape | ItemClipsChildrenToShape)))
            return false;
    return paintsAbove(below);
}

bool DisplayObject::paintsAbove(const DisplayObject* other) const
{
    // Depth first: a component paints after its ancestors, siblings in child order.
    if (other->contains(this))
        return other != this;
    if (contains(other))
        return false;
    std::vector<const DisplayObject*> mine, theirs;
    for (const DisplayObject* o = this; o; o = o->_parentObject)
        mine.push_back(o);
    for (const DisplayObject* o = other; o; o = o->_parentObject)
        theirs.push_back(o);
    auto a = mine.rbegin(), b = theirs.rbegin();
    while (a != mine.rend() && b != theirs.rend() && *a == *b)
        ++a, ++b;
    if (a == mine.rend() || b == theirs.rend() || a == mine.rbegin())
        return false;
    const DisplayObject* parent = *(a - 1);
    return parent->getChildIndex(*a) > parent->getChildIndex(*b);
}

// --- input --------------------------------------------------------------------------------

DisplayObject* DisplayObject::findTarget(QPointF stagePos)
{
    if (!isVisible() || _isMask || !maskAllows(stagePos))
        return nullptr;
    // The last child lies on top, and the first hit settles the search. With _mouseChildren off
    // this component stands in for the child or, if disabled itself, nothing is returned, even
    // when lower children lie at the point.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        DisplayObject* hit = (*it)->findTarget(stagePos);
        if (!hit)
            continue;
        if (_mouseChildren)
            return hit;
        if (_mouseEnabled)
            return this;
        return nullptr;
    }
    const QPointF local = mapFromScene(stagePos);
    const bool own = (_graphics && _graphics->hitTest(local)) || hitsContent(local);
    return own && _mouseEnabled ? this : nullptr;
}

DisplayObject* DisplayObject::hitTarget(QPointF stagePos)
{
    return findTarget(stagePos);
}

bool DisplayObject::hitTestPoint(QPointF stagePos)
{
    if (!isVisible() || !maskAllows(stagePos))
        return false;
    // The mouse switches play no part here, unlike in findTarget(), so disabled components count
    // too.
    const QPointF local = mapFromScene(stagePos);
    if ((_graphics && _graphics->hitTest(local)) || hitsContent(local))
        return true;
    for (DisplayObject* child : _children)
        if (child->hitTestPoint(stagePos))
            return true;
    return false;
}

void DisplayObject::startDrag(std::optional<QRectF> bounds)
{
    if (auto* s = Stage::current())
        s->beginDrag(this, bounds);
}

void DisplayObject::stopDrag()
{
    // A drag of another component is left alone.
    if (auto* s = Stage::current(); s && s->_dragging == this)
        s->_dragging = nullptr;
}
