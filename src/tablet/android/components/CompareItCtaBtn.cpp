#include "tablet/android/components/CompareItCtaBtn.h"

#include "tablet/android/components/labels/Labels.h"

CompareItCtaBtn::CompareItCtaBtn(const QString& label)
{
    build(new HomePageMenuButtonLabel(label), ButtonStyles::COMPARE_IT_CTA);
}
