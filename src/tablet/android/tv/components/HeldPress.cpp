#include "tablet/android/tv/components/HeldPress.h"

#include "platform/DisplayObject.h"
#include "platform/Stage.h"

HeldPress::HeldPress(DisplayObject* button, std::function<void()> onPress, std::function<void()> onRelease)
    : QObject(button), _button(button), _onPress(std::move(onPress)), _onRelease(std::move(onRelease))
{
    _button->mouseDown.add([this](PointerEvent&) { press(); }, this);
    _button->removedFromStage.add([this] { disarm(); }, this);
}

void HeldPress::press()
{
    // A second press before a release (a second finger) stays part of the first one.
    if (isHeld())
        return;
    Stage* stage = _button->stage();
    if (!stage)
        return;
    _stage = stage;
    _releaseId = stage->stageMouseUp.add([this](PointerEvent&) { release(); }, this);
    if (_onPress)
        _onPress();
}

void HeldPress::release()
{
    disarm();
    if (_onRelease)
        _onRelease();
}

void HeldPress::disarm()
{
    if (_stage)
        _stage->stageMouseUp.remove(_releaseId);
    _stage.clear();
    _releaseId = 0;
}
