/*
 * Turns joining and leaving the stage into one init() and at most one destroy(): later joins
 * return early, so the removal flag is not set again.
 */
#include "components/ScrollMVC/AbstractView.h"

#include <utility>

void AbstractView::joinedStage()
{
    if (std::exchange(_joined, true))
        return;
    onAddedToStage();
}

void AbstractView::leavingStage()
{
    if (std::exchange(_watchingRemoval, false))
        onRemovedFromStage();
}

void AbstractView::onAddedToStage()
{
    _watchingRemoval = true;
    init();
}

void AbstractView::onRemovedFromStage()
{
    destroy();
}

void AbstractView::destroy()
{
    removeAllEventListeners();
}
