#include "tablet/android/address/AddressHeading.h"

#include "tablet/android/address/AddressListView.h"
#include "tablet/android/address/AddressStyle.h"
#include "tablet/android/kit/labels/Labels.h"

AddressHeading::AddressHeading(const QString& title, const QString& desc)
{
    _title = new StyledLabel(LabelStyles::ADDRESS_TITLE, title, -1, -1);
    _title->setPosition(AddressPageStyle::LEFT, AddressPageStyle::TITLE_Y);
    addChild(_title);
    _desc = new StyledLabel(LabelStyles::ADDRESS_DESC, {}, AddressListView::WIDTH, -1);
    _desc->setText(desc);
    addChild(_desc);
    placeDesc();
}

void AddressHeading::placeDesc()
{
    _desc->setPosition(AddressPageStyle::LEFT, _title->y() + AbstractTextField::GUTTER +
                                                   _title->textHeight() + AddressPageStyle::DESC_BELOW_TITLE);
}

void AddressHeading::setTexts(const QString& title, const QString& desc)
{
    _title->setHtmlText(title);
    _desc->setText(desc);
    placeDesc();
}

double AddressHeading::bottom() const
{
    return _desc->y() + _desc->height();
}
