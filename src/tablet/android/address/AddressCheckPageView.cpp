#include "tablet/android/address/AddressCheckPageView.h"

#include "abstracts/TextInputField.h"
#include "platform/Stage.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/address/AddressCheckerCopy.h"
#include "tablet/android/address/AddressListItem.h"
#include "tablet/android/address/AddressListView.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/kit/FlatButton.h"
#include "tablet/android/kit/SpinLoader.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

using FieldId = AddressForm::FieldId;

namespace {
const QString SIGNAL_ICON = QStringLiteral("singal_icon.png");
const QString DOWN_ARROW = QStringLiteral("down_arrow.png");
constexpr double FIELD_HEIGHT = 30;
constexpr double ARROW_RIGHT = 20;

/// A box of `width` by `height` filled with `fill` inside a border of `border`.
void drawBox(DisplayObject* o, double width, double height, quint32 fill, quint32 border)
{
    using Page = AddressCheckPageView;
    Graphics& g = o->graphics();
    g.clear();
    g.beginFill(border);
    g.drawRect(0, 0, width, height);
    g.endFill();
    g.beginFill(fill);
    g.drawRect(Page::BORDER, Page::BORDER, width - 2 * Page::BORDER, height - 2 * Page::BORDER);
    g.endFill();
    o->graphicsChanged();
}

/// `first` and `second` centred on `width` as a pair with `gap` between them, at `y`.
void centrePair(DisplayObject* first, DisplayObject* second, double width, double gap, double y)
{
    const double x = (width - first->width() - gap - second->width()) / 2;
    first->setPosition(x, y);
    second->setPosition(x + first->width() + gap, y);
}

void removeFromParent(DisplayObject* o)
{
    if (o && o->parentObject())
        o->parentObject()->removeChild(o);
}
} // namespace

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
        setY(y() - SHORT_SCREEN_RISE);
    graphics().beginFill(BACKGROUND);
    graphics().drawRect(0, -y(), stageWidth(), stageHeight());
    graphics().endFill();
    graphicsChanged();
    // A press anywhere else on the page closes the drop-down.
    mouseDown.add(
        [this](PointerEvent& e) {
            if (_dropDown && !_dropDown->contains(e.target()) && !_unitTypeBtn->contains(e.target()))
                closeDropDown();
        },
        this);

    makeTitle();
    makeForm();
    track(QStringLiteral("bundles_can_i_get_cirra_address_form"));
    _street->takeFocus();
}

void AddressCheckPageView::onRemovedFromStage()
{
    // The request reports to a page that no longer shows: nothing changes, nothing is tracked.
    if (_request)
        _request->abort();
    AbstractPageView::onRemovedFromStage();
}

// --- the form ------------------------------------------------------------------------------

void AddressCheckPageView::makeTitle()
{
    _title = new StyledLabel(LabelStyles::ADDRESS_TITLE, _copy->addressForm.title, -1, -1);
    _title->setPosition(LEFT, TITLE_Y);
    addChild(_title);
    _desc = new StyledLabel(LabelStyles::ADDRESS_DESC, {}, AddressListView::WIDTH, -1);
    _desc->setText(_copy->addressForm.desc);
    addChild(_desc);
    placeDesc();
}

void AddressCheckPageView::placeDesc()
{
    _desc->setPosition(LEFT,
                       _title->y() + AbstractTextField::GUTTER + _title->textHeight() + DESC_BELOW_TITLE);
}

void AddressCheckPageView::setTexts(const QString& title, const QString& desc)
{
    _title->setHtmlText(title);
    _desc->setText(desc);
    placeDesc();
}

void AddressCheckPageView::makeForm()
{
    _formContainer = addChild(new DisplayObject);
    _formContainer->setY(_desc->y() + _desc->height() + FORM_BELOW_DESC);
    const double gap = (AddressListView::WIDTH - STREET_WIDTH - UNIT_TYPE_WIDTH - UNIT_WIDTH - ZIP_WIDTH) / 3;
    double x = LEFT;
    _streetBox = makeFieldBox(FieldId::Street, x, STREET_WIDTH);
    x += STREET_WIDTH + gap;
    makeUnitTypeButton(x);
    x += UNIT_TYPE_WIDTH + gap;
    _unitBox = makeFieldBox(FieldId::Unit, x, UNIT_WIDTH);
    x += UNIT_WIDTH + gap;
    _zipBox = makeFieldBox(FieldId::Zip, x, ZIP_WIDTH);
    _street = _streetBox.field;
    _unit = _unitBox.field;
    _zip = _zipBox.field;
    // The next-field key goes street, unit (once shown), zip code and round again.
    _street->setNextField(_unit);
    _unit->setNextField(_zip);
    _zip->setNextField(_street);

    auto* note =
        new StyledLabel(LabelStyles::ADDRESS_REQUIRED_FIELD, _copy->addressForm.requiredField, ZIP_WIDTH, -1);
    note->setPosition(_zipBox.frame->x(), BOX_HEIGHT + NOTE_BELOW_ROW);
    _formContainer->addChild(note);
    makeFormButtons(BOX_HEIGHT);
    syncFields();
}

