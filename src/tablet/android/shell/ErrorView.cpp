#include "tablet/android/shell/ErrorView.h"

#include "tablet/android/kit/labels/Labels.h"

namespace {
QString asText(const QString& s)
{
    return s.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}
} // namespace

ErrorView::ErrorView(QString message, QString notice)
    : _message(std::move(message)), _notice(std::move(notice))
{
    setMouseChildren(false);
}

void ErrorView::fitWidth(StyledLabel* label)
{
    if (label->width() > MAX_TEXT_WIDTH) {
        label->setWordWrap(true);
        label->setWidth(MAX_TEXT_WIDTH);
    }
}

void ErrorView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    graphics().beginFill(BACKGROUND_COLOR);
    graphics().drawRect(0, 0, stageWidth(), stageHeight());
    graphics().endFill();
    graphicsChanged();

    _label = new AboutViewLabel(asText(_message));
    fitWidth(_label);
    _label->setTextFormat(TextFormat().withAlign(TextAlign::Center));
    _label->setPosition((stageWidth() - _label->width()) / 2, (stageHeight() - _label->height()) / 2);
    addChild(_label);

    _noticeLabel = new StyledLabel(NOTICE_STYLE, asText(_notice), -1, -1);
    fitWidth(_noticeLabel);
    _noticeLabel->setPosition((stageWidth() - _noticeLabel->width()) / 2,
                              _label->y() - NOTICE_GAP - _noticeLabel->height());
    addChild(_noticeLabel);
}
