/*
 * Fixes the style to BOTTOM_NAV_BTN; text and dimensions go through unchanged.
 */
#include "tablet/android/components/labels/BottomNavBtnLabel.h"

BottomNavBtnLabel::BottomNavBtnLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::BOTTOM_NAV_BTN, s, w, h)
{
}
