#include "tablet/android/promo/PromoCtaBtn.h"

#include "tablet/android/kit/AbstractBtnBackground.h"
#include "tablet/android/kit/labels/Labels.h"

PromoCtaBtn::PromoCtaBtn(const QString& label)
{
    build(new BundlesBtnLabel(label, -1, -1, ButtonStyles::DARK_LABEL_COLOR), ButtonStyles::PROMO_CTA);
}

void PromoCtaBtn::layoutForward()
{
    AbstractButton::layoutForward();
    _labelContainer->setX(_btnBg->x());
}
