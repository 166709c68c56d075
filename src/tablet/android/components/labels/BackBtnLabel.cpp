/*
 * Passes text and dimensions through to StyledLabel with the BACK_BTN style.
 */
#include "tablet/android/components/labels/BackBtnLabel.h"

BackBtnLabel::BackBtnLabel(const QString& s, double w, double h) : StyledLabel(LabelStyles::BACK_BTN, s, w, h)
{
}
