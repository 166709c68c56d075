#pragma once

#include "abstracts/TextInputField.h"
#include "address/AddressForm.h"
#include "platform/Signal.h"
#include "tablet/android/address/AddressStep.h"
#include "tablet/android/address/AddressStyle.h"
#include "tablet/android/kit/FlatButton.h"
#include "tablet/android/kit/labels/StyledLabel.h"

/// The form of the address check: street, unit type (a drop-down), unit and zip code,
/// clear and verify, and the invalid-address message. The typed text lives in the shared
/// AddressForm, which decides what placeholders mean; the fields only show it. It stays
/// (hidden) while a later step shows, so the form comes back as it was.
class AddressFormStep : public AddressStep {
    Q_OBJECT
public:
    explicit AddressFormStep(const AddressStepContext& context);

    /// Verify was tapped on a street and zip code the form can send.
    Signal<> verifySig;

    /// The texts of the shared heading and the form shown again.
    void show();
    /// Every field back to its placeholder and no unit type, normal borders, no drop-down,
    /// no focus in the form.
    void clear();
    void closeDropDown();
    /// A press on the page closes the drop-down unless it is on the drop-down or its button.
    void onPagePress(DisplayObject* target);
    void showInvalidAddress();
    void removeInvalidAddress();

    TextInputField* streetField() const { return _street; }
    TextInputField* unitField() const { return _unit; }
    TextInputField* zipField() const { return _zip; }
    DisplayObject* unitTypeButton() const { return _unitTypeBtn; }
    DisplayObject* unitTypeDropDown() const { return _dropDown; }
    FlatButton* clearButton() const { return _clearBtn; }
    FlatButton* verifyButton() const { return _verifyBtn; }
    StyledLabel* invalidMessage() const { return _invalid; }
    quint32 borderColor(AddressForm::FieldId id) const;

protected:
    void onAddedToStage() override;

private:
    struct Box {
        ChildPtr<DisplayObject> frame;
        ChildPtr<TextInputField> field;
        double width = 0;
        quint32 border = AddressFormStyle::BORDER_COLOR;
    };

    Box makeFieldBox(AddressForm::FieldId id, double x, double width);
    void makeUnitTypeButton(double x);
    void makeFormButtons(double rowBottom);
    void pressField(AddressForm::FieldId id);
    void onEdited(AddressForm::FieldId id, const QString& text);
    void syncFields();
    void setBorder(AddressForm::FieldId id, bool valid);
    void toggleDropDown();
    void chooseUnitType(int index);
    void onClearForm();
    void onVerify();
    Box& box(AddressForm::FieldId id);

    AddressForm& _form;
    ChildPtr<DisplayObject> _formContainer;
    Box _streetBox;
    Box _unitBox;
    Box _zipBox;
    ChildPtr<TextInputField> _street;
    ChildPtr<TextInputField> _unit;
    ChildPtr<TextInputField> _zip;
    ChildPtr<DisplayObject> _unitTypeBtn;
    ChildPtr<StyledLabel> _unitTypeCaption;
    ChildPtr<DisplayObject> _dropDown;
    ChildPtr<FlatButton> _clearBtn;
    ChildPtr<FlatButton> _verifyBtn;
    ChildPtr<StyledLabel> _invalid;
};
