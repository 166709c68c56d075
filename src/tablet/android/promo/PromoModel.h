#pragma once

#include "tablet/android/config/ViewModel.h"

/// The promotion ("sections.promo"); the fields of ViewModel stay empty.
class PromoModel : public ViewModel {
public:
    QString featureImage;
    /// Whether a tap on the picture opens the bundles overlay.
    bool ctaON = false;
    QString header;
    QString desc;
    QString footer;
};
