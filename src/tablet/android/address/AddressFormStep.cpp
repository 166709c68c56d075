#include "tablet/android/address/AddressFormStep.h"

#include "abstracts/TextInputField.h"
#include "platform/Stage.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/address/AddressCheckerCopy.h"
#include "tablet/android/address/AddressHeading.h"
#include "tablet/android/address/AddressListView.h"
#include "tablet/android/kit/FlatButton.h"
#include "tablet/android/kit/labels/Labels.h"

using FieldId = AddressForm::FieldId;
using Style = AddressFormStyle;

namespace {
/// A box of `width` by `height` filled with `fill` inside a border of `border`.
void drawBox(DisplayObject* o, double width, double height, quint32 fill, quint32 border)
{
    Graphics& g = o->graphics();
    g.clear();
    g.beginFill(border);
    g.drawRect(0, 0, width, height);
    g.endFill();
    g.beginFill(fill);
    g.drawRect(Style::BORDER, Style::BORDER, width - 2 * Style::BORDER, height - 2 * Style::BORDER);
    g.endFill();
    o->graphicsChanged();
}
} // namespace

AddressFormStep::AddressFormStep(const AddressStepContext& context)
    : AddressStep(context), _form(context.form)
{
}

void AddressFormStep::onAddedToStage()
{
    _formContainer = addChild(new DisplayObject);
    _formContainer->setY(_context.heading.bottom() + Style::FORM_BELOW_DESC);
    const double gap = (AddressListView::WIDTH - Style::STREET_WIDTH - Style::UNIT_TYPE_WIDTH -
                        Style::UNIT_WIDTH - Style::ZIP_WIDTH) /
                       3;
    double x = AddressPageStyle::LEFT;
    _streetBox = makeFieldBox(FieldId::Street, x, Style::STREET_WIDTH);
    x += Style::STREET_WIDTH + gap;
    makeUnitTypeButton(x);
    x += Style::UNIT_TYPE_WIDTH + gap;
    _unitBox = makeFieldBox(FieldId::Unit, x, Style::UNIT_WIDTH);
    x += Style::UNIT_WIDTH + gap;
    _zipBox = makeFieldBox(FieldId::Zip, x, Style::ZIP_WIDTH);
    _street = _streetBox.field;
    _unit = _unitBox.field;
    _zip = _zipBox.field;
    // The next-field key goes street, unit (once shown), zip code and round again.
    _street->setNextField(_unit);
    _unit->setNextField(_zip);
    _zip->setNextField(_street);

    auto* note = new StyledLabel(LabelStyles::ADDRESS_REQUIRED_FIELD, _context.copy.addressForm.requiredField,
                                 Style::ZIP_WIDTH, -1);
    note->setPosition(_zipBox.frame->x(), Style::BOX_HEIGHT + Style::NOTE_BELOW_ROW);
    _formContainer->addChild(note);
    makeFormButtons(Style::BOX_HEIGHT);
    syncFields();
    track(QStringLiteral("bundles_can_i_get_cirra_address_form"));
}

AddressFormStep::Box AddressFormStep::makeFieldBox(FieldId id, double x, double width)
{
    Box b;
    b.width = width;
    b.frame = _formContainer->addChild(new DisplayObject);
    b.frame->setX(x);
    drawBox(b.frame, width, Style::BOX_HEIGHT, Style::BOX_FILL, Style::BORDER_COLOR);
    const TextFormat format =
        LabelStyles::ADDRESS_FIELD.format().withLetterSpacing(LabelStyles::ADDRESS_FIELD_LETTER_SPACING);
    b.field = new TextInputField(format, width - 2 * Style::FIELD_INSET, Style::FIELD_HEIGHT);
    b.field->setPosition(Style::FIELD_INSET, (Style::BOX_HEIGHT - Style::FIELD_HEIGHT) / 2);
    b.field->setAlpha(Style::FIELD_TEXT_OPACITY);
    // The box takes the presses, so that a press anywhere on it reaches its field.
    b.field->setMouseEnabled(false);
    b.field->edited.add([this, id](const QString& text) { onEdited(id, text); }, this);
    b.frame->addChild(b.field);
    b.frame->mouseDown.add([this, id](PointerEvent&) { pressField(id); }, this);
    return b;
}

