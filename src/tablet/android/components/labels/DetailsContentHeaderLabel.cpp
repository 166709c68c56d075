#include "tablet/android/components/labels/DetailsContentHeaderLabel.h"

DetailsContentHeaderLabel::DetailsContentHeaderLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::DETAILS_CONTENT_HEADER, s, w, h)
{
}
