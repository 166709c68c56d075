#pragma once

#include "address/AddressCheckRequest.h"
#include "address/AddressForm.h"
#include "tablet/android/address/AddressChoiceStep.h"
#include "tablet/android/address/AddressFormStep.h"
#include "tablet/android/address/AddressHeading.h"
#include "tablet/android/address/AddressLostConnectionStep.h"
#include "tablet/android/address/AddressStepContext.h"
#include "tablet/android/kit/SpinLoader.h"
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
/// The page hosts one class per step (AddressFormStep, AddressChoiceStep, AddressResultStep,
/// AddressLostConnectionStep), each built with the shared context (the typed AddressForm,
/// the copy, the heading, the tracking names), and switches between them; it sends the
/// requests itself. A reply that arrives after the page has left the stage changes nothing
/// and tracks nothing. The measures are in AddressStyle.h.
class AddressCheckPageView : public AbstractPageView {
    Q_OBJECT
public:
    enum class Screen { Form, Waiting, AddressChoice, Congratulations, Unavailable, LostConnection };

    static inline const QString TAG = QStringLiteral("AddressCheckPageView");

    /// `model` is the address-checker section (its id records the page's state).
    explicit AddressCheckPageView(std::shared_ptr<ViewModel> model);

    /// Every field back to its placeholder and no unit type, as the clear-form button does
    /// but without its event; the focus leaves the form (the inactivity time-out uses it).
    void clearForm();

    Screen screen() const { return _screen; }
    const AddressForm& form() const { return *_form; }
    TextInputField* streetField() const { return _formStep ? _formStep->streetField() : nullptr; }
    TextInputField* unitField() const { return _formStep ? _formStep->unitField() : nullptr; }
    TextInputField* zipField() const { return _formStep ? _formStep->zipField() : nullptr; }
    DisplayObject* unitTypeButton() const { return _formStep ? _formStep->unitTypeButton() : nullptr; }
    /// The open drop-down of unit types, null while closed.
    DisplayObject* unitTypeDropDown() const { return _formStep ? _formStep->unitTypeDropDown() : nullptr; }
    FlatButton* clearButton() const { return _formStep ? _formStep->clearButton() : nullptr; }
    FlatButton* verifyButton() const { return _formStep ? _formStep->verifyButton() : nullptr; }
    FlatButton* reenterButton() const { return _choiceStep ? _choiceStep->reenterButton() : nullptr; }
    FlatButton* nextButton() const { return _choiceStep ? _choiceStep->nextButton() : nullptr; }
    FlatButton* tryAgainButton() const { return _lostStep ? _lostStep->tryAgainButton() : nullptr; }
    AddressListView* addressList() const { return _choiceStep ? _choiceStep->addressList() : nullptr; }
    StyledLabel* titleLabel() const { return _heading ? _heading->title() : nullptr; }
    StyledLabel* descLabel() const { return _heading ? _heading->desc() : nullptr; }
    /// The invalid-address message, null while none shows.
    StyledLabel* invalidMessage() const { return _formStep ? _formStep->invalidMessage() : nullptr; }
    /// The veil over the page while a request runs, null otherwise.
    DisplayObject* veil() const { return _veil; }
    /// The border colour of the street or zip-code box.
    quint32 borderColor(AddressForm::FieldId id) const;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void send(const QString& rawAddress, const QString& zipCode, bool confirming);
    void showWaiting();
    void removeWaiting();
    void onReply(const AddressCheckRequest::Result& result);
    void showForm();
    void showAddressChoice(const QList<AddressCandidate>& candidates);
    void showResult(bool available);
    void showLostConnection();
    /// Re-enter or try again: the step goes and a cleared form comes back.
    void backToForm(DisplayObject* step);

    std::shared_ptr<AddressCheckerCopy> _copy;
    std::unique_ptr<AddressForm> _form;
    std::unique_ptr<AddressStepContext> _context;
    Screen _screen = Screen::Form;
    QPointer<AddressCheckRequest> _request;

    ChildPtr<AddressHeading> _heading;
    ChildPtr<AddressFormStep> _formStep;
    ChildPtr<AddressChoiceStep> _choiceStep;
    ChildPtr<AddressLostConnectionStep> _lostStep;
    ChildPtr<DisplayObject> _veil;
    ChildPtr<SpinLoader> _spinner;
};
