/*
 * Starts from the BUNDLES_BTN style and overrides just its colour.
 */
#include "tablet/android/components/labels/BundlesBtnLabel.h"

BundlesBtnLabel::BundlesBtnLabel(const QString& s, double w, double h, quint32 color)
    : StyledLabel(LabelStyles::BUNDLES_BTN, s, w, h, TextFormat().withColor(color))
{
}
