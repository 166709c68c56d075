#include "tablet/android/bundles/components/BundlesAvailabilityBtn.h"

#include "tablet/android/kit/labels/Labels.h"

BundlesAvailabilityBtn::BundlesAvailabilityBtn(const QString& label)
{
    build(new BundlesBtnLabel(label, -1, -1, ButtonStyles::DARK_LABEL_COLOR),
          ButtonStyles::BUNDLES_AVAILABILITY);
}
