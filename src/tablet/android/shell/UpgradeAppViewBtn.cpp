#include "tablet/android/shell/UpgradeAppViewBtn.h"

#include "tablet/android/kit/AbstractBtnBackground.h"
#include "tablet/android/kit/labels/Labels.h"

UpgradeAppViewBtn::UpgradeAppViewBtn(const QString& label)
{
    build(new UpgradeViewCtaButtonLabel(label), ButtonStyles::UPGRADE_APP_VIEW);
}

void UpgradeAppViewBtn::layoutForward()
{
    AbstractButton::layoutForward();
    _labelContainer->setX(_btnBg->x());
}