AddressCheckPageView::Box AddressCheckPageView::makeFieldBox(FieldId id, double x, double width)
{
    Box b;
    b.width = width;
    b.frame = _formContainer->addChild(new DisplayObject);
    b.frame->setX(x);
    drawBox(b.frame, width, BOX_HEIGHT, 0xFFFFFF, BORDER_COLOR);
    const TextFormat format =
        LabelStyles::ADDRESS_FIELD.format().withLetterSpacing(LabelStyles::ADDRESS_FIELD_LETTER_SPACING);
    b.field = new TextInputField(format, width - 2 * FIELD_INSET, FIELD_HEIGHT);
    b.field->setPosition(FIELD_INSET, (BOX_HEIGHT - FIELD_HEIGHT) / 2);
    b.field->setAlpha(FIELD_TEXT_OPACITY);
    // The box takes the presses, so that a press anywhere on it reaches its field.
    b.field->setMouseEnabled(false);
    b.field->edited.add([this, id](const QString& text) { onEdited(id, text); }, this);
    b.frame->addChild(b.field);
    b.frame->mouseDown.add([this, id](PointerEvent&) { pressField(id); }, this);
    return b;
}

void AddressCheckPageView::makeUnitTypeButton(double x)
{
    _unitTypeBtn = _formContainer->addChild(new DisplayObject);
    _unitTypeBtn->setX(x);
    drawBox(_unitTypeBtn, UNIT_TYPE_WIDTH, BOX_HEIGHT, BACKGROUND, BORDER_COLOR);
    _unitTypeBtn->setMouseChildren(false);
    _unitTypeCaption = new StyledLabel(LabelStyles::ADDRESS_UNIT_TYPE, {}, -1, -1);
    _unitTypeCaption->setAlpha(FIELD_TEXT_OPACITY);
    _unitTypeBtn->addChild(_unitTypeCaption);
    auto* arrow = new Bitmap(BuiltinPictures::get(DOWN_ARROW), true);
    arrow->setPosition(UNIT_TYPE_WIDTH - ARROW_RIGHT - arrow->width(), (BOX_HEIGHT - arrow->height()) / 2);
    _unitTypeBtn->addChild(arrow);
    _unitTypeBtn->mouseDown.add([this](PointerEvent&) { toggleDropDown(); }, this);
}

void AddressCheckPageView::makeFormButtons(double rowBottom)
{
    _clearBtn = new FlatButton(_copy->addressForm.clearForm, ButtonStyles::BG_GREY_FLAT, CLEAR_SPACE, false);
    _verifyBtn = new FlatButton(_copy->addressForm.verify, ButtonStyles::BG_RED_FLAT, VERIFY_SPACE, true);
    centrePair(_clearBtn, _verifyBtn, stageWidth(), BUTTON_GAP, rowBottom + BUTTONS_BELOW_ROW);
    _clearBtn->click.add([this](PointerEvent&) { onClearForm(); }, this);
    // Verify takes a whole click: the press and the release over the button.
    _verifyBtn->mouseClick.add([this](PointerEvent&) { onVerify(); }, this);
    _formContainer->addChild(_clearBtn);
    _formContainer->addChild(_verifyBtn);
}

AddressCheckPageView::Box& AddressCheckPageView::box(FieldId id)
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

void AddressCheckPageView::pressField(FieldId id)
{
    if (id == FieldId::Unit && !_form->unitVisible())
        return;
    removeInvalidAddress();
    _form->press(id);
    TextInputField* field = box(id).field;
    field->setInputText(_form->field(id).text);
    field->takeFocus();
}

void AddressCheckPageView::onEdited(FieldId id, const QString& text)
{
    _form->edit(id, text);
    if (box(id).field->text() != _form->field(id).text)
        box(id).field->setInputText(_form->field(id).text);
}

