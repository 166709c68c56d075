#include "tablet/android/bundles/components/CustomTvFeatureImage.h"

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/PictureLoader.h"

#include <cmath>

CustomTvFeatureImage::CustomTvFeatureImage(int n, const QString& picture, double width)
    : _n(n), _width(width), _picture(new PictureLoader(true)), _clip(new DisplayObject),
      _seeAll(new Bitmap(BuiltinPictures::get(SEE_ALL), true)),
      _seeLess(new Bitmap(BuiltinPictures::get(SEE_LESS), true))
{
    addChild(_picture);
    addChild(_clip);
    _picture->setMask(_clip);
    setClipHeight(FOLDED_HEIGHT);
    _seeAll->setPosition(width - SEE_ALL_RIGHT - _seeAll->width(), (FOLDED_HEIGHT - _seeAll->height()) / 2);
    _seeLess->setPosition(width - SEE_LESS_RIGHT - _seeLess->width(),
                          (FOLDED_HEIGHT - _seeLess->height()) / 2);
    _seeLess->setVisible(false);
    addChild(_seeAll);
    addChild(_seeLess);
    mouseDown.add([this](PointerEvent& e) { _pressY = e.stageY(); });
    mouseUp.add([this](PointerEvent& e) { onRelease(e); });
    _picture->load(picture);
}

void CustomTvFeatureImage::setClipHeight(double h)
{
    _clipHeight = h;
    Graphics& g = _clip->graphics();
    g.clear();
    g.beginFill(0);
    g.drawRect(0, 0, _width, h);
    g.endFill();
    _clip->graphicsChanged();
}

void CustomTvFeatureImage::onRelease(PointerEvent& e)
{
    // A release after a vertical movement was a scroll of the page, not a tap.
    if (std::abs(e.stageY() - _pressY) >= TAP_TOLERANCE || !_picture->isLoaded() || Tween::isTweening(this))
        return;
    fold();
}

void CustomTvFeatureImage::fold()
{
    const bool folding = _unfolded;
    if (Stage* screen = stage())
        screen->setInputEnabled(false, QStringLiteral("CustomTvFeatureImage"));
    _unfolded = !folding;
    _seeAll->setVisible(folding);
    _seeLess->setVisible(!folding);
    const double target = folding ? FOLDED_HEIGHT : _picture->image().height();
    Tween::to(this, FOLD_DURATION,
              TweenVars()
                  .custom(
                      QStringLiteral("clipHeight"), [this] { return _clipHeight; },
                      [this](double h) { setClipHeight(h); }, target)
                  .onUpdate([this] { toggle.dispatch(); })
                  .onComplete([this, folding] {
                      if (Stage* screen = stage())
                          screen->setInputEnabled(true, QStringLiteral("CustomTvFeatureImage"));
                      toggleEnd.dispatch(_n, folding);
                  }));
}
