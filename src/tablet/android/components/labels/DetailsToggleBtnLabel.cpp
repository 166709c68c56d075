#include "tablet/android/components/labels/DetailsToggleBtnLabel.h"

DetailsToggleBtnLabel::DetailsToggleBtnLabel(const QString& s)
    : StyledLabel(LabelStyles::DETAILS_TOGGLE_BTN, s, -1, -1)
{
}
