#pragma once

#include "tablet/android/kit/AbstractButton.h"

/// The root screen's text button that opens the bundles and offers.
class BundlesAvailabilityBtn : public AbstractButton {
    Q_OBJECT
public:
    explicit BundlesAvailabilityBtn(const QString& label);
};
