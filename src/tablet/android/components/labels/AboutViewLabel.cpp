/*
 * Starts from the ABOUT_VIEW style and overrides its font and size.
 */
#include "tablet/android/components/labels/AboutViewLabel.h"

AboutViewLabel::AboutViewLabel(const QString& s, const QString& font, double size, double w, double h)
    : StyledLabel(LabelStyles::ABOUT_VIEW, s, w, h, TextFormat().withFont(font).withSize(size))
{
}