void AddressFormStep::makeUnitTypeButton(double x)
{
    _unitTypeBtn = _formContainer->addChild(new DisplayObject);
    _unitTypeBtn->setX(x);
    drawBox(_unitTypeBtn, Style::UNIT_TYPE_WIDTH, Style::BOX_HEIGHT, AddressPageStyle::BACKGROUND,
            Style::BORDER_COLOR);
    _unitTypeBtn->setMouseChildren(false);
    _unitTypeCaption = new StyledLabel(LabelStyles::ADDRESS_UNIT_TYPE, {}, -1, -1);
    _unitTypeCaption->setAlpha(Style::FIELD_TEXT_OPACITY);
    _unitTypeBtn->addChild(_unitTypeCaption);
    auto* arrow = new Bitmap(BuiltinPictures::get(Style::DOWN_ARROW), true);
    arrow->setPosition(Style::UNIT_TYPE_WIDTH - Style::ARROW_RIGHT - arrow->width(),
                       (Style::BOX_HEIGHT - arrow->height()) / 2);
    _unitTypeBtn->addChild(arrow);
    _unitTypeBtn->mouseDown.add([this](PointerEvent&) { toggleDropDown(); }, this);
}

void AddressFormStep::makeFormButtons(double rowBottom)
{
    const AddressFormCopy& copy = _context.copy.addressForm;
    _clearBtn = new FlatButton(copy.clearForm, ButtonStyles::BG_GREY_FLAT,
                               AddressPageStyle::GREY_BUTTON_SPACE, false);
    _verifyBtn =
        new FlatButton(copy.verify, ButtonStyles::BG_RED_FLAT, AddressPageStyle::RED_BUTTON_SPACE, true);
    centrePair(_clearBtn, _verifyBtn, stageWidth(), AddressPageStyle::BUTTON_GAP,
               rowBottom + Style::BUTTONS_BELOW_ROW);
    _clearBtn->click.add([this](PointerEvent&) { onClearForm(); }, this);
    // Verify takes a whole click: the press and the release over the button.
    _verifyBtn->mouseClick.add([this](PointerEvent&) { onVerify(); }, this);
    _formContainer->addChild(_clearBtn);
    _formContainer->addChild(_verifyBtn);
}

AddressFormStep::Box& AddressFormStep::box(FieldId id)
{
    switch (id) {
    case FieldId::Street:
        return _streetBox;
    case FieldId::Unit:
        return _unitBox;
    case FieldId::Zip:
        break;
    }
    return _zipBox;
}

void AddressFormStep::pressField(FieldId id)
{
    if (id == FieldId::Unit && !_form.unitVisible())
        return;
    removeInvalidAddress();
    _form.press(id);
    TextInputField* field = box(id).field;
    field->setInputText(_form.field(id).text);
    field->takeFocus();
}

void AddressFormStep::onEdited(FieldId id, const QString& text)
{
    _form.edit(id, text);
    if (box(id).field->text() != _form.field(id).text)
        box(id).field->setInputText(_form.field(id).text);
}

void AddressFormStep::syncFields()
{
    for (FieldId id : {FieldId::Street, FieldId::Unit, FieldId::Zip})
        box(id).field->setInputText(_form.field(id).text);
    _unit->setVisible(_form.unitVisible());
    _unitTypeCaption->setText(_form.unitTypeCaption());
    _unitTypeCaption->setPosition(Style::FIELD_INSET, (Style::BOX_HEIGHT - _unitTypeCaption->height()) / 2);
}

quint32 AddressFormStep::borderColor(FieldId id) const
{
    return (id == FieldId::Street ? _streetBox : id == FieldId::Unit ? _unitBox : _zipBox).border;
}

void AddressFormStep::setBorder(FieldId id, bool valid)
{
    Box& b = box(id);
    const quint32 colour = valid ? Style::BORDER_COLOR : Style::INVALID_BORDER_COLOR;
    b.border = colour;
    if (b.frame)
        drawBox(b.frame, b.width, Style::BOX_HEIGHT, Style::BOX_FILL, colour);
}

