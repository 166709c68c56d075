#include "tablet/android/page/TapCta.h"

#include "platform/Stage.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"

namespace {

struct WiggleStep {
    double rotation;
    double duration;
    double at;
    Ease::Fn ease;
};

constexpr double POP_DURATION = 0.3;
constexpr WiggleStep WIGGLE[] = {
    {10, 0.3, 1.0, Ease::quadOut},  {-8, 0.3, 1.4, Ease::quadIn},   {10, 0.26, 1.7, Ease::quadOut},
    {-5, 0.26, 1.96, Ease::quadIn}, {10, 0.2, 2.16, Ease::quadOut}, {0, 0.2, 2.36, Ease::quadIn},
};

} // namespace

TapCta::TapCta(const QString& copy) : _copy(copy)
{
    setObjectName(QStringLiteral("TapCta"));
}

void TapCta::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _inner = addChild(new DisplayObject);
    _icon = new Bitmap(BuiltinPictures::get(QStringLiteral("tapIcon.png")), true);
    _icon->setPosition(-_icon->width() / 2, -_icon->height() / 2);
    _inner->addChild(_icon);

    setScaleXY(0);
    _scaleTween = Tween::to(this, POP_DURATION, TweenVars().scale(1).ease(Ease::backOut));
    _screen = stage();
    _pressSubscription = _screen->stageMouseDown.addOnce(
        [this](PointerEvent&) {
            _pressSubscription = 0;
            animateOut();
        },
        this);
    wiggle();
}

void TapCta::wiggle()
{
    for (const WiggleStep& step : WIGGLE)
        Tween::to(_inner, step.duration, TweenVars().rotation(step.rotation).delay(step.at).ease(step.ease));
}

void TapCta::animateOut()
{
    Tween::kill(_scaleTween);
    _scaleTween = 0;
    if (parentObject())
        parentObject()->removeChild(this);
}

void TapCta::onRemovedFromStage()
{
    // The press handler sits on the stage, which the tree does not release.
    if (_screen && _pressSubscription)
        _screen->stageMouseDown.remove(_pressSubscription);
    _pressSubscription = 0;
}
