#pragma once

#include "tablet/android/kit/labels/LabelStyle.h"

/// The base of the label family: applies a LabelStyle in its mode. `overrides` carries
/// the style arguments a label takes; its fields win over the style's.
class StyledLabel : public AbstractTextField {
public:
    StyledLabel(const LabelStyle& style, const QString& s, double w, double h,
                const TextFormat& overrides = {});
};
