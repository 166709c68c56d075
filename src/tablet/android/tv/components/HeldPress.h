#pragma once

#include "platform/Stage.h"

#include <QObject>
#include <QPointer>

#include <functional>

/// Keeps a button pressed from a pointer press on it until the next pointer release
/// anywhere on the stage, over the button or not. The stage listener is armed by the
/// press only, so a release without a press before it does nothing; each press is
/// answered by exactly one release call. When the button leaves the stage in the middle
/// of a press, the stage listener is dropped and no release call follows.
///
/// It lives as a child object of the button and dies with it.
class HeldPress : public QObject {
    Q_OBJECT
public:
    HeldPress(DisplayObject* button, std::function<void()> onPress, std::function<void()> onRelease);

    bool isHeld() const { return _stage != nullptr; }

private:
    void press();
    void release();
    void disarm();

    DisplayObject* _button;
    std::function<void()> _onPress;
    std::function<void()> _onRelease;
    QPointer<Stage> _stage;
    quint64 _releaseId = 0;
};
