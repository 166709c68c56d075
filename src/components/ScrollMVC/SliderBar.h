#pragma once

#include "components/ScrollMVC/AbstractView.h"

/// The moving bar of a slider: a rounded bar centred on x 0 whose height is redrawn, not
/// stretched, when it changes.
class SliderBar : public AbstractView {
    Q_OBJECT
public:
    static constexpr double barWidth = 9;
    static constexpr quint32 COLOR = 0x888888;
    static constexpr double INITIAL_HEIGHT = 10;
    static constexpr double INITIAL_RADIUS = 5;
    static constexpr double RADIUS = 10;

    SliderBar();

    virtual void updateHeight(double h);
    /// Redraws the bar at height `h`.
    void setHeight(double h) override { updateHeight(h); }
    /// The height the bar was last drawn at.
    double barHeight() const { return _barHeight; }

protected:
    void drawBar(double left, double w, double h, double radius);

private:
    double _barHeight = 0;
};