void AddressCheckPageView::syncFields()
{
    for (FieldId id : {FieldId::Street, FieldId::Unit, FieldId::Zip})
        box(id).field->setInputText(_form->field(id).text);
    _unit->setVisible(_form->unitVisible());
    _unitTypeCaption->setText(_form->unitTypeCaption());
    _unitTypeCaption->setPosition(FIELD_INSET, (BOX_HEIGHT - _unitTypeCaption->height()) / 2);
}

quint32 AddressCheckPageView::borderColor(FieldId id) const
{
    return (id == FieldId::Street ? _streetBox : id == FieldId::Unit ? _unitBox : _zipBox).border;
}

void AddressCheckPageView::setBorder(FieldId id, bool valid)
{
    Box& b = box(id);
    const quint32 colour = valid ? BORDER_COLOR : INVALID_BORDER_COLOR;
    b.border = colour;
    if (b.frame)
        drawBox(b.frame, b.width, BOX_HEIGHT, 0xFFFFFF, colour);
}

void AddressCheckPageView::toggleDropDown()
{
    if (_dropDown) {
        closeDropDown();
        return;
    }
    removeInvalidAddress();
    if (Stage* screen = stage())
        screen->setFocus(nullptr);
    const QStringList& entries = _form->unitTypes();
    _dropDown = new DisplayObject;
    drawBox(_dropDown, UNIT_TYPE_WIDTH, entries.size() * DROP_DOWN_ROW + 2 * BORDER, 0xFFFFFF, BORDER_COLOR);
    for (int i = 0; i < entries.size(); ++i) {
        auto* row = new DisplayObject;
        row->graphics().beginFill(DROP_DOWN_HIGHLIGHT, i == _form->unitTypeIndex() ? 1.0 : 0.0);
        row->graphics().drawRect(0, 0, UNIT_TYPE_WIDTH - 2 * BORDER, DROP_DOWN_ROW);
        row->graphics().endFill();
        row->graphicsChanged();
        row->setPosition(BORDER, BORDER + i * DROP_DOWN_ROW);
        row->setMouseChildren(false);
        auto* label = new StyledLabel(LabelStyles::ADDRESS_UNIT_TYPE, {}, -1, -1);
        label->setText(entries[i]);
        label->setPosition(FIELD_INSET, (DROP_DOWN_ROW - label->height()) / 2);
        row->addChild(label);
        row->mouseDown.add([this, i](PointerEvent&) { chooseUnitType(i); }, this);
        _dropDown->addChild(row);
    }
    // Laid over the button, above everything else on the page.
    const QPointF at = _formContainer->mapToItem(this, _unitTypeBtn->pos());
    _dropDown->setPosition(at.x(), at.y());
    addChild(_dropDown);
}

void AddressCheckPageView::closeDropDown()
{
    removeFromParent(_dropDown);
    _dropDown = nullptr;
}

void AddressCheckPageView::chooseUnitType(int index)
{
    _form->chooseUnitType(index);
    syncFields();
    closeDropDown();
}

void AddressCheckPageView::onClearForm()
{
    clearForm();
    TrackingManager::trackEvent(trackModel->eventCategories[QStringLiteral("bundles_channels")],
                                trackModel->eventActions[QStringLiteral("can_i_get_cirra")],
                                trackModel->eventLabels[QStringLiteral("clear_form")]);
}

void AddressCheckPageView::clearForm()
{
    _form->clear();
    if (!_formContainer)
        return;
    closeDropDown();
    syncFields();
    setBorder(FieldId::Street, true);
    setBorder(FieldId::Zip, true);
    if (Stage* screen = stage(); screen && _formContainer->contains(screen->focus()))
        screen->setFocus(nullptr);
}

void AddressCheckPageView::onVerify()
{
    const bool street = _form->streetValid();
    const bool zip = _form->zipValid();
    setBorder(FieldId::Street, street);
    setBorder(FieldId::Zip, zip);
    TrackingManager::trackEvent(trackModel->eventCategories[QStringLiteral("bundles_channels")],
                                trackModel->eventActions[QStringLiteral("can_i_get_cirra")],
                                trackModel->eventLabels[QStringLiteral("verify")]);
    if (street && zip)
        send(_form->rawAddress(), _form->zipCode(), false);
}

