#include "tablet/android/address/AddressChoiceStep.h"

#include "tablet/android/address/AddressCheckerCopy.h"
#include "tablet/android/address/AddressHeading.h"
#include "tablet/android/address/AddressListItem.h"
#include "tablet/android/address/AddressListView.h"
#include "tablet/android/address/AddressStyle.h"
#include "tablet/android/kit/FlatButton.h"

AddressChoiceStep::AddressChoiceStep(const AddressStepContext& context, QList<AddressCandidate> candidates)
    : AddressStep(context), _candidates(std::move(candidates))
{
}

void AddressChoiceStep::onAddedToStage()
{
    const MultipleMatchCopy& copy = _context.copy.multipleMatch;
    track(QStringLiteral("bundles_can_i_get_cirra_select_address"));
    _context.heading.setTexts(copy.title, copy.desc);
    QStringList texts;
    for (const AddressCandidate& c : _candidates)
        texts << c.displayText;
    _list = new AddressListView(texts);
    _list->setPosition(AddressPageStyle::LEFT,
                       _context.heading.bottom() + AddressChoiceStyle::LIST_BELOW_DESC);
    addChild(_list);
    _reenterBtn = new FlatButton(copy.reenterAddress, ButtonStyles::BG_GREY_FLAT,
                                 AddressPageStyle::GREY_BUTTON_SPACE, false);
    _nextBtn = new FlatButton(copy.next, ButtonStyles::BG_RED_FLAT, AddressPageStyle::RED_BUTTON_SPACE, true);
    centrePair(_reenterBtn, _nextBtn, stageWidth(), AddressPageStyle::BUTTON_GAP,
               _list->y() + AddressListView::HEIGHT + AddressChoiceStyle::BUTTONS_BELOW_LIST);
    _reenterBtn->mouseClick.add([this](PointerEvent&) { reenterSig.dispatch(); }, this);
    _nextBtn->mouseClick.add([this](PointerEvent&) { onNext(); }, this);
    addChild(_reenterBtn);
    addChild(_nextBtn);
}

void AddressChoiceStep::onNext()
{
    AddressListItem* chosen = _list ? _list->currItem() : nullptr;
    if (!chosen || chosen->index() >= _candidates.size())
        return;
    const AddressCandidate candidate = _candidates[chosen->index()];
    removeFromParent(_reenterBtn);
    removeFromParent(_nextBtn);
    _reenterBtn = nullptr;
    _nextBtn = nullptr;
    nextSig.dispatch(candidate);
}
