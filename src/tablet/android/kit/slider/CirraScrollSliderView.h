#pragma once

#include "components/ScrollMVC/ScrollSliderView.h"
#include "tablet/android/kit/slider/CirraSliderBar.h"

/// The slider of the address list: a thin line for a track, with a CirraSliderBar over it.
class CirraScrollSliderView : public ScrollSliderView {
    Q_OBJECT
public:
    static constexpr double LINE_X = CirraSliderBar::WIDTH / 2;
    static constexpr double LINE_THICKNESS = 2;

    /// Takes ownership of `bar`.
    CirraScrollSliderView(ScrollModel* model, CirraSliderBar* bar, double trackHeight);

protected:
    void drawTrack() override;
};