void AddressCheckPageView::showForm()
{
    _screen = Screen::Form;
    setTexts(_copy->addressForm.title, _copy->addressForm.desc);
    _formContainer->setVisible(true);
}

// --- requests and replies --------------------------------------------------------------------

void AddressCheckPageView::send(const QString& rawAddress, const QString& zipCode, bool confirming)
{
    closeDropDown();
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
    _veil->graphics().beginFill(0xFFFFFF, VEIL_ALPHA);
    _veil->graphics().drawRect(0, -y(), stageWidth(), stageHeight());
    _veil->graphics().endFill();
    _veil->graphicsChanged();
    // The veil takes every press on the page while the request runs.
    _veil->mouseDown.add([](PointerEvent& e) { e.stopPropagation(); }, this);
    addChild(_veil);
    _spinner = new SpinLoader;
    _spinner->setPosition(stageWidth() / 2, stageHeight() / 2 - SPINNER_ABOVE_CENTRE - y());
    addChild(_spinner);
}

void AddressCheckPageView::removeWaiting()
{
    removeFromParent(_spinner);
    removeFromParent(_veil);
    _spinner = nullptr;
    _veil = nullptr;
}

void AddressCheckPageView::onReply(const AddressCheckRequest::Result& result)
{
    if (!isOnStage())
        return;
    removeWaiting();
    removeAddressChoice();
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
        if (!_formContainer->isVisible())
            showForm();
        _screen = Screen::Form;
        showInvalidAddress();
        break;
    case Outcome::Unchanged:
        _screen = Screen::Form;
        break;
    }
}

void AddressCheckPageView::showInvalidAddress()
{
    track(QStringLiteral("bundles_can_i_get_cirra_invalid_address"));
    removeInvalidAddress();
    _invalid = new StyledLabel(LabelStyles::ADDRESS_INVALID, {}, -1, -1);
    _invalid->setText(_copy->addressForm.invalidAddress);
    _invalid->setPosition((stageWidth() - _invalid->width()) / 2,
                          _desc->y() + _desc->height() + INVALID_BELOW_DESC);
    addChild(_invalid);
}

void AddressCheckPageView::removeInvalidAddress()
{
    removeFromParent(_invalid);
    _invalid = nullptr;
}

void AddressCheckPageView::showAddressChoice(const QList<AddressCandidate>& candidates)
{
    _screen = Screen::AddressChoice;
    _candidates = candidates;
    removeInvalidAddress();
    _formContainer->setVisible(false);
    track(QStringLiteral("bundles_can_i_get_cirra_select_address"));
    setTexts(_copy->multipleMatch.title, _copy->multipleMatch.desc);
    QStringList texts;
    for (const AddressCandidate& c : candidates)
        texts << c.displayText;
    _list = new AddressListView(texts);
    _list->setPosition(LEFT, _desc->y() + _desc->height() + LIST_BELOW_DESC);
    addChild(_list);
    _reenterBtn =
        new FlatButton(_copy->multipleMatch.reenterAddress, ButtonStyles::BG_GREY_FLAT, CLEAR_SPACE, false);
    _nextBtn = new FlatButton(_copy->multipleMatch.next, ButtonStyles::BG_RED_FLAT, VERIFY_SPACE, true);
    centrePair(_reenterBtn, _nextBtn, stageWidth(), BUTTON_GAP,
               _list->y() + AddressListView::HEIGHT + MATCH_BUTTONS_BELOW_LIST);
    _reenterBtn->mouseClick.add([this](PointerEvent&) { onReenter(); }, this);
    _nextBtn->mouseClick.add([this](PointerEvent&) { onNext(); }, this);
    addChild(_reenterBtn);
    addChild(_nextBtn);
}

void AddressCheckPageView::removeAddressChoice()
{
    for (DisplayObject* part : {static_cast<DisplayObject*>(_list), static_cast<DisplayObject*>(_reenterBtn),
                                static_cast<DisplayObject*>(_nextBtn)})
        removeFromParent(part);
    _list = nullptr;
    _reenterBtn = nullptr;
    _nextBtn = nullptr;
}

void AddressCheckPageView::onNext()
{
    AddressListItem* chosen = _list ? _list->currItem() : nullptr;
    if (!chosen || chosen->index() >= _candidates.size())
        return;
    const AddressCandidate candidate = _candidates[chosen->index()];
    removeFromParent(_reenterBtn);
    removeFromParent(_nextBtn);
    _reenterBtn = nullptr;
    _nextBtn = nullptr;
    send(candidate.rawAddressString, candidate.zipCode, true);
}

