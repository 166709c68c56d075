#include "tablet/android/components/labels/DetailsContentTitleLabel.h"

DetailsContentTitleLabel::DetailsContentTitleLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::DETAILS_CONTENT_TITLE, s, w, h)
{
}
