#include "tablet/android/components/BackBtn.h"

#include "tablet/android/components/labels/Labels.h"

BackBtn::BackBtn(const QString& label)
{
    build(new BackBtnLabel(label), ButtonStyles::BACK);
}