void AddressCheckPageView::onReenter()
{
    removeAddressChoice();
    clearForm();
    showForm();
}

void AddressCheckPageView::showResult(bool available)
{
    const AddressResultCopy& copy = available ? _copy->congratulations : _copy->notAvailable;
    _screen = available ? Screen::Congratulations : Screen::Unavailable;
    model->id = available ? QStringLiteral("availability_confirmation") : QStringLiteral("unavailable");
    track(available ? QStringLiteral("bundles_can_i_get_cirra_congrats")
                    : QStringLiteral("bundles_can_i_get_cirra_confirmation_unavailable"));
    removeInvalidAddress();
    removeFromParent(_formContainer);
    _formContainer = nullptr;
    _brandImage = new PictureLoader(true);
    _brandImage->setY(-y());
    _brandImage->setMouseEnabled(false);
    _brandImage->load(copy.brandImage);
    addChildAt(_brandImage, 0);

    _title->setHtmlText(copy.title);
    _title->setTextFormat(TextFormat().withSize(LabelStyles::ADDRESS_RESULT_TITLE_SIZE));
    _title->setY(RESULT_TITLE_Y);
    double bottom = _title->y() + _title->height();
    _resultTexts = addChild(new DisplayObject);
    if (!copy.subtitle.isEmpty()) {
        auto* subtitle =
            new StyledLabel(LabelStyles::ADDRESS_SUBTITLE, {}, -1, -1,
                            TextFormat().withLetterSpacing(LabelStyles::ADDRESS_SUBTITLE_LETTER_SPACING));
        subtitle->setText(copy.subtitle);
        subtitle->setPosition(LEFT, bottom + SUBTITLE_BELOW_TITLE);
        _resultTexts->addChild(subtitle);
        bottom = subtitle->y() + subtitle->height();
    }
    _desc->setText(copy.desc);
    _desc->setY(bottom + RESULT_GAP);
    bottom = _desc->y() + _desc->height();
    if (available && !copy.disclaimer.isEmpty()) {
        auto* disclaimer = new StyledLabel(LabelStyles::ADDRESS_DISCLAIMER, {}, AddressListView::WIDTH, -1);
        disclaimer->setText(copy.disclaimer);
        disclaimer->setPosition(LEFT, bottom + RESULT_GAP);
        _resultTexts->addChild(disclaimer);
    }
}

void AddressCheckPageView::showLostConnection()
{
    _screen = Screen::LostConnection;
    track(QStringLiteral("bundles_can_i_get_cirra_lost_connection"));
    removeInvalidAddress();
    setTexts({}, {});
    _formContainer->setVisible(false);
    _networkError = new StyledLabel(LabelStyles::ADDRESS_NETWORK_ERROR, {}, -1, -1);
    _networkError->setText(_copy->networkError);
    _networkError->setPosition((stageWidth() - _networkError->width()) / 2, NETWORK_ERROR_Y);
    addChild(_networkError);
    auto* icon = new Bitmap(BuiltinPictures::get(SIGNAL_ICON), true);
    icon->setPosition((stageWidth() - icon->width()) / 2,
                      _networkError->y() + _networkError->height() + ICON_BELOW_ERROR);
    _signalIcon = addChild(icon);
    _tryAgainBtn = new FlatButton(_copy->tryAgain, ButtonStyles::BG_RED_FLAT, TRY_AGAIN_SPACE, true);
    _tryAgainBtn->setPosition((stageWidth() - _tryAgainBtn->width()) / 2,
                              icon->y() + icon->height() + TRY_AGAIN_BELOW_ICON);
    _tryAgainBtn->click.add([this](PointerEvent&) { onTryAgain(); }, this);
    addChild(_tryAgainBtn);
}

void AddressCheckPageView::onTryAgain()
{
    for (DisplayObject* part :
         {static_cast<DisplayObject*>(_networkError), static_cast<DisplayObject*>(_signalIcon),
          static_cast<DisplayObject*>(_tryAgainBtn)})
        removeFromParent(part);
    _networkError = nullptr;
    _signalIcon = nullptr;
    _tryAgainBtn = nullptr;
    clearForm();
    showForm();
}

void AddressCheckPageView::track(const QString& pageKey)
{
    TrackingManager::trackPageview(trackModel->pageNames[pageKey]);
}
