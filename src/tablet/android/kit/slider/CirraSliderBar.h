#pragma once

#include "components/ScrollMVC/SliderBar.h"

/// The slider bar of the address list: 10 px wide from x 0, centred over the track line
/// of CirraScrollSliderView.
class CirraSliderBar : public SliderBar {
    Q_OBJECT
public:
    static constexpr double WIDTH = 10;

    CirraSliderBar();

    void updateHeight(double h) override;
};
