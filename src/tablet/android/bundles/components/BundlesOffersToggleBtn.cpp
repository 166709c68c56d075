#include "tablet/android/bundles/components/BundlesOffersToggleBtn.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/labels/Labels.h"

BundlesOffersToggleBtn::BundlesOffersToggleBtn(const QString& label, bool showLabel, bool offOnInit,
                                               bool isDisabledWhenOn)
    : _labelText(label), _isDisabledWhenOn(isDisabledWhenOn), _label(new BundlesOffersToggleBtnLabel),
      _on(new Bitmap(BuiltinPictures::get(isDisabledWhenOn ? ON_GREY_PICTURE : ON_PICTURE), true)),
      _off(new Bitmap(BuiltinPictures::get(OFF_PICTURE), true))
{
    _label->setText(label);
    _label->setMouseEnabled(false);
    _label->setVisible(showLabel);
    const double pictureX = _label->width() + PICTURE_GAP;
    _on->setX(pictureX);
    _off->setX(pictureX);
    show(!offOnInit);

    const double w = pictureX + std::max(_on->width(), _off->width());
    const double h = std::max({showLabel ? _label->height() : 0.0, _on->height(), _off->height()});
    auto* touch = addChild(new DisplayObject);
    touch->graphics().beginFill(0, 0);
    touch->graphics().drawRect(-TOUCH_MARGIN, -TOUCH_MARGIN, w + 2 * TOUCH_MARGIN, h + TOUCH_MARGIN);
    touch->graphics().endFill();
    touch->graphicsChanged();
    addChild(_label);
    addChild(_on);
    addChild(_off);
    if (showLabel)
        _label->setY((h - _label->height()) / 2);
    mouseDown.add([this](PointerEvent&) { onPress(); });
}

void BundlesOffersToggleBtn::onPress()
{
    if (_isDisabledWhenOn && isOn())
        return;
    show(!_isOn);
    clickSig.dispatch(this);
}

void BundlesOffersToggleBtn::show(bool on)
{
    _isOn = on;
    _on->setVisible(on);
    _off->setVisible(!on);
}
