#include "tablet/android/components/labels/BundlesOffersGridTopBarLabel.h"

BundlesOffersGridTopBarLabel::BundlesOffersGridTopBarLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::BUNDLES_OFFERS_GRID_TOP_BAR, s, w, h)
{
}
