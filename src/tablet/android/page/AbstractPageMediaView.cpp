#include "tablet/android/page/AbstractPageMediaView.h"

#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/page/FeatureVideoPlayer.h"

AbstractPageMediaView::AbstractPageMediaView(std::shared_ptr<ViewDetailsModel> model)
    : model(std::move(model))
{
}

AbstractPageMediaView::~AbstractPageMediaView() = default;

void AbstractPageMediaView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    mediaContainer = addChild(new DisplayObject);
    masker = addChild(new DisplayObject);
    masker->graphics().beginFill(0x000000);
    masker->graphics().drawRect(0, 0, stageWidth(), HEIGHT);
    masker->graphicsChanged();
    mediaContainer->setMask(masker);
}

void AbstractPageMediaView::playVideo(const QString& src)
{
    if (!featureVideoPlayer) {
        featureVideoPlayer = std::make_unique<FeatureVideoPlayer>();
        if (mediaContainer)
            mediaContainer->addChildAt(featureVideoPlayer->container(), 0);
    }
    featureVideoPlayer->stop();
    featureVideoPlayer->setSource(src);
    featureVideoPlayer->setVolume(0);
    featureVideoPlayer->setLoop(true);
    featureVideoPlayer->play();
}

void AbstractPageMediaView::pauseVideo()
{
    if (featureVideoPlayer)
        featureVideoPlayer->pause();
}

void AbstractPageMediaView::stopVideo()
{
    if (featureVideoPlayer)
        featureVideoPlayer->stop();
}
