/*
 * Starts from the BUNDLES_MISC_LEGAL style and overrides its size and colour.
 */
#include "tablet/android/components/labels/BundlesMiscLegalLabel.h"

BundlesMiscLegalLabel::BundlesMiscLegalLabel(const QString& s, double size, quint32 color, double w, double h)
    : StyledLabel(LabelStyles::BUNDLES_MISC_LEGAL, s, w, h, TextFormat().withSize(size).withColor(color))
{
}
