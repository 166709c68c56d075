#pragma once

#include "components/ScrollMVC/AbstractScrollView.h"

/// The scroll container of the offers grid and the custom TV view. Joining the stage does
/// nothing: its scroll origin stays 0 (owners place it at y 0) and its owner fills,
/// activates, empties and deactivates it.
class BundlesOfferGridContainer : public AbstractScrollView {
    Q_OBJECT
public:
    explicit BundlesOfferGridContainer(ScrollModel* model) : AbstractScrollView(model) {}

protected:
    void onAddedToStage() override {}
};
