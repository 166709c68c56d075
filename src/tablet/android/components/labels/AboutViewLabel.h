#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// Captions and values of the about screen, and the error screen's message.
class AboutViewLabel : public StyledLabel {
public:
    explicit AboutViewLabel(const QString& s = {}, const QString& font = LabelStyles::ABOUT_VIEW.font,
                            double size = LabelStyles::ABOUT_VIEW.size, double w = -1, double h = -1);
};
