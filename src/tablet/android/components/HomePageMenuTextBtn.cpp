#include "tablet/android/components/HomePageMenuTextBtn.h"

#include "tablet/android/components/labels/Labels.h"

HomePageMenuTextBtn::HomePageMenuTextBtn(const QString& label)
{
    build(new HomePageMenuButtonLabel(label), ButtonStyles::HOME_PAGE_MENU_TEXT);
}
