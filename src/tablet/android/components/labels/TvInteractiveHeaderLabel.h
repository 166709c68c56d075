#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The small white header of a TV demonstration.
class TvInteractiveHeaderLabel : public StyledLabel {
public:
    explicit TvInteractiveHeaderLabel(const QString& s = {}, double w = -1, double h = -1);
};
