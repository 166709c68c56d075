#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The sub-header of a detail bullet.
class BulletSubHeader : public StyledLabel {
public:
    explicit BulletSubHeader(const QString& s = {}, double w = -1, double h = -1);
};
