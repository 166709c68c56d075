#include "tablet/android/views/ErrorView.h"

ErrorView::ErrorView(QString message) : _message(std::move(message))
{
    setMouseChildren(false);
}

void ErrorView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    graphics().beginFill(BACKGROUND_COLOR);
    graphics().drawRect(0, 0, stageWidth(), stageHeight());
    graphics().endFill();
    graphicsChanged();
}
