#include "components/ScrollMVC/AbstractGridView.h"

int AbstractGridView::SCROLL_VIEW_W = 0;
int AbstractGridView::VIEWPORT_H = 0;

AbstractGridView::AbstractGridView(ViewDetailsModel* model) : _model(model) {}

AbstractGridView::~AbstractGridView() = default;
