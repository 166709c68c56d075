#include "tablet/android/kit/labels/LabelStyle.h"

TextFormat LabelStyle::format() const
{
    TextFormat f = TextFormat().withColor(color).withAlign(align);
    if (!font.isEmpty())
        f.font = QString(font);
    if (size > 0)
        f.size = size;
    f.leading = leading;
    if (bold)
        f.bold = true;
    if (underline)
        f.underline = true;
    return f;
}
