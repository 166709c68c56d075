#include "tablet/android/internet/views/InternetInteractiveKelvraGatewayView.h"

#include "platform/Tween.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/internet/components/InternetKelvraGatewayBullets.h"
#include "tablet/android/internet/components/InternetKelvraGatewayVideoPlayer.h"
#include "tablet/android/internet/models/InternetKelvraGatewayModels.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

InternetInteractiveKelvraGatewayView::InternetInteractiveKelvraGatewayView(
    std::shared_ptr<ViewDetailsModel> detailsModel)
    : AbstractPageInteractiveView(std::move(detailsModel))
{
}

InternetInteractiveKelvraGatewayView::~InternetInteractiveKelvraGatewayView() = default;

void InternetInteractiveKelvraGatewayView::detailsAnimateIn(std::function<void()> callback)
{
    _kelvraGatewayBullets = new InternetKelvraGatewayBullets(_detailsModel->bulletList);
    _kelvraGatewayBullets->setPosition(BULLETS_X, BULLETS_Y);
    _kelvraGatewayBullets->selectSig.add([this](const QString& id) { onSelect(id); }, this);
    addChild(_kelvraGatewayBullets);
    if (!_detailsModel->bulletList.empty())
        showFeature(_detailsModel->bulletList.front().id);
    _kelvraGatewayBullets->animateIn();
    if (callback)
        callback();
}

void InternetInteractiveKelvraGatewayView::onSelect(const QString& id)
{
    TrackingManager::trackEvent(trackModel->eventCategories[QStringLiteral("internet")],
                                trackModel->eventActions[_detailsModel->currentInteractionId],
                                trackModel->eventLabels[id]);
    showFeature(id);
}

void InternetInteractiveKelvraGatewayView::takeAwayFeature()
{
    _strongWifiVideoPlayer.reset();
    if (_routerLoader) {
        Tween::killTweensOf(_routerLoader);
        _routerLoader->setVisible(false);
    }
    if (_featureImg) {
        _featureImg->unload();
        removeChild(_featureImg);
        _featureImg = nullptr;
    }
}

void InternetInteractiveKelvraGatewayView::showFeature(const QString& id)
{
    takeAwayFeature();
    _detailsModel->currentInteractionId = id;
    const auto& stronger = _detailsModel->internetStrongerWifiModel;
    const auto& parental = _detailsModel->internetParentalControlModel;
    const auto& guest = _detailsModel->internetGuestWifiModel;
    if (stronger && id == stronger->id) {
        _strongWifiVideoPlayer = std::make_unique<InternetKelvraGatewayVideoPlayer>();
        _strongWifiVideoPlayer->container()->setX(VIDEO_X);
        addChildAt(_strongWifiVideoPlayer->container(), 0);
        _strongWifiVideoPlayer->setVolume(0);
        _strongWifiVideoPlayer->setLoop(true);
        _strongWifiVideoPlayer->setSource(stronger->defaultVideo);
        _strongWifiVideoPlayer->play();
        if (!_routerLoader) {
            _routerLoader = new PictureLoader(true);
            _routerLoader->setPosition(ROUTER_X, ROUTER_Y);
            addChild(_routerLoader);
            _routerLoader->load(stronger->defaultImage);
        }
        _routerLoader->setAlpha(0);
        Tween::to(_routerLoader, 0.4, TweenVars().autoAlpha(1).delay(0.4));
        TrackingManager::trackPageview(trackModel->pageNames[QStringLiteral("internet_faster_wifi")]);
    } else if ((parental && id == parental->id) || (guest && id == guest->id)) {
        const bool isParental = parental && id == parental->id;
        _featureImg = new PictureLoader(true);
        _featureImg->setPosition(PICTURE_X, PICTURE_Y);
        addChildAt(_featureImg, 0);
        _featureImg->load(isParental ? parental->image : guest->image);
        Tween::from(_featureImg, 0.5, TweenVars().alpha(0));
        TrackingManager::trackPageview(
            trackModel->pageNames[isParental ? QStringLiteral("internet_parental_control")
                                             : QStringLiteral("internet_guest_wifi")]);
    }
    if (_kelvraGatewayBullets)
        _kelvraGatewayBullets->setToggleBtn(id);
}

void InternetInteractiveKelvraGatewayView::fadeOutFeature(double videoTime, double routerTime,
                                                          std::function<void()> done)
{
    if (_strongWifiVideoPlayer && _strongWifiVideoPlayer->container()) {
        if (_routerLoader)
            Tween::to(_routerLoader, routerTime, TweenVars().autoAlpha(0));
        Tween::to(_strongWifiVideoPlayer->container(), videoTime,
                  TweenVars().alpha(0).onComplete(std::move(done)));
    } else if (_featureImg) {
        Tween::to(_featureImg, 0.4, TweenVars().alpha(0).onComplete(std::move(done)));
    } else if (done) {
        done();
    }
}

void InternetInteractiveKelvraGatewayView::detailsAnimateOut(std::function<void()> callback)
{
    if (_kelvraGatewayBullets)
        _kelvraGatewayBullets->animateOut();
    fadeOutFeature(0.3, 0.4, std::move(callback));
}

void InternetInteractiveKelvraGatewayView::animateOut(double, std::function<void()> callback)
{
    if (_kelvraGatewayBullets)
        _kelvraGatewayBullets->animateOut();
    fadeOutFeature(0.3, 0.3, std::move(callback));
}
