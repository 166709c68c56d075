#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/kit/RadioButton.h"
#include "tablet/android/kit/labels/StyledLabel.h"

/// One candidate address of the address choice: a radio button, the address's display
/// text and a thin line under it, on a row of the list's width. Pointer input lands on
/// the row itself, never on its parts.
class AddressListItem : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double ROW_HEIGHT = 75;
    static constexpr double RADIO_X = 24;
    static constexpr double TEXT_X = 70;
    static constexpr quint32 LINE_COLOR = 0xF8F8F8;

    AddressListItem(const QString& text, int index, double width);

    void toggle(bool on);
    bool isOn() const;
    int index() const { return _index; }
    QString text() const;

private:
    int _index;
    ChildPtr<RadioButton> _radio;
    ChildPtr<StyledLabel> _label;
};
