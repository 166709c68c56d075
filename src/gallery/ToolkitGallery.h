#pragma once

#include "platform/DisplayObject.h"

#include <memory>
#include <vector>

class ScrollController;
class ScrollModel;
class ScrollSliderView;
class SliderBar;

/// The toolkit section of the gallery: every button kind, the close and radio buttons,
/// the spinner, the terms link, and two scrolling lists with their sliders (the grid
/// style and the address-list skin). Each sample is named after what it shows (objectName).
class ToolkitGallery : public DisplayObject {
    Q_OBJECT
public:
    ToolkitGallery();
    ~ToolkitGallery() override;

private:
    void addButtons();
    void addWidgets();
    void addScrollingLists();
    void addScrollingList(const QString& name, double x,
                          ScrollSliderView* (*makeSlider)(ScrollModel*, double), bool withRadios);
    /// Puts `sample` under a caption with its name, on a light or dark chip; returns the y
    /// where the next sample goes.
    double addSample(const QString& name, DisplayObject* sample, double x, double y, bool light);
    void addHeading(const QString& text, double x, double y);

    struct ScrollingArea {
        std::unique_ptr<ScrollModel> model;
        std::unique_ptr<ScrollController> controller;
    };
    std::vector<ScrollingArea> _areas;
};
