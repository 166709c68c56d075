#pragma once

#include "abstracts/TextInputField.h"
#include "address/AddressCheckRequest.h"
#include "address/AddressForm.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/address/AddressListView.h"
#include "tablet/android/kit/FlatButton.h"
#include "tablet/android/kit/SpinLoader.h"
#include "tablet/android/kit/labels/StyledLabel.h"
#include "tablet/android/page/AbstractPageView.h"

#include <QPointer>

#include <memory>

struct AddressCheckerCopy;

/// The address availability check: a form (street, unit type, unit, zip code), the
/// request to the address-validation service behind a veil and a spinner, the choice
/// among candidate addresses, and the screens that end it (congratulations, unavailable,
/// the invalid-address message, lost connection). The bundles overlay hosts it as a
/// sub-view; it has no back button of its own.
///
/// Typed text is kept in an AddressForm, which decides what placeholders mean and what a
/// request carries; the fields only show it. A reply that arrives after the page has left
/// the stage changes nothing and tracks nothing.
class AddressCheckPageView : public AbstractPageView {
    Q_OBJECT
public:
    enum class Screen { Form, Waiting, AddressChoice, Congratulations, Unavailable, LostConnection };

    static constexpr quint32 BACKGROUND = 0xF6F6F6;
    static constexpr double SHORT_SCREEN_RISE = 48;
    static constexpr double LEFT = 55;
    static constexpr double TITLE_Y = 60;
    static constexpr double DESC_BELOW_TITLE = 12;
    static constexpr double FORM_BELOW_DESC = 48;
    static constexpr double STREET_WIDTH = 445;
    static constexpr double UNIT_TYPE_WIDTH = 266;
    static constexpr double UNIT_WIDTH = 160;
    static constexpr double ZIP_WIDTH = 205;
    static constexpr double BOX_HEIGHT = 70;
    static constexpr double BORDER = 2;
    static constexpr quint32 BORDER_COLOR = 0xD8D8D8;
    static constexpr quint32 INVALID_BORDER_COLOR = 0xCC0000;
    static constexpr double FIELD_INSET = 16;
    static constexpr double FIELD_TEXT_OPACITY = 0.4;
    static constexpr double DROP_DOWN_ROW = 42;
    static constexpr quint32 DROP_DOWN_HIGHLIGHT = 0xD8D8D8;
    static constexpr double NOTE_BELOW_ROW = 8;
    static constexpr double BUTTONS_BELOW_ROW = 48;
    static constexpr double BUTTON_GAP = 56;
    static constexpr double CLEAR_SPACE = 72;
    static constexpr double VERIFY_SPACE = 70;
    static constexpr double TRY_AGAIN_SPACE = 72;
    static constexpr double INVALID_BELOW_DESC = 5;
    static constexpr double LIST_BELOW_DESC = 30;
    static constexpr double MATCH_BUTTONS_BELOW_LIST = 30;
    static constexpr double VEIL_ALPHA = 0.6;
    static constexpr double SPINNER_ABOVE_CENTRE = 40;
    static constexpr double RESULT_TITLE_Y = 330;
    static constexpr double SUBTITLE_BELOW_TITLE = 24;
    static constexpr double RESULT_GAP = 30;
    static constexpr double NETWORK_ERROR_Y = 230;
    static constexpr double ICON_BELOW_ERROR = 24;
    static constexpr double TRY_AGAIN_BELOW_ICON = 40;
    static inline const QString TAG = QStringLiteral("AddressCheckPageView");

    /// `model` is the address-checker section (its id records the page's state).
    explicit AddressCheckPageView(std::shared_ptr<ViewModel> model);

    /// Every field back to its placeholder and no unit type, as the clear-form button does
    /// but without its event; the focus leaves the form (the inactivity time-out uses it).
    void clearForm();

    Screen screen() const { return _screen; }
    const AddressForm& form() const { return *_form; }
    TextInputField* streetField() const { return _street; }
    TextInputField* unitField() const { return _unit; }
    TextInputField* zipField() const { return _zip; }
    DisplayObject* unitTypeButton() const { return _unitTypeBtn; }
    /// The open drop-down of unit types, null while closed.
    DisplayObject* unitTypeDropDown() const { return _dropDown; }
    FlatButton* clearButton() const { return _clearBtn; }
    FlatButton* verifyButton() const { return _verifyBtn; }
    FlatButton* reenterButton() const { return _reenterBtn; }
    FlatButton* nextButton() const { return _nextBtn; }
    FlatButton* tryAgainButton() const { return _tryAgainBtn; }
    AddressListView* addressList() const { return _list; }
    StyledLabel* titleLabel() const { return _title; }
    StyledLabel* descLabel() const { return _desc; }
    /// The invalid-address message, null while none shows.
    StyledLabel* invalidMessage() const { return _invalid; }
    /// The veil over the page while a request runs, null otherwise.
    DisplayObject* veil() const { return _veil; }
    /// The border colour of the street or zip-code box.
    quint32 borderColor(AddressForm::FieldId id) const;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    struct Box {
        ChildPtr<DisplayObject> frame;
        ChildPtr<TextInputField> field;
        double width = 0;
        quint32 border = BORDER_COLOR;
    };

    void makeTitle();
    void placeDesc();
    void makeForm();
    Box makeFieldBox(AddressForm::FieldId id, double x, double width);
    void makeUnitTypeButton(double x);
    void makeFormButtons(double rowBottom);
    void pressField(AddressForm::FieldId id);
    void onEdited(AddressForm::FieldId id, const QString& text);
    void syncFields();
    void setBorder(AddressForm::FieldId id, bool valid);
    void toggleDropDown();
    void closeDropDown();
    void chooseUnitType(int index);
    void onClearForm();
    void onVerify();
    void showForm();
    void setTexts(const QString& title, const QString& desc);

    void send(const QString& rawAddress, const QString& zipCode, bool confirming);
    void showWaiting();
    void removeWaiting();
    void onReply(const AddressCheckRequest::Result& result);
    void showInvalidAddress();
    void removeInvalidAddress();
    void showAddressChoice(const QList<AddressCandidate>& candidates);
    void removeAddressChoice();
    void onNext();
    void onReenter();
    void showResult(bool available);
    void showLostConnection();
    void onTryAgain();
    void track(const QString& pageKey);
    Box& box(AddressForm::FieldId id);

    std::shared_ptr<AddressCheckerCopy> _copy;
    std::unique_ptr<AddressForm> _form;
    Screen _screen = Screen::Form;
    QList<AddressCandidate> _candidates;
    QPointer<AddressCheckRequest> _request;

    ChildPtr<PictureLoader> _brandImage;
    ChildPtr<StyledLabel> _title;
    ChildPtr<StyledLabel> _desc;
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
    ChildPtr<DisplayObject> _veil;
    ChildPtr<SpinLoader> _spinner;
    ChildPtr<AddressListView> _list;
    ChildPtr<FlatButton> _reenterBtn;
    ChildPtr<FlatButton> _nextBtn;
    ChildPtr<DisplayObject> _resultTexts;
    ChildPtr<StyledLabel> _networkError;
    ChildPtr<DisplayObject> _signalIcon;
    ChildPtr<FlatButton> _tryAgainBtn;
};
