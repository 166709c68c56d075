#pragma once

#include "tablet/android/kit/AbstractButton.h"

/// A section title of the home menu on a red bar.
class HomePageMenuTextBtn : public AbstractButton {
    Q_OBJECT
public:
    explicit HomePageMenuTextBtn(const QString& label);
};
