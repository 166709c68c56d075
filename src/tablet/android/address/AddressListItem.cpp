#include "tablet/android/address/AddressListItem.h"

#include "tablet/android/kit/RadioButton.h"
#include "tablet/android/kit/labels/Labels.h"

namespace {
constexpr double RADIO_SIZE = 26;
} // namespace

AddressListItem::AddressListItem(const QString& text, int index, double width) : _index(index)
{
    // The row takes the presses across its whole width; the line lies along its bottom.
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, width, ROW_HEIGHT);
    graphics().endFill();
    graphics().beginFill(LINE_COLOR);
    graphics().drawRect(0, ROW_HEIGHT - 1, width, 1);
    graphics().endFill();
    graphicsChanged();
    setMouseChildren(false);

    _radio = new RadioButton;
    _radio->setPosition(RADIO_X, (ROW_HEIGHT - RADIO_SIZE) / 2);
    addChild(_radio);
    _label = new StyledLabel(LabelStyles::ADDRESS_LIST_ITEM, {}, -1, -1,
                             TextFormat().withLetterSpacing(LabelStyles::ADDRESS_FIELD_LETTER_SPACING));
    // Reply texts are plain text, never markup.
    _label->setText(text);
    _label->setPosition(TEXT_X, (ROW_HEIGHT - _label->height()) / 2);
    addChild(_label);
}

void AddressListItem::toggle(bool on)
{
    _radio->toggle(on);
}

bool AddressListItem::isOn() const
{
    return _radio->isOn();
}

QString AddressListItem::text() const
{
    return _label->text();
}
