#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The title of a detail bullet.
class BulletTitle : public StyledLabel {
public:
    explicit BulletTitle(const QString& s = {}, double w = -1, double h = -1);
};
