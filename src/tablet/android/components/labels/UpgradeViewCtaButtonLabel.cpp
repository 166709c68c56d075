/*
 * Forwards the text and dimensions to StyledLabel with one fixed style.
 */
#include "tablet/android/components/labels/UpgradeViewCtaButtonLabel.h"

UpgradeViewCtaButtonLabel::UpgradeViewCtaButtonLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::UPGRADE_VIEW_CTA_BUTTON, s, w, h)
{
}
