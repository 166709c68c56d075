#pragma once

#include "tablet/android/config/ViewDetailsModel.h"

#include <QString>

#include <memory>

/// One package of the offers grid: three pictures from the content package, the phone
/// switch drawn in this package's state.
class BundlesPackageComboModel : public ViewDetailsModel {
public:
    QString topBarImg;
    QString gridImg;
    QString toggleImg;
    /// Where the switch picture lies inside the grid picture, in pixels.
    int toggleX = 0;
    int toggleY = 0;
};

/// The offers sub-view ("bundles"): the grid with phone service and the one without.
class BundlesAndOffersModel : public ViewDetailsModel {
public:
    QString headingWhite;
    QString legalSrc;
    bool legalScrollable = false;
    std::shared_ptr<BundlesPackageComboModel> triplePlay = std::make_shared<BundlesPackageComboModel>();
    std::shared_ptr<BundlesPackageComboModel> doublePlay = std::make_shared<BundlesPackageComboModel>();
};
