#pragma once

#include <QPointF>
#include <QPointer>

class DisplayObject;

/// A pointer press, move, release or click travelling up the display tree from its
/// target. Any handler may stop it travelling further.
class PointerEvent {
public:
    enum class Type { Press, Move, Release, Click };

    PointerEvent(Type type, QPointF stagePos, DisplayObject* target)
        : _type(type), _stagePos(stagePos), _target(target)
    {
    }

    Type type() const { return _type; }
    /// Position in stage coordinates.
    QPointF stagePos() const { return _stagePos; }
    double stageX() const { return _stagePos.x(); }
    double stageY() const { return _stagePos.y(); }
    /// The topmost component under the pointer that takes pointer input (the stage when none).
    DisplayObject* target() const { return _target; }
    /// The component whose handlers run now.
    DisplayObject* currentTarget() const { return _current; }
    /// Position in the current target's own coordinates.
    QPointF localPos() const;

    void stopPropagation() { _stopped = true; }
    bool isPropagationStopped() const { return _stopped; }

    void setCurrentTarget(DisplayObject* o) { _current = o; }

private:
    Type _type;
    QPointF _stagePos;
    QPointer<DisplayObject> _target;
    QPointer<DisplayObject> _current;
    bool _stopped = false;
};
