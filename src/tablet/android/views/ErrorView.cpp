/*
 * Lays out one label in a fixed order: measure it, wrap it if too wide, align the text, then
 * centre it by its final size.
 */
#include "tablet/android/views/ErrorView.h"

#include "tablet/android/components/labels/AboutViewLabel.h"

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

    // Escaping precedes the newline replacement, since the inserted break tags would otherwise be
    // escaped and show as text.
    _label = new AboutViewLabel(_message.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")));
    if (_label->width() > MAX_TEXT_WIDTH) {
        _label->setWordWrap(true);
        _label->setWidth(MAX_TEXT_WIDTH);
    }
    _label->setTextFormat(TextFormat().withAlign(TextAlign::Center));
    // A label 1080 px wide on a 1920 px screen starts at x 420.
    _label->setPosition((stageWidth() - _label->width()) / 2, (stageHeight() - _label->height()) / 2);
    addChild(_label);
}
