#pragma once

#include "platform/Signal.h"
#include "tablet/android/address/AddressStep.h"
#include "tablet/android/kit/FlatButton.h"

/// The check could not reach the service: the message, the signal icon and try again,
/// under an empty heading.
class AddressLostConnectionStep : public AddressStep {
    Q_OBJECT
public:
    explicit AddressLostConnectionStep(const AddressStepContext& context);

    /// Try again was tapped: back to a cleared form.
    Signal<> tryAgainSig;

    FlatButton* tryAgainButton() const { return _tryAgainBtn; }

protected:
    void onAddedToStage() override;

private:
    ChildPtr<FlatButton> _tryAgainBtn;
};