void AddressFormStep::toggleDropDown()
{
    if (_dropDown) {
        closeDropDown();
        return;
    }
    removeInvalidAddress();
    if (Stage* screen = stage())
        screen->setFocus(nullptr);
    const QStringList& entries = _form.unitTypes();
    _dropDown = new DisplayObject;
    drawBox(_dropDown, Style::UNIT_TYPE_WIDTH, entries.size() * Style::DROP_DOWN_ROW + 2 * Style::BORDER,
            Style::BOX_FILL, Style::BORDER_COLOR);
    for (int i = 0; i < entries.size(); ++i) {
        auto* row = new DisplayObject;
        row->graphics().beginFill(Style::DROP_DOWN_HIGHLIGHT, i == _form.unitTypeIndex() ? 1.0 : 0.0);
        row->graphics().drawRect(0, 0, Style::UNIT_TYPE_WIDTH - 2 * Style::BORDER, Style::DROP_DOWN_ROW);
        row->graphics().endFill();
        row->graphicsChanged();
        row->setPosition(Style::BORDER, Style::BORDER + i * Style::DROP_DOWN_ROW);
        row->setMouseChildren(false);
        auto* label = new StyledLabel(LabelStyles::ADDRESS_UNIT_TYPE, {}, -1, -1);
        label->setText(entries[i]);
        label->setPosition(Style::FIELD_INSET, (Style::DROP_DOWN_ROW - label->height()) / 2);
        row->addChild(label);
        row->mouseDown.add([this, i](PointerEvent&) { chooseUnitType(i); }, this);
        _dropDown->addChild(row);
    }
    // Laid over the button, above everything else of the form.
    const QPointF at = _formContainer->mapToItem(this, _unitTypeBtn->pos());
    _dropDown->setPosition(at.x(), at.y());
    addChild(_dropDown);
}

void AddressFormStep::closeDropDown()
{
    removeFromParent(_dropDown);
    _dropDown = nullptr;
}

void AddressFormStep::onPagePress(DisplayObject* target)
{
    if (_dropDown && !_dropDown->contains(target) && !_unitTypeBtn->contains(target))
        closeDropDown();
}

void AddressFormStep::chooseUnitType(int index)
{
    _form.chooseUnitType(index);
    syncFields();
    closeDropDown();
}

void AddressFormStep::onClearForm()
{
    clear();
    trackTap(QStringLiteral("clear_form"));
}

void AddressFormStep::clear()
{
    _form.clear();
    if (!_formContainer)
        return;
    closeDropDown();
    syncFields();
    setBorder(FieldId::Street, true);
    setBorder(FieldId::Zip, true);
    if (Stage* screen = stage(); screen && _formContainer->contains(screen->focus()))
        screen->setFocus(nullptr);
}

void AddressFormStep::onVerify()
{
    const bool street = _form.streetValid();
    const bool zip = _form.zipValid();
    setBorder(FieldId::Street, street);
    setBorder(FieldId::Zip, zip);
    trackTap(QStringLiteral("verify"));
    if (street && zip)
        verifySig.dispatch();
}

void AddressFormStep::show()
{
    _context.heading.setTexts(_context.copy.addressForm.title, _context.copy.addressForm.desc);
    setVisible(true);
}

void AddressFormStep::showInvalidAddress()
{
    track(QStringLiteral("bundles_can_i_get_cirra_invalid_address"));
    removeInvalidAddress();
    _invalid = new StyledLabel(LabelStyles::ADDRESS_INVALID, {}, -1, -1);
    _invalid->setText(_context.copy.addressForm.invalidAddress);
    _invalid->setPosition((stageWidth() - _invalid->width()) / 2,
                          _context.heading.bottom() + Style::INVALID_BELOW_DESC);
    addChild(_invalid);
}

void AddressFormStep::removeInvalidAddress()
{
    removeFromParent(_invalid);
    _invalid = nullptr;
}
