#include "tablet/android/shell/RetryCountdown.h"

#include "platform/Tween.h"
#include "tablet/android/kit/labels/StyledLabel.h"

#include <cmath>

RetryCountdown::RetryCountdown(double seconds, std::function<void()> retry)
    : _left(std::max(1, int(std::ceil(seconds)))), _retry(std::move(retry))
{
    setMouseChildren(false);
}

QString RetryCountdown::text() const
{
    return TEXT.arg(QStringLiteral("%1:%2").arg(_left / 60).arg(_left % 60, 2, 10, QLatin1Char('0')));
}

void RetryCountdown::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _label = new StyledLabel(STYLE, text(), -1, -1);
    addChild(_label);
    show();
    Tween::delayedCall(
        1, [this] { tick(); }, this);
}

void RetryCountdown::show()
{
    _label->setText(text());
    _label->setPosition((stageWidth() - _label->width()) / 2, stageHeight() - BOTTOM - _label->height());
}

void RetryCountdown::tick()
{
    if (--_left > 0) {
        show();
        Tween::delayedCall(
            1, [this] { tick(); }, this);
        return;
    }
    _retry();
}
