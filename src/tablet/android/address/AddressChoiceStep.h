#pragma once

#include "address/AddressReply.h"
#include "platform/Signal.h"
#include "tablet/android/address/AddressListView.h"
#include "tablet/android/address/AddressStep.h"
#include "tablet/android/kit/FlatButton.h"

/// The choice among the candidate addresses of a reply: a list to pick one from, re-enter
/// and next. Next without a choice does nothing; with one, the buttons go (the list stays
/// under the veil of the confirming request) and the chosen candidate is reported.
class AddressChoiceStep : public AddressStep {
    Q_OBJECT
public:
    AddressChoiceStep(const AddressStepContext& context, QList<AddressCandidate> candidates);

    /// Next was tapped with this candidate chosen.
    Signal<const AddressCandidate&> nextSig;
    /// Re-enter was tapped: back to a cleared form.
    Signal<> reenterSig;

    AddressListView* addressList() const { return _list; }
    FlatButton* reenterButton() const { return _reenterBtn; }
    FlatButton* nextButton() const { return _nextBtn; }

protected:
    void onAddedToStage() override;

private:
    void onNext();

    QList<AddressCandidate> _candidates;
    ChildPtr<AddressListView> _list;
    ChildPtr<FlatButton> _reenterBtn;
    ChildPtr<FlatButton> _nextBtn;
};
