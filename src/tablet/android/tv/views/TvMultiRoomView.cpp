#include "tablet/android/tv/views/TvMultiRoomView.h"

#include "platform/Tween.h"
#include "tablet/android/tv/models/TvMultiRoomViewingModel.h"

TvMultiRoomView::TvMultiRoomView(std::shared_ptr<TvMultiRoomViewingModel> model) : _model(std::move(model))
{
    _player.setLoop(true);
    _player.setVolume(0);
    _player.setSource(_model->video);
    DisplayObject* picture = _player.container();
    picture->setPosition(VIDEO_X, VIDEO_Y);
    picture->setAlpha(0);
    addChild(picture);
    _player.play();
}

void TvMultiRoomView::animateIn(std::function<void()> callback)
{
    if (DisplayObject* picture = _player.container())
        Tween::to(picture, FADE, TweenVars().alpha(1).delay(FADE_IN_DELAY).onComplete(std::move(callback)));
    else if (callback)
        callback();
}

void TvMultiRoomView::animateOut(std::function<void()> callback)
{
    // A stopped player clears its picture, so the fade would show nothing: the video
    // only pauses while its last picture fades.
    _player.pause();
    DisplayObject* picture = _player.container();
    // An entrance still waiting for its delay would take the fade over and end it.
    if (picture)
        Tween::killTweensOf(picture);
    if (!picture) {
        if (callback)
            callback();
        return;
    }
    Tween::to(picture, FADE, TweenVars().alpha(0).onComplete([this, callback = std::move(callback)] {
        _player.stop();
        if (callback)
            callback();
    }));
}
