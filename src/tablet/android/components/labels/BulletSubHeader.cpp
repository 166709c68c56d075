/*
 * Ties the text to the BULLET_SUB_HEADER style and adds no overrides.
 */
#include "tablet/android/components/labels/BulletSubHeader.h"

BulletSubHeader::BulletSubHeader(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::BULLET_SUB_HEADER, s, w, h)
{
}
