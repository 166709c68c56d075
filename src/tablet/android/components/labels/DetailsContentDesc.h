#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// Body copy of a feature page's detail panel.
class DetailsContentDesc : public StyledLabel {
public:
    explicit DetailsContentDesc(const QString& s = {}, double w = -1, double h = -1);
};
