#include "tablet/android/address/AddressCheckPageView.h"

#include "abstracts/TextInputField.h"
#include "platform/Stage.h"
#include "tablet/android/address/AddressCheckerCopy.h"
#include "tablet/android/address/AddressResultStep.h"
#include "tablet/android/address/AddressStyle.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/config/ViewModel.h"

using Style = AddressPageStyle;

AddressCheckPageView::AddressCheckPageView(std::shared_ptr<ViewModel> model)
    : AbstractPageView(std::move(model)), _copy(ConfigModel::getInstance()->getAddressCheckerCopy())
{
    setObjectName(TAG);
    const AddressFormCopy& f = _copy->addressForm;
    _form = std::make_unique<AddressForm>(f.streetDefault, f.zipcodeDefault, f.unitTypeDefault, f.unitTypes);
    this->model->id = QStringLiteral("address_form");
}

void AddressCheckPageView::onAddedToStage()
{
    AbstractPageView::onAddedToStage();
    hideBackBtn();
    if (stageHeight() < Stage::DEFAULT_HEIGHT)
        setY(y() - Style::SHORT_SCREEN_RISE);
    graphics().beginFill(Style::BACKGROUND);
    graphics().drawRect(0, -y(), stageWidth(), stageHeight());
    graphics().endFill();
    graphicsChanged();
    // A press anywhere else on the page closes the drop-down.
    mouseDown.add(
        [this](PointerEvent& e) {
            if (_formStep)
                _formStep->onPagePress(e.target());
        },
        this);

    _heading = new AddressHeading(_copy->addressForm.title, _copy->addressForm.desc);
    addChild(_heading);
    _context =
        std::make_unique<AddressStepContext>(AddressStepContext{*_form, *_copy, *_heading, *trackModel});
    _formStep = new AddressFormStep(*_context);
    addChild(_formStep);
    _formStep->verifySig.add([this] { send(_form->rawAddress(), _form->zipCode(), false); }, this);
    _formStep->streetField()->takeFocus();
}

void AddressCheckPageView::onRemovedFromStage()
{
    // The request reports to a page that no longer shows: nothing changes, nothing is tracked.
    if (_request)
        _request->abort();
    AbstractPageView::onRemovedFromStage();
}

void AddressCheckPageView::clearForm()
{
    if (_formStep)
        _formStep->clear();
    else
        _form->clear();
}

quint32 AddressCheckPageView::borderColor(AddressForm::FieldId id) const
{
    return _formStep ? _formStep->borderColor(id) : AddressFormStyle::BORDER_COLOR;
}

void AddressCheckPageView::showForm()
{
    _screen = Screen::Form;
    _formStep->show();
}

// --- requests and replies --------------------------------------------------------------------

void AddressCheckPageView::send(const QString& rawAddress, const QString& zipCode, bool confirming)
{
    _formStep->closeDropDown();
    if (Stage* screen = stage())
        screen->setFocus(nullptr);
    showWaiting();
    const QUrl service(ConfigModel::getInstance()->getGlobalModel()->webserviceURL);
    _request = AddressCheckRequest::send(service, rawAddress, zipCode, confirming, this);
    _request->done.add([this](const AddressCheckRequest::Result& result) { onReply(result); }, this);
}

void AddressCheckPageView::showWaiting()
{
    _screen = Screen::Waiting;
    _veil = new DisplayObject;
    _veil->graphics().beginFill(0xFFFFFF, Style::VEIL_ALPHA);
    _veil->graphics().drawRect(0, -y(), stageWidth(), stageHeight());
    _veil->graphics().endFill();
    _veil->graphicsChanged();
    // The veil takes every press on the page while the request runs.
    _veil->mouseDown.add([](PointerEvent& e) { e.stopPropagation(); }, this);
    addChild(_veil);
    _spinner = new SpinLoader;
    _spinner->setPosition(stageWidth() / 2, stageHeight() / 2 - Style::SPINNER_ABOVE_CENTRE - y());
    addChild(_spinner);
}

void AddressCheckPageView::removeWaiting()
{
    removeChild(_spinner);
    removeChild(_veil);
}

void AddressCheckPageView::onReply(const AddressCheckRequest::Result& result)
{
    if (!isOnStage())
        return;
    removeWaiting();
    removeChild(_choiceStep);
    using Outcome = AddressReply::Outcome;
    switch (result.outcome) {
    case Outcome::LostConnection:
        showLostConnection();
        break;
    case Outcome::ChooseAddress:
        showAddressChoice(result.reply.candidates());
        break;
    case Outcome::Congratulations:
        showResult(true);
        break;
    case Outcome::Unavailable:
        showResult(false);
        break;
    case Outcome::InvalidAddress:
        // After a confirming request the form is hidden: it comes back with the message.
        if (!_formStep->isVisible())
            showForm();
        _screen = Screen::Form;
        _formStep->showInvalidAddress();
        break;
    case Outcome::Unchanged:
        _screen = Screen::Form;
        break;
    }
}

// --- the steps after the form ------------------------------------------------------------------

void AddressCheckPageView::showAddressChoice(const QList<AddressCandidate>& candidates)
{
    _screen = Screen::AddressChoice;
    _formStep->removeInvalidAddress();
    _formStep->setVisible(false);
    _choiceStep = new AddressChoiceStep(*_context, candidates);
    addChild(_choiceStep);
    _choiceStep->nextSig.add(
        [this](const AddressCandidate& chosen) { send(chosen.rawAddressString, chosen.zipCode, true); },
        this);
    _choiceStep->reenterSig.add([this] { backToForm(_choiceStep); }, this);
}

void AddressCheckPageView::showResult(bool available)
{
    _screen = available ? Screen::Congratulations : Screen::Unavailable;
    model->id = available ? QStringLiteral("availability_confirmation") : QStringLiteral("unavailable");
    _formStep->removeInvalidAddress();
    removeChild(_formStep);
    // Below the heading: the brand picture lies under the texts.
    addChildAt(new AddressResultStep(*_context, available, y()), 0);
}

void AddressCheckPageView::showLostConnection()
{
    _screen = Screen::LostConnection;
    _formStep->removeInvalidAddress();
    _formStep->setVisible(false);
    _lostStep = new AddressLostConnectionStep(*_context);
    addChild(_lostStep);
    _lostStep->tryAgainSig.add([this] { backToForm(_lostStep); }, this);
}

void AddressCheckPageView::backToForm(DisplayObject* step)
{
    removeChild(step);
    clearForm();
    showForm();
}
