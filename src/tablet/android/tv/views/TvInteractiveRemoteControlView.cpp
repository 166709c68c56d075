#include "tablet/android/tv/views/TvInteractiveRemoteControlView.h"

#include "platform/Tween.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/tv/components/TVRemoteControlBtn.h"
#include "tablet/android/tv/models/TvRemoteControlModel.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

TvInteractiveRemoteControlView::TvInteractiveRemoteControlView(std::shared_ptr<TvRemoteControlModel> model,
                                                               bool isPlaying)
    : _model(std::move(model)), _isPlaying(isPlaying)
{
}

void TvInteractiveRemoteControlView::onAddedToStage()
{
    auto* header = addChild(new DisplayObject);
    header->graphics().beginFill(0x000000, 0.5);
    header->graphics().drawRect(0, 0, HEADER_WIDTH, HEADER_HEIGHT);
    header->graphicsChanged();

    auto* background = new Bitmap(BuiltinPictures::get(QStringLiteral("tvRemoteControlBg.png")));
    background->setY(HEADER_HEIGHT);
    addChild(background);
    const double top = background->y();
    const double centre = background->width() / 2;

    _glow = new Bitmap(BuiltinPictures::get(QStringLiteral("tvRemoteControlGlow.png")), true);
    _glow->setPosition(centre - _glow->width() / 2, top + GLOW_Y);
    addChild(_glow);
    pulse(true);

    _play = new TVRemoteControlPlayBtn;
    _play->setPosition(centre - _play->width() / 2, top + PLAY_Y);
    _pause = new TVRemoteControlPauseBtn;
    _pause->setPosition(centre - _pause->width() / 2, _play->y() + _play->height());
    _rewind = new TVRemoteControlRewindBtn;
    _rewind->setPosition(HELD_X, _pause->y() + HELD_Y);
    _forward = new TVRemoteControlForwardBtn;
    _forward->setPosition(_pause->x() + _pause->width() + FORWARD_GAP, _rewind->y());
    for (TVRemoteControlBtn* b :
         {static_cast<TVRemoteControlBtn*>(_play), static_cast<TVRemoteControlBtn*>(_pause),
          static_cast<TVRemoteControlBtn*>(_rewind), static_cast<TVRemoteControlBtn*>(_forward)}) {
        addChild(b);
        b->release.add([b] { b->toggle(); }, this);
    }

    _play->click.add([this] { togglePlay("play"); }, this);
    _pause->click.add([this] { togglePlay("pause"); }, this);
    _rewind->down.add(
        [this] {
            _rewind->toggle();
            interactSig.dispatch(REWIND_DOWN);
            track("rewind");
        },
        this);
    _rewind->release.add([this] { interactSig.dispatch(REWIND_RELEASE); }, this);
    _forward->down.add(
        [this] {
            _forward->toggle();
            interactSig.dispatch(FORWARD_DOWN);
            track("forward");
        },
        this);
    _forward->release.add([this] { interactSig.dispatch(FORWARD_RELEASE); }, this);
}

void TvInteractiveRemoteControlView::togglePlay(const char* labelKey)
{
    TVRemoteControlBtn* button = QLatin1String(labelKey) == QLatin1String("play")
                                     ? static_cast<TVRemoteControlBtn*>(_play)
                                     : static_cast<TVRemoteControlBtn*>(_pause);
    button->toggle();
    const QString action = _isPlaying ? PAUSE : PLAY;
    _isPlaying = !_isPlaying;
    interactSig.dispatch(action);
    track(labelKey);
}

void TvInteractiveRemoteControlView::track(const char* labelKey)
{
    TrackingManager::trackEvent(trackModel->eventCategories["mobile_app"],
                                trackModel->eventActions["remote_control"],
                                trackModel->eventLabels[QLatin1String(labelKey)]);
}

void TvInteractiveRemoteControlView::pulse(bool dim)
{
    // Full to half opacity and back, for as long as the panel is on the stage.
    Tween::to(
        _glow, GLOW_PULSE,
        TweenVars().alpha(dim ? 0.5 : 1).ease(Ease::quadInOut).onComplete([this, dim] { pulse(!dim); }));
}
