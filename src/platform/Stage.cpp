#include "platform/Stage.h"

#include "platform/FrameStats.h"
#include "platform/Log.h"

#include <QPainter>

#include <algorithm>

namespace {
QList<Stage*>& stages()
{
    static QList<Stage*> list;
    return list;
}
} // namespace

Stage::Stage(int width, int height) : _width(width), _height(height)
{
    stages().append(this);
    _scene.setSceneRect(0, 0, width, height);
    _scene.setBackgroundBrush(Qt::black);
    // Without an index the scene has nothing to update when items move.
    _scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    _scene.addItem(this);
    notifyJoin();
}

Stage::~Stage()
{
    // Children go first, while the stage is still the current one.
    removeChildrenNow();
    stages().removeAll(this);
    // Takes the stage back from the scene. The scene is a member and is destroyed after this body,
    // and it would otherwise delete the stage a second time.
    _scene.removeItem(this);
}

void Stage::setInputEnabled(bool on, const QString& owner)
{
    Clock& clock = Clock::instance();
    clock.cancel(_inputLockGuard);
    _inputLockGuard = 0;
    _inputEnabled = on;
    _inputLockOwner = on ? QString() : owner;
    if (!on)
        _inputLockGuard = clock.callLater(
            _inputLockLimit, [this] { releaseStaleInputLock(); }, this);
}

void Stage::releaseStaleInputLock()
{
    _inputLockGuard = 0;
    Log::write(
        QStringLiteral("Stage"),
        QStringLiteral("Pointer input was off for more than %1 s (switched off by %2); switching it back on.")
            .arg(_inputLockLimit)
            .arg(_inputLockOwner));
    _inputEnabled = true;
    _inputLockOwner.clear();
}

Stage* Stage::current()
{
    return stages().isEmpty() ? nullptr : stages().last();
}

void Stage::removeChildrenNow()
{
    // The count is read again for each child, so the loop still ends correctly if deleting one
    // removes others.
    while (numChildren() > 0)
        delete takeChild(getChildAt(numChildren() - 1));
}

void Stage::pointerPress(QPointF p)
{
    _pressed = true;
    // Benchmarks tell the frames after each press apart by this mark.
    FrameStats::instance().mark(QStringLiteral("press"));
    dispatch(PointerEvent::Type::Press, p);
}

void Stage::pointerMove(QPointF p)
{
    dispatch(PointerEvent::Type::Move, p);
}

void Stage::pointerRelease(QPointF p)
{
    _pressed = false;
    dispatch(PointerEvent::Type::Release, p);
}

void Stage::dispatch(PointerEvent::Type type, QPointF p)
{
    _pointer = p;
    // The drag comes before the hit test, so the target is found with the object at its new place.
    // It also runs while input is off.
    if (type == PointerEvent::Type::Move)
        applyDrag(p);
    if (type == PointerEvent::Type::Release)
        _dragging = nullptr;

    DisplayObject* target = this;
    if (_inputEnabled) {
        if (DisplayObject* hit = hitTarget(p))
            target = hit;
    }
    PointerEvent event(type, p, target);
    // Handlers may free the target; the stage-wide event then names the stage.
    const QPointer<DisplayObject> targetGuard = target;
    auto stageTarget = [&]() -> DisplayObject* { return targetGuard ? targetGuard.data() : this; };
    switch (type) {
    case PointerEvent::Type::Press:
        _pressTarget = target;
        if (_inputEnabled)
            bubble(event, &DisplayObject::mouseDown);
        {
            // A fresh event, so a stop requested in the tree does not carry over.
            PointerEvent stageEvent(type, p, stageTarget());
            stageMouseDown.dispatch(stageEvent);
        }
        break;
    case PointerEvent::Type::Move:
        if (_inputEnabled)
            bubble(event, &DisplayObject::mouseMove);
        {
            PointerEvent stageEvent(type, p, stageTarget());
            stageMouseMove.dispatch(stageEvent);
        }
        break;
    case PointerEvent::Type::Release: {
        const QPointer<DisplayObject> pressTarget = _pressTarget;
        // Cleared before any handler runs, so one press yields at most one click.
        _pressTarget = nullptr;
        if (_inputEnabled)
            bubble(event, &DisplayObject::mouseUp);
        {
            PointerEvent stageEvent(type, p, stageTarget());
            stageMouseUp.dispatch(stageEvent);
        }
        // A click needs press and release on the same component, still alive after the handlers,
        // and input still on.
        if (_inputEnabled && pressTarget && pressTarget == event.target()) {
            PointerEvent click(PointerEvent::Type::Click, p, pressTarget);
            bubble(click, &DisplayObject::mouseClick);
        }
        break;
    }
    case PointerEvent::Type::Click:
        break;
    }
}

void Stage::bubble(PointerEvent& event, Signal<PointerEvent&> DisplayObject::*which)
{
    // The chain is fixed before any handler runs; handlers may free components on it.
    QList<QPointer<DisplayObject>> chain;
    for (DisplayObject* o = event.target(); o; o = o->parentObject())
        chain.append(o);
    for (const auto& o : chain) {
        if (!o)
            continue;
        event.setCurrentTarget(o);
        ((*o).*which).dispatch(event);
        // Stopping takes effect between components; the other handlers of the current component's
        // signal have already run.
        if (event.isPropagationStopped())
            return;
    }
}

void Stage::beginDrag(DisplayObject* object, std::optional<QRectF> bounds)
{
    _dragging = object;
    _dragBounds = bounds;
    const QPointF inParent =
        object->parentObject() ? object->parentObject()->mapFromScene(_pointer) : _pointer;
    _dragOffset = object->pos() - inParent;
}

void Stage::applyDrag(QPointF p)
{
    if (!_dragging)
        return;
    DisplayObject* o = _dragging;
    const QPointF inParent = o->parentObject() ? o->parentObject()->mapFromScene(p) : p;
    QPointF to = inParent + _dragOffset;
    if (_dragBounds) {
        // std::clamp needs the low limit not above the high one, which normalizing ensures for
        // negative sizes. The bounds limit the object's position, not its far edges.
        const QRectF b = _dragBounds->normalized();
        to.setX(std::clamp(to.x(), b.left(), b.right()));
        to.setY(std::clamp(to.y(), b.top(), b.bottom()));
    }
    o->setPos(to);
}

void Stage::setFocus(DisplayObject* target)
{
    if (target && (!target->isOnStage() || target->isRemoved()))
        target = nullptr;
    if (_focus == target)
        return;
    _focus = target;
    focusChanged.dispatch(target);
}

void Stage::keyInput(int key, const QString& text)
{
    stageKeyDown.dispatch(key);
    if (_focus)
        _focus->onKeyInput(key, text);
}

QImage Stage::snapshot()
{
    QImage image(int(_width), int(_height), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until filled.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    _scene.render(&painter, QRectF(0, 0, _width, _height), QRectF(0, 0, _width, _height));
    return image;
}
