/*
 * Tears a grid view down when it leaves the stage.
 */
#include "components/ScrollMVC/AbstractGridView.h"

int AbstractGridView::SCROLL_VIEW_W = 0;
int AbstractGridView::VIEWPORT_H = 0;

AbstractGridView::AbstractGridView(ViewDetailsModel* model) : _model(model) {}

AbstractGridView::~AbstractGridView() = default;

void AbstractGridView::onRemovedFromStage()
{
    AbstractSprite::onRemovedFromStage();
    if (_bg)
        _bg->graphics().clear();
    // These pointers are cleared together with the children they may refer to; the scroll model
    // and controller stay until destruction.
    _bg = nullptr;
    removeChildren();
    _titleLabelWhite = nullptr;
    _model = nullptr;
    _gridTopBar = nullptr;
    _gridContentContainer = nullptr;
    coontainerMask = nullptr;
    sliderView = nullptr;
}
