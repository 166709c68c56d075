#pragma once

#include "tablet/android/kit/AbstractButton.h"

/// The promotion's call to action: a text button whose group starts at its left edge.
class PromoCtaBtn : public AbstractButton {
    Q_OBJECT
public:
    explicit PromoCtaBtn(const QString& label);

protected:
    void layoutForward() override;
};
