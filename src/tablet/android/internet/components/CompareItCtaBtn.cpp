#include "tablet/android/internet/components/CompareItCtaBtn.h"

#include "tablet/android/kit/labels/Labels.h"

CompareItCtaBtn::CompareItCtaBtn(const QString& label)
{
    build(new HomePageMenuButtonLabel(label), ButtonStyles::COMPARE_IT_CTA);
}
