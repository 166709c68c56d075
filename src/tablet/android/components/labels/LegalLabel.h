#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The legal line of the root screen and of the feature pages.
class LegalLabel : public StyledLabel {
public:
    explicit LegalLabel(const QString& s = {}, double size = LabelStyles::LEGAL.size,
                        quint32 color = LabelStyles::LEGAL.color, double w = -1, double h = -1);
};
