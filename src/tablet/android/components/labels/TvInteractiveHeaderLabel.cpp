#include "tablet/android/components/labels/TvInteractiveHeaderLabel.h"

TvInteractiveHeaderLabel::TvInteractiveHeaderLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::TV_INTERACTIVE_HEADER, s, w, h)
{
}
