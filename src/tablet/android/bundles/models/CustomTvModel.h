#pragma once

#include "tablet/android/config/ViewDetailsModel.h"

#include <QString>
#include <QStringList>

/// The custom TV package sub-view ("custom_tv").
class CustomTvModel : public ViewDetailsModel {
public:
    QString headingWhite;
    QString bgSrc;
    QString subheaderSrc;
    /// Full-width feature cards, top to bottom.
    QStringList vFeatures_long;
    /// Half-width feature cards: even entries in the left column, odd in the right.
    QStringList vFeatures_short;
    QString legalSrc;
    bool legalScrollable = false;
};

/// The address-check sub-view ("can_i_get_cirra"): its id and navigation label only.
class CanIGetCirraModel : public ViewDetailsModel {};
