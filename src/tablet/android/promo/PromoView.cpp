#include "tablet/android/promo/PromoView.h"

#include "ane/NativeExtension.h"
#include "platform/Tween.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/kit/CloseBtn.h"
#include "tablet/android/promo/PromoModel.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

PromoView::PromoView(std::shared_ptr<PromoModel> promoModel)
    : AbstractPageView(promoModel), _promoModel(std::move(promoModel))
{
    setObjectName(QStringLiteral("PromoView"));
    _picture = new PictureLoader(true);
    _picture->completed.addOnce([this](const QImage&) { onPictureLoaded(); }, this);
    _picture->failed.addOnce(
        [this](const QString& why) {
            _ane->log(objectName(),
                      QStringLiteral("offer picture not loaded, only the dim layer closes: ") + why);
        },
        this);
    _picture->load(_promoModel->featureImage);
}

double PromoView::width() const
{
    return _picture && _picture->isLoaded() ? _picture->width() * scaleX() : 0;
}

double PromoView::height() const
{
    return _picture && _picture->isLoaded() ? _picture->height() * scaleY() : 0;
}

// The frame has no details (no toggle, no legal line); its back button goes at once.
void PromoView::onAddedToStage()
{
    AbstractPageView::onAddedToStage();
    hideBackBtn();
    addChild(_picture);
}

void PromoView::onPictureLoaded()
{
    _picture->setPosition((stageWidth() - _picture->width()) / 2, (stageHeight() - _picture->height()) / 2);
    _closeBtn = new CloseBtn;
    _closeBtn->setPosition(_picture->x() + _picture->width() - CLOSE_MARGIN - _closeBtn->width(),
                           _picture->y() + CLOSE_MARGIN);
    _closeBtn->click.addOnce([this](PointerEvent&) { onClose(); }, this);
    if (_promoModel->ctaON)
        addTapArea();
    addChild(_closeBtn);
}

// Over the picture below the close button's height; it takes a press and a release.
void PromoView::addTapArea()
{
    _tapArea = new DisplayObject;
    _tapArea->graphics().beginFill(0, 0);
    _tapArea->graphics().drawRect(0, 0, _picture->width(), _picture->height() - _closeBtn->height());
    _tapArea->graphics().endFill();
    _tapArea->graphicsChanged();
    _tapArea->setPosition(_picture->x(), _picture->y() + _closeBtn->height());
    _tapArea->mouseClick.addOnce([this](PointerEvent&) { onTap(); }, this);
    addChild(_tapArea);
}

void PromoView::onTap()
{
    launchBundles.dispatch();
    track(QStringLiteral("bundles_channels"));
}

void PromoView::onClose()
{
    removePromoViewSig.dispatch();
    track(QStringLiteral("close"));
}

void PromoView::track(const QString& labelKey)
{
    TrackingManager::trackEvent(trackModel->eventCategories[ViewIDs::PROMO],
                                trackModel->eventActions[ViewIDs::PROMO], trackModel->eventLabels[labelKey]);
}

void PromoView::animateIn(double, std::function<void()> callback)
{
    setAlpha(0);
    Tween::to(this, FADE_IN, TweenVars().alpha(1).onComplete(std::move(callback)));
}

void PromoView::animateOut(std::function<void()> callback)
{
    Tween::to(this, FADE_OUT,
              TweenVars().alpha(0).onComplete([this, callback = std::move(callback)]() mutable {
                  AbstractPageView::animateOut(std::move(callback));
              }));
}
