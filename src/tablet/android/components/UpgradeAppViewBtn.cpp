#include "tablet/android/components/UpgradeAppViewBtn.h"

#include "tablet/android/components/AbstractBtnBackground.h"
#include "tablet/android/components/labels/Labels.h"

UpgradeAppViewBtn::UpgradeAppViewBtn(const QString& label)
{
    build(new UpgradeViewCtaButtonLabel(label), ButtonStyles::UPGRADE_APP_VIEW);
}

void UpgradeAppViewBtn::layoutForward()
{
    AbstractButton::layoutForward();
    _labelContainer->setX(_btnBg->x());
}
