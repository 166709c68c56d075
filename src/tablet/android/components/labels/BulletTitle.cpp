/*
 * Ties the text to the BULLET_TITLE style and adds no overrides.
 */
#include "tablet/android/components/labels/BulletTitle.h"

BulletTitle::BulletTitle(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::BULLET_TITLE, s, w, h)
{
}
