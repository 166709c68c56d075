#include "tablet/android/tv/views/TvPhoneDemonstrations.h"

#include "platform/FrameStats.h"
#include "platform/Tween.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/kit/BitmapDataDrawHelper.h"
#include "tablet/android/tv/components/TvRecordShowsVideoContainer.h"
#include "tablet/android/tv/components/TvRemoteControlVideoPlayer.h"
#include "tablet/android/tv/models/TVLiveStreamingModel.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"
#include "tablet/android/tv/models/TvRemoteControlModel.h"
#include "tablet/android/tv/views/TvInteractiveLiveStreamTvView.h"
#include "tablet/android/tv/views/TvInteractiveRemoteControlView.h"
#include "tablet/android/tv/views/TvInteractiveShowsGridView.h"
#include "tablet/android/tv/views/TvInteractiveSideMenuView.h"
#include "tablet/android/tv/views/TvViewInteractiveView.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

TvPhoneDemonstrations::TvPhoneDemonstrations(TvViewInteractiveView* host,
                                             std::shared_ptr<ViewDetailsModel> detailsModel)
    : QObject(host), _host(host), _detailsModel(std::move(detailsModel))
{
    // The TV video's stream is not part of the tree: close it when the host leaves.
    _host->removedFromStage.add([this] { _tvPlayer.reset(); }, this);
}

TvPhoneDemonstrations::~TvPhoneDemonstrations() = default;

void TvPhoneDemonstrations::trackPage(const char* pageKey)
{
    TrackingManager::trackPageview(TrackModel::getInstance()->pageNames[QLatin1String(pageKey)]);
}

bool TvPhoneDemonstrations::setUp(const QString& id, std::function<void()> ready)
{
    const ViewDetailsModel& d = *_detailsModel;
    if (!_host->phone())
        return false;
    if (d.tvLiveStreamingModel && id == d.tvLiveStreamingModel->id &&
        d.tvLiveStreamingModel->vShows.size() > 1)
        setUpLiveStreaming(std::move(ready));
    else if (d.tvRecordShowsModel && id == d.tvRecordShowsModel->id && !d.tvRecordShowsModel->vShows.empty())
        setUpRecordShows(std::move(ready));
    else if (d.tvRemoteControlModel && id == d.tvRemoteControlModel->id)
        setUpRemoteControl(std::move(ready));
    else
        return false;
    return true;
}

void TvPhoneDemonstrations::bringPhoneTo(double x)
{
    DisplayObject* phone = _host->phone();
    Tween::to(phone, PHONE_SLIDE, TweenVars().x(x));
    // Whichever demonstration comes first brings the phone in.
    if (phone->alpha() < 1)
        Tween::to(phone, TvViewInteractiveView::PHONE_FADE,
                  TweenVars().alpha(1).delay(TvViewInteractiveView::PHONE_FADE_DELAY));
}

// --- live streaming ------------------------------------------------------------------

void TvPhoneDemonstrations::setUpLiveStreaming(std::function<void()> ready)
{
    DisplayObject* phone = _host->phone();
    DisplayObject* screen = _host->screenContainer();
    auto* view = new TvInteractiveLiveStreamTvView(_detailsModel->tvLiveStreamingModel);
    _liveView = view;
    view->liveStreamShowSelectSig.add([view](int n) { view->showVideo(n); }, this);
    screen->addChild(view);
    screen->setX(TvViewInteractiveView::CONTENT_X + MENU_OPEN_SHIFT);

    auto* finger = new DisplayObject;
    finger->graphics().beginFill(FINGER_COLOR, FINGER_ALPHA);
    finger->graphics().drawCircle(0, 0, FINGER_RADIUS);
    finger->graphicsChanged();
    finger->setMouseEnabled(false);
    finger->setPosition(FINGER_X, FINGER_Y);
    finger->setAlpha(0);
    _finger = finger;
    _host->addChild(finger);

    if (phone->alpha() < 1)
        Tween::to(phone, TvViewInteractiveView::PHONE_FADE,
                  TweenVars().alpha(1).delay(TvViewInteractiveView::PHONE_FADE_DELAY));
    else
        Tween::to(phone, PHONE_SLIDE, TweenVars().x(TvViewInteractiveView::PHONE_DEFAULT_XPOS));
    trackPage("mobile_app_live_streaming");
    // The frame benchmark measures the whole script from here.
    FrameStats::instance().mark(QStringLiteral("live_streaming_intro"));

    // Every mark touches the view and the finger and names both as guards: tearing the
    // demonstration down removes the finger, which ends the introduction even where the
    // view stays under the next demonstration.
    const auto marks = {static_cast<const QObject*>(view), static_cast<const QObject*>(finger)};
    Tween::to(finger, FINGER_MOVE, TweenVars().y(FINGER_MENU_Y).alpha(1).delay(FINGER_IN_AT));
    tapFinger(FIRST_TAP_AT);
    Tween::delayedCall(
        MENU_CHOSEN_AT, [this] { _host->sideMenu()->showLiveStream(); }, marks);
    Tween::delayedCall(
        MENU_CLOSE_AT,
        [this, screen] {
            Tween::to(screen, MENU_CLOSE, TweenVars().x(TvViewInteractiveView::CONTENT_X));
            _host->sideMenu()->reset();
            DisplayObject* shot = takeSnapshot(COVER1_ALPHA);
            _snapshot1 = shot;
            Tween::to(shot, SNAPSHOT_FADE, TweenVars().alpha(1));
        },
        marks);
    Tween::to(finger, FINGER_MOVE, TweenVars().x(FINGER_LIST_X).y(FINGER_LIST_Y).delay(FINGER_TO_LIST_AT));
    tapFinger(SECOND_TAP_AT);
    Tween::delayedCall(
        CHANNEL_AT,
        [this, view, finger] {
            if (DisplayObject* first = _snapshot1)
                Tween::to(first, MENU_CLOSE,
                          TweenVars()
                              .x(TvViewInteractiveView::PHONE_DEFAULT_XPOS + screenContentWidth() + TRAIL_GAP)
                              .y(TRAIL_Y)
                              .scale(TRAIL_SCALE)
                              .exposure(TRAIL_EXPOSURE));
            DisplayObject* shot = takeSnapshot(COVER2_ALPHA);
            _snapshot2 = shot;
            Tween::to(shot, SNAPSHOT_FADE, TweenVars().alpha(1).delay(READY_DELAY));
            view->showVideo(INTRO_CHANNEL);
            Tween::to(finger, READY_DELAY, TweenVars().alpha(0));
        },
        marks);
    Tween::delayedCall(
        INTRO_END,
        [this, finger, ready] {
            _host->removeChild(finger);
            ready();
        },
        marks);
}

