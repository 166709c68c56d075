#include "tablet/android/page/BackBtn.h"

#include "tablet/android/kit/labels/Labels.h"

BackBtn::BackBtn(const QString& label)
{
    build(new BackBtnLabel(label), ButtonStyles::BACK);
}
