#include "tablet/android/internet/components/InternetSpeedMatchSpeedToggleBtn.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/labels/Labels.h"

InternetSpeedMatchSpeedToggleBtn::InternetSpeedMatchSpeedToggleBtn(const QString& label)
    : _radioOff(new Bitmap(BuiltinPictures::get(QStringLiteral("radioToggleOFF.png")))),
      _radioOn(new Bitmap(BuiltinPictures::get(QStringLiteral("radioToggleON.png")))),
      _label(new InternetSpeedMatchSpeedToggleBtnLabel(label))
{
    _radioOn->setVisible(false);
    addChild(_radioOff);
    addChild(_radioOn);
    _label->setMouseEnabled(false);
    _label->setPosition((_radioOff->width() - _label->width()) / 2, _radioOff->height() + LABEL_GAP);
    addChild(_label);
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(-TOUCH_MARGIN, -TOUCH_MARGIN, width() + 2 * TOUCH_MARGIN,
                        height() + 2 * TOUCH_MARGIN);
    graphicsChanged();
    mouseDown.add([this](PointerEvent& e) { click.dispatch(e); });
}

void InternetSpeedMatchSpeedToggleBtn::toggle()
{
    const bool on = !isOn();
    _radioOn->setVisible(on);
    _radioOff->setVisible(!on);
}

bool InternetSpeedMatchSpeedToggleBtn::isOn() const
{
    return _radioOn->isVisibleTo(this);
}

double InternetSpeedMatchSpeedToggleBtn::radioHeight() const
{
    return _radioOff->height();
}

double InternetSpeedMatchSpeedToggleBtn::width() const
{
    return (_label->x() + _label->textWidth()) * scaleX();
}

double InternetSpeedMatchSpeedToggleBtn::height() const
{
    return _radioOff->height() * scaleY();
}
