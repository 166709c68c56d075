#include "tablet/android/internet/components/InternetMultipleDevicesDeviceNumToggle.h"

#include "platform/Stage.h"
#include "tablet/android/kit/labels/Labels.h"

InternetMultipleDevicesDeviceNumToggle::InternetMultipleDevicesDeviceNumToggle(int count)
    : _count(new InternetDeviceNumToggleLabel(QString::number(count), LabelStyles::DISPLAY, COUNT_SIZE)),
      _num(count)
{
    _count->setMouseEnabled(false);
    addChild(_count);
    setNum(count);
    const double left = _count->x();
    _minus = makeDisc(QStringLiteral("-"), left + MINUS_LEFT, MINUS_DROP);
    _plus = makeDisc(QStringLiteral("+"), left + PLUS_LEFT, 0);
    _minus->mouseDown.add([this](PointerEvent&) { press(_minus, minusSig); });
    _plus->mouseDown.add([this](PointerEvent&) { press(_plus, plusSig); });
}

void InternetMultipleDevicesDeviceNumToggle::setNum(int n)
{
    _num = n;
    _count->setText(QString::number(n));
    _count->setPosition(-_count->width() / 2, -_count->height() / 2);
}

DisplayObject* InternetMultipleDevicesDeviceNumToggle::makeDisc(const QString& sign, double left, double drop)
{
    auto* disc = addChild(new DisplayObject);
    disc->setPosition(left + DISC_RADIUS, 0);
    auto* label = new InternetDeviceNumToggleLabel(sign, LabelStyles::TEXT, SIGN_SIZE);
    label->setMouseEnabled(false);
    label->setPosition(-label->width() / 2, -label->height() / 2 + drop);
    disc->addChild(label);
    paintDisc(disc, false);
    return disc;
}

void InternetMultipleDevicesDeviceNumToggle::paintDisc(DisplayObject* disc, bool pressed)
{
    disc->graphics().clear();
    disc->graphics().beginFill(pressed ? SIGN_COLOR : DISC_COLOR);
    disc->graphics().drawCircle(0, 0, DISC_RADIUS);
    disc->graphicsChanged();
    static_cast<AbstractTextField*>(disc->getChildAt(0))->setTextColor(pressed ? DISC_COLOR : SIGN_COLOR);
}

void InternetMultipleDevicesDeviceNumToggle::press(DisplayObject* disc, Signal<>& signal)
{
    Stage* screen = stage();
    if (!screen)
        return;
    paintDisc(disc, true);
    screen->stageMouseUp.addOnce(
        [this, disc, &signal](PointerEvent&) {
            paintDisc(disc, false);
            signal.dispatch();
        },
        this);
}
