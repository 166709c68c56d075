#include "tablet/android/components/labels/DetailsContentDesc.h"

DetailsContentDesc::DetailsContentDesc(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::DETAILS_CONTENT_DESC, s, w, h)
{
}
