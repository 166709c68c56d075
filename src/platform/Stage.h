#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"

#include <QGraphicsScene>
#include <QImage>

#include <optional>

/// The root of the display tree: 1280 × 800 on black, content anchored top left and never
/// scaled. It turns raw pointer input into press, move, release and click events for the
/// tree, offers stage-wide subscriptions that see every event, and holds the one switch
/// that turns pointer input to the whole tree off and on.
class Stage : public DisplayObject {
    Q_OBJECT
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 800;

    explicit Stage(int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    ~Stage() override;

    /// The stage in use (the most recently made one that still exists).
    static Stage* current();

    double stageWidth() const { return _width; }
    double stageHeight() const { return _height; }
    QGraphicsScene* graphicsScene() { return &_scene; }

    static constexpr double DEFAULT_INPUT_LOCK_LIMIT = 8;

    /// Pointer input to the whole tree; whoever sets it last wins. Stage subscriptions
    /// see events either way. `owner` names who switches it (for the log). Input left off
    /// longer than inputLockLimit() seconds of the application clock is switched back on
    /// by itself, with a log line naming the owner that switched it off, so a sequence
    /// that never finishes cannot freeze the kiosk.
    void setInputEnabled(bool on, const QString& owner);
    bool inputEnabled() const { return _inputEnabled; }
    /// Who switched input off last ("" while it is on).
    const QString& inputLockOwner() const { return _inputLockOwner; }
    void setInputLockLimit(double seconds) { _inputLockLimit = seconds; }
    double inputLockLimit() const { return _inputLockLimit; }

    /// Raw pointer input in stage coordinates (from the view, or from tests).
    void pointerPress(QPointF p);
    void pointerMove(QPointF p);
    void pointerRelease(QPointF p);
    /// Press and release at one point.
    void tap(QPointF p) { pointerPress(p), pointerRelease(p); }
    QPointF pointerPosition() const { return _pointer; }
    bool isPointerDown() const { return _pressed; }

    /// Keyboard focus: the component that keys reach, null when none. A focused component
    /// that leaves the stage loses the focus. `focusChanged` names the new one (or null).
    void setFocus(DisplayObject* target);
    DisplayObject* focus() const { return _focus; }
    Signal<DisplayObject*> focusChanged;
    /// A key from a physical or on-screen keyboard, or text committed by an input method
    /// (`key` 0): handed to the focused component, dropped when none has the focus.
    /// `text` is what the key types, empty for editing keys (backspace, arrows, tab).
    void keyInput(int key, const QString& text);
    /// Every key given to keyInput(), also when no component has the focus; dispatched
    /// before the focused component sees it.
    Signal<int> stageKeyDown;

    /// Every press, move and release anywhere, also over components that refuse input and
    /// also when a component stopped the event; dispatched after the tree has seen it.
    Signal<PointerEvent&> stageMouseDown;
    Signal<PointerEvent&> stageMouseMove;
    Signal<PointerEvent&> stageMouseUp;

    /// What the stage shows now, as a picture of the stage's size.
    QImage snapshot();

    double width() const override { return _width; }
    double height() const override { return _height; }

protected:
    bool hitsContent(const QPointF&) const override { return false; }

private:
    friend class DisplayObject;
    void dispatch(PointerEvent::Type type, QPointF p);
    void bubble(PointerEvent& event, Signal<PointerEvent&> DisplayObject::*which);
    void beginDrag(DisplayObject* object, std::optional<QRectF> bounds);
    void removeChildrenNow();
    void applyDrag(QPointF p);
    void releaseStaleInputLock();

    QGraphicsScene _scene;
    // Components on the stage that may be opaque, and so hide what they cover.
    QList<QPointer<DisplayObject>> _occluders;
    double _width;
    double _height;
    bool _inputEnabled = true;
    QString _inputLockOwner;
    double _inputLockLimit = DEFAULT_INPUT_LOCK_LIMIT;
    Clock::CallId _inputLockGuard = 0;
    bool _pressed = false;
    QPointF _pointer;
    QPointer<DisplayObject> _pressTarget;
    QPointer<DisplayObject> _focus;
    QPointer<DisplayObject> _dragging;
    std::optional<QRectF> _dragBounds;
    QPointF _dragOffset;
};
