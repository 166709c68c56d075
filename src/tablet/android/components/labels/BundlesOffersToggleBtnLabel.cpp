#include "tablet/android/components/labels/BundlesOffersToggleBtnLabel.h"

BundlesOffersToggleBtnLabel::BundlesOffersToggleBtnLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::BUNDLES_OFFERS_TOGGLE_BTN, s, w, h)
{
}
