#pragma once

#include "tablet/android/kit/AbstractButton.h"

/// The red call to action of the custom speed popup.
class CompareItCtaBtn : public AbstractButton {
    Q_OBJECT
public:
    explicit CompareItCtaBtn(const QString& label);
};