void TvPhoneDemonstrations::tapFinger(double at)
{
    constexpr double press = 0.1;
    DisplayObject* finger = _finger;
    Tween::to(finger, press, TweenVars().scale(0.8).delay(at + press));
    Tween::to(finger, press, TweenVars().scale(1).delay(at + 2 * press));
}

DisplayObject* TvPhoneDemonstrations::takeSnapshot(double coverAlpha)
{
    DisplayObject* phone = _host->phone();
    Bitmap* shell = _host->phoneShell();
    shell->setAlpha(0.5);
    auto* picture = new Bitmap(BitmapDataDrawHelper::makeCopy(phone), true);
    shell->setAlpha(1);
    auto* shot = new DisplayObject;
    shot->setMouseEnabled(false);
    shot->setMouseChildren(false);
    shot->addChild(picture);
    auto* cover = shot->addChild(new DisplayObject);
    cover->graphics().beginFill(0x000000, coverAlpha);
    cover->graphics().drawRoundRect(COVER_X, COVER_Y, COVER_WIDTH, COVER_HEIGHT, COVER_CORNER, COVER_CORNER);
    cover->graphicsChanged();
    shot->setScaleXY(SNAPSHOT_SCALE);
    shot->setPosition(TvViewInteractiveView::PHONE_DEFAULT_XPOS + screenContentWidth() + SNAPSHOT_GAP,
                      SNAPSHOT_Y);
    shot->setAlpha(0);
    _host->addChildAt(shot, 0);
    return shot;
}

double TvPhoneDemonstrations::screenContentWidth() const
{
    // The live view's own width: the screen container is clipped to the phone's glass and,
    // while the menu is open, shifted, so its width is only the part that shows.
    if (const TvInteractiveLiveStreamTvView* view = _liveView)
        return view->width();
    return TvViewInteractiveView::SCREEN_WIDTH;
}

void TvPhoneDemonstrations::disposeSnapshot(ChildPtr<DisplayObject>& snapshot)
{
    if (DisplayObject* shot = snapshot) {
        if (auto* picture = qobject_cast<Bitmap*>(shot->getChildAt(0)))
            picture->dispose();
        _host->removeChild(shot);
    }
    snapshot = nullptr;
}

// --- record shows --------------------------------------------------------------------

void TvPhoneDemonstrations::setUpRecordShows(std::function<void()> ready)
{
    const auto& model = _detailsModel->tvRecordShowsModel;
    bringPhoneTo(TvViewInteractiveView::PHONE_DEFAULT_XPOS);
    auto* guide = new TvInteractiveShowsGridView(model);
    _guide = guide;
    auto* second = new TvRecordShowsVideoContainer(model);
    _secondPhone = second;
    guide->recordShowSelectSig.add(
        [guide, second](const QString& video, bool) {
            guide->onShowSelect(video);
            second->playVideo(video);
        },
        this);
    _host->screenContainer()->addChild(guide);
    second->setPosition(SECOND_PHONE_X, SECOND_PHONE_Y);
    _host->addChildAt(second, 0);
    const QString& first = model->vShows.front().video;
    guide->onShowSelect(first);
    second->playVideo(first);
    trackPage("mobile_app_record_shows");
    Tween::delayedCall(READY_DELAY, ready, guide);
}

