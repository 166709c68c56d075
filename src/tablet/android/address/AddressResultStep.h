#pragma once

#include "tablet/android/address/AddressStep.h"

struct AddressResultCopy;

/// The screen that ends a check: congratulations (the address can get the service) or
/// unavailable. The brand picture covers the page from the top of the screen; the heading
/// moves down and grows; the subtitle, description and (for congratulations) the
/// disclaimer follow it.
class AddressResultStep : public AddressStep {
    Q_OBJECT
public:
    /// `pageTop` is the page's own y on the screen (negative on a short screen).
    AddressResultStep(const AddressStepContext& context, bool available, double pageTop);

protected:
    void onAddedToStage() override;

private:
    void makeTexts(const AddressResultCopy& copy);

    bool _available;
    double _pageTop;
};
