#include "tablet/android/components/labels/HomePageMenuButtonLabel.h"

HomePageMenuButtonLabel::HomePageMenuButtonLabel(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::HOME_PAGE_MENU_BUTTON, s, w, h)
{
}
