#include "tablet/android/components/labels/BundlesViewTermsAndConditionsCtaLabel.h"

BundlesViewTermsAndConditionsCtaLabel::BundlesViewTermsAndConditionsCtaLabel(const QString& s, double w,
                                                                             double h)
    : StyledLabel(LabelStyles::BUNDLES_VIEW_TERMS_AND_CONDITIONS_CTA, s, w, h)
{
}
