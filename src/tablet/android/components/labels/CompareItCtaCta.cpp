#include "tablet/android/components/labels/CompareItCtaCta.h"

CompareItCtaCta::CompareItCtaCta(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::COMPARE_IT_CTA_CTA, s, w, h)
{
}
