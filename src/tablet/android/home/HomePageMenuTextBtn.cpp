#include "tablet/android/home/HomePageMenuTextBtn.h"

#include "tablet/android/kit/labels/Labels.h"

HomePageMenuTextBtn::HomePageMenuTextBtn(const QString& label)
{
    build(new HomePageMenuButtonLabel(label), ButtonStyles::HOME_PAGE_MENU_TEXT);
}
