#include "tablet/android/components/labels/LegalLabel.h"

LegalLabel::LegalLabel(const QString& s, double size, quint32 color, double w, double h)
    : StyledLabel(LabelStyles::LEGAL, s, w, h, TextFormat().withSize(size).withColor(color))
{
}
