#pragma once

#include "tablet/android/config/ViewModel.h"

#include <QString>

/// The bundles-and-offers section: its details are the overlay's sub-views, in the order
/// of its bottom navigation.
class BundlesViewModel : public ViewModel {
public:
    /// Text of the terms link at the bottom right of the overlay.
    QString termsConditionsTitle;
};
