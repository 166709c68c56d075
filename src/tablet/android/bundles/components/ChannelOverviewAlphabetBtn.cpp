#include "tablet/android/bundles/components/ChannelOverviewAlphabetBtn.h"

#include "tablet/android/bundles/models/ColorModel.h"
#include "tablet/android/kit/labels/Labels.h"

ChannelOverviewAlphabetBtn::ChannelOverviewAlphabetBtn(const QString& letter)
    : _letter(letter), _label(new ChannelOverviewAlphabetLabel)
{
    _label->setText(letter);
    _label->setMouseEnabled(false);
    _label->setX(-_label->width() / 2);
    graphics().beginFill(0, 0);
    graphics().drawRect(_label->x() - TOUCH_WIDENING, 0, _label->width() + 2 * TOUCH_WIDENING,
                        _label->height());
    graphics().endFill();
    graphicsChanged();
    addChild(_label);
    setEnabled(false);
    mouseDown.add([this](PointerEvent&) {
        if (_enabled)
            click.dispatch(this);
    });
}

void ChannelOverviewAlphabetBtn::setEnabled(bool on)
{
    _enabled = on;
    setAlpha(on ? 1 : DISABLED_ALPHA);
    setMouseEnabled(on);
}

void ChannelOverviewAlphabetBtn::setSelected(bool on)
{
    _label->setTextColor(on ? ColorModel::GENERIC_RED : _label->defaultColor());
}