// --- remote control ------------------------------------------------------------------

void TvPhoneDemonstrations::setUpRemoteControl(std::function<void()> ready)
{
    const auto& model = _detailsModel->tvRemoteControlModel;
    bringPhoneTo(REMOTE_PHONE_X);
    _tvPlayer = std::make_unique<TvRemoteControlVideoPlayer>();
    _tvPlayer->setSource(model->featureVideo);
    _tvPlayer->container()->setPosition(REMOTE_VIDEO_X, REMOTE_VIDEO_Y);
    _host->addChildAt(_tvPlayer->container(), 0);
    _tvPlayer->play();
    trackPage("mobile_app_remote_control");
    auto* remote = new TvInteractiveRemoteControlView(model, _tvPlayer->playing());
    _remote = remote;
    remote->interactSig.add([this](const QString& action) { onRemoteAction(action); }, this);
    _host->screenContainer()->addChild(remote);
    Tween::delayedCall(READY_DELAY, ready, remote);
}

void TvPhoneDemonstrations::onRemoteAction(const QString& action)
{
    using Panel = TvInteractiveRemoteControlView;
    TvRemoteControlVideoPlayer* player = _tvPlayer.get();
    if (!player)
        return;
    QString picture;
    if (action == Panel::PLAY) {
        player->play();
        picture = QStringLiteral("remotePromptPlay.png");
    } else if (action == Panel::PAUSE) {
        player->pause();
        picture = QStringLiteral("remotePromptPause.png");
    } else if (action == Panel::REWIND_DOWN) {
        player->rewind();
        picture = QStringLiteral("remotePromptRewind.png");
    } else if (action == Panel::FORWARD_DOWN) {
        player->forward();
        picture = QStringLiteral("remotePromptForward.png");
    } else if (action == Panel::REWIND_RELEASE) {
        player->stopRewind();
    } else if (action == Panel::FORWARD_RELEASE) {
        player->stopForward();
    } else {
        return;
    }
    Bitmap* prompt = _prompt;
    if (picture.isEmpty() && !prompt)
        return; // a release with no prompt showing keeps nothing on the page
    if (!picture.isEmpty()) {
        if (prompt)
            _host->removeChild(prompt);
        prompt = new Bitmap(BuiltinPictures::get(picture), true);
        prompt->setPosition(PROMPT_X, PROMPT_Y);
        _prompt = prompt;
    } else {
        Tween::killTweensOf(prompt);
    }
    _host->addChild(prompt); // on top; a kept picture keeps its present opacity
    Tween::to(prompt, PROMPT_FADE, TweenVars().alpha(0).delay(PROMPT_HOLD));
}

// --- teardown and exit ----------------------------------------------------------------

void TvPhoneDemonstrations::tearDown()
{
    if (TvInteractiveLiveStreamTvView* view = _liveView) {
        view->liveStreamShowSelectSig.removeGuarded(this);
        view->stopVideo();
        // An introduction cut short leaves the menu open: close it for what comes next.
        DisplayObject* screen = _host->screenContainer();
        Tween::killTweensOf(screen);
        screen->setX(TvViewInteractiveView::CONTENT_X);
        _host->sideMenu()->reset();
    }
    _liveView = nullptr;
    if (DisplayObject* f = _finger)
        _host->removeChild(f);
    disposeSnapshot(_snapshot1);
    disposeSnapshot(_snapshot2);
    if (TvInteractiveShowsGridView* guide = _guide)
        guide->recordShowSelectSig.removeGuarded(this);
    _guide = nullptr;
    if (TvRecordShowsVideoContainer* second = _secondPhone)
        _host->removeChild(second);
    if (TvInteractiveRemoteControlView* remote = _remote)
        remote->interactSig.removeAll();
    _remote = nullptr;
    if (Bitmap* prompt = _prompt)
        _host->removeChild(prompt);
    _tvPlayer.reset();
}

void TvPhoneDemonstrations::fadeOut()
{
    if (TvInteractiveLiveStreamTvView* view = _liveView) {
        view->liveStreamShowSelectSig.removeGuarded(this);
        view->stopVideo();
        Tween::to(view, LIVE_EXIT_FADE, TweenVars().alpha(0));
    }
    const DisplayObject* tv = _tvPlayer ? _tvPlayer->container() : nullptr;
    for (DisplayObject* part : {static_cast<DisplayObject*>(_secondPhone.get()), _snapshot1.get(),
                                _snapshot2.get(), const_cast<DisplayObject*>(tv)})
        if (part)
            Tween::to(part, EXIT_FADE, TweenVars().alpha(0));
}

void TvPhoneDemonstrations::stopAllVideos()
{
    if (TvInteractiveLiveStreamTvView* view = _liveView)
        view->stopVideo();
}
