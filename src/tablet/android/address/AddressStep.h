#pragma once

#include "platform/DisplayObject.h"
#include "tablet/android/address/AddressStepContext.h"

/// A step of the address check (the form, the choice of candidates, a result, lost
/// connection): a layer of the page at its origin, built from the shared context when it
/// joins the stage. The page hosts the steps and switches between them.
class AddressStep : public DisplayObject {
    Q_OBJECT
public:
    explicit AddressStep(const AddressStepContext& context) : _context(context) {}

protected:
    /// Reports a page view of the address check by its key in the tracking names.
    void track(const QString& pageKey) const;
    /// Reports a tap of the address check ("bundles_channels/can_i_get_cirra/<label>").
    void trackTap(const QString& labelKey) const;
    /// `first` and `second` centred on `width` as a pair with `gap` between them, at `y`.
    static void centrePair(DisplayObject* first, DisplayObject* second, double width, double gap, double y);
    static void removeFromParent(DisplayObject* o);

    const AddressStepContext& _context;
};
