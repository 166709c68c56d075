#include "tablet/android/tv/views/TvViewInteractiveView.h"

#include "ane/NativeExtension.h"
#include "platform/Tween.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/page/GenericPromptMsg.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"
#include "tablet/android/tv/models/TvMultiRoomViewingModel.h"
#include "tablet/android/tv/models/TvRecordMultiShowsModel.h"
#include "tablet/android/tv/models/TvRemoteControlModel.h"
#include "tablet/android/tv/views/TvInteractiveSideMenuView.h"
#include "tablet/android/tv/views/TvKeepSeriesView.h"
#include "tablet/android/tv/views/TvMultiRoomView.h"
#include "tablet/android/tv/views/TvPhoneDemonstrations.h"
#include "tablet/android/tv/views/TvRecordMultiShowsView.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"
#include "utils/CallOnce.h"

TvViewInteractiveView::TvViewInteractiveView(std::shared_ptr<ViewDetailsModel> detailsModel)
    : AbstractPageInteractiveView(std::move(detailsModel))
{
}

TvRecordMultiShowsView* TvViewInteractiveView::recordView() const
{
    return _recordView;
}

TvKeepSeriesView* TvViewInteractiveView::keepSeriesView() const
{
    return _keepSeriesView;
}

TvMultiRoomView* TvViewInteractiveView::multiRoomView() const
{
    return _multiRoomView;
}

GenericPromptMsg* TvViewInteractiveView::prompt() const
{
    return _prompt;
}

bool TvViewInteractiveView::isTvDetail() const
{
    return _detailsModel->id == ViewIDs::CIRRA_TV;
}

bool TvViewInteractiveView::isMobileDetail() const
{
    return _detailsModel->id == ViewIDs::CIRRA_MOBILE_APP;
}

void TvViewInteractiveView::log(const QString& message) const
{
    _ane->log(QStringLiteral("TvViewInteractiveView"), message);
}

void TvViewInteractiveView::trackPage(const char* pageKey)
{
    TrackingManager::trackPageview(trackModel->pageNames[QLatin1String(pageKey)]);
}

void TvViewInteractiveView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    if (isMobileDetail())
        buildPhone();
}

void TvViewInteractiveView::buildPhone()
{
    _phone = addChild(new DisplayObject);
    _phone->setPosition(PHONE_DEFAULT_XPOS, PHONE_Y);
    _phone->setAlpha(0);
    _phoneShell = new Bitmap(BuiltinPictures::get(QStringLiteral("phoneShellVertical.png")), true);
    _phone->addChild(_phoneShell);
    _sideMenuPlace = new TvInteractiveSideMenuView;
    _sideMenuPlace->setPosition(CONTENT_X, CONTENT_Y);
    _phone->addChild(_sideMenuPlace);
    _screenContainer = _phone->addChild(new DisplayObject);
    _screenContainer->setPosition(CONTENT_X, CONTENT_Y);
    // The window stays where the phone's glass is while the content slides beneath it.
    DisplayObject* window = _phone->addChild(new DisplayObject);
    window->graphics().beginFill(0x000000);
    window->graphics().drawRect(CONTENT_X, CONTENT_Y, SCREEN_WIDTH, SCREEN_HEIGHT);
    window->graphicsChanged();
    _screenContainer->setMask(window);
    _phoneDemos = new TvPhoneDemonstrations(this, _detailsModel);
}

DisplayObject* TvViewInteractiveView::sideMenuPlace() const
{
    return _sideMenuPlace;
}

void TvViewInteractiveView::stopAllVideos()
{
    if (_phoneDemos)
        _phoneDemos->stopAllVideos();
}

void TvViewInteractiveView::showPhone()
{
    if (_phone && _phone->alpha() < 1 && !Tween::isTweening(_phone))
        Tween::to(_phone, PHONE_FADE, TweenVars().alpha(1).delay(PHONE_FADE_DELAY));
}

bool TvViewInteractiveView::showsDemonstration() const
{
    return _recordView || _keepSeriesView || _multiRoomView ||
           (_phoneDemos && _phoneDemos->showsDemonstration());
}

void TvViewInteractiveView::setInteractionFromBullet(const QString& id, std::function<void()> callback)
{
    log(QStringLiteral("setInteractionFromBullet ") + id);
    _currentInteractionId = id;
    _detailsModel->currentInteractionId = id;
    const quint64 request = ++_request;
    // A ready call of a request that a newer one has replaced is dropped, and so is
    // whatever is still under way once the host has left the stage.
    auto ready = [this, request, once = callOnce(std::move(callback))] {
        if (request == _request && isOnStage())
            once();
    };
    tearDown(id, [this, id, request, ready] {
        if (request == _request && isOnStage())
            setUp(id, ready);
    });
    _isFirstTime = false;
}

void TvViewInteractiveView::tearDown(const QString& nextId, std::function<void()> next)
{
    if (TvRecordMultiShowsView* view = _recordView) {
        _recordView.clear();
        view->toggleShowSig.removeGuarded(this);
        removePrompt();
        view->animateOut([this, view, next] {
            removeChild(view);
            next();
        });
    } else if (TvKeepSeriesView* view = _keepSeriesView) {
        _keepSeriesView.clear();
        view->animateOut([this, view, next] {
            removeChild(view);
            next();
        });
    } else if (TvMultiRoomView* view = _multiRoomView) {
        _multiRoomView.clear();
        view->animateOut([this, view, next] {
            removeChild(view);
            next();
        });
    } else {
        // The remote control lays its panel over what the phone showed before.
        if (_phoneDemos)
            _phoneDemos->tearDown();
        const auto& remote = _detailsModel->tvRemoteControlModel;
        if (_screenContainer && !(remote && nextId == remote->id))
            _screenContainer->removeChildren();
        next();
    }
}

void TvViewInteractiveView::setUp(const QString& id, std::function<void()> ready)
{
    if (isTvDetail() && setUpTvDemonstration(id, ready))
        return;
    if (isMobileDetail() && _phoneDemos && _phoneDemos->setUp(id, ready))
        return;
    if (isMobileDetail())
        showPhone();
    log(QStringLiteral("no demonstration for \"%1\" on the \"%2\" detail").arg(id, _detailsModel->id));
    ready();
}

bool TvViewInteractiveView::setUpTvDemonstration(const QString& id, std::function<void()> ready)
{
    const ViewDetailsModel& d = *_detailsModel;
    if (d.tvRecordMultiShowsModel && id == d.tvRecordMultiShowsModel->id) {
        _recordView = new TvRecordMultiShowsView(d.tvRecordMultiShowsModel, _isFirstTime);
        _recordView->setPosition(RECORD_X, RECORD_Y);
        _recordView->toggleShowSig.add(
            [this](int n, bool isMax, bool isMin) { onToggleShow(n, isMax, isMin); }, this);
        addChild(_recordView);
        trackPage("tv_record_multiple_shows");
        Tween::delayedCall(RECORD_READY_DELAY, ready, this);
        return true;
    }
    if (d.tvKeepSeriesModel && id == d.tvKeepSeriesModel->id) {
        _keepSeriesView = new TvKeepSeriesView(d.tvKeepSeriesModel);
        addChild(_keepSeriesView);
        trackPage("tv_keep_entire_series");
        _keepSeriesView->animateIn(ready);
        return true;
    }
    if (d.tvMultiroomModel && id == d.tvMultiroomModel->id) {
        _multiRoomView = new TvMultiRoomView(d.tvMultiroomModel);
        addChildAt(_multiRoomView, 0);
        trackPage("tv_multiroom_viewing");
        _multiRoomView->animateIn(ready);
        return true;
    }
    return false;
}

void TvViewInteractiveView::onToggleShow(int count, bool isMax, bool isMin)
{
    const TvRecordMultiShowsModel& m = *_detailsModel->tvRecordMultiShowsModel;
    if (!_prompt) {
        _prompt = new GenericPromptMsg(true);
        _prompt->setAlpha(0);
        _prompt->setPosition(PROMPT_X, PROMPT_Y);
        addChild(_prompt);
        Tween::to(_prompt, PROMPT_FADE, TweenVars().alpha(1).delay(PROMPT_FADE));
        _recordView->assignTargetToAddAction(_prompt->addSign);
        _recordView->assignTargetToMinusAction(_prompt->minusSign);
    }
    if (isMin)
        _prompt->hideMinus();
    else
        _prompt->showMinus();
    if (!isMax) {
        _prompt->update(count == 1 ? m.promptCopySingle : m.promptCopy, QString::number(count));
        _prompt->showPlus();
        return;
    }
    _prompt->update(m.recordUpTo, m.maxNumOfShows, m.showsAtOnce);
    TrackingManager::trackEvent(trackModel->eventCategories["tv"],
                                trackModel->eventActions["record_multiple_shows"],
                                trackModel->eventLabels["record_multiple_shows_max_shows"]);
    _prompt->hidePlus();
}

void TvViewInteractiveView::removePrompt()
{
    if (_prompt)
        removeChild(_prompt);
    _prompt.clear();
}

void TvViewInteractiveView::detailsAnimateOut(std::function<void()> callback)
{
    const auto done = callOnce(std::move(callback));
    if (_phoneDemos)
        _phoneDemos->fadeOut();
    bool animating = false;
    if (_phone) {
        Tween::to(_phone, PHONE_FADE, TweenVars().alpha(0).onComplete(done));
        animating = true;
    }
    if (_recordView) {
        _recordView->animateOut(done);
        removePrompt();
        animating = true;
    } else if (_keepSeriesView) {
        _keepSeriesView->animateOut(done);
        animating = true;
    } else if (_multiRoomView) {
        _multiRoomView->animateOut(done);
        animating = true;
    }
    if (!animating)
        done();
}

void TvViewInteractiveView::detailsAnimateIn(std::function<void()> callback)
{
    if (!_phone) {
        finished(callback);
        return;
    }
    Tween::from(_phone, PHONE_IN_DEPTH_DURATION,
                TweenVars().z(PHONE_IN_DEPTH).alpha(0).ease(Ease::quadInOut).onComplete(std::move(callback)));
    Tween::from(_phone, PHONE_IN_MOVE_DURATION,
                TweenVars().x(_phone->x() - PHONE_IN_X).y(_phone->y() + PHONE_IN_Y).ease(Ease::quadOut));
}

void TvViewInteractiveView::animateOut(double delay, std::function<void()> callback)
{
    Q_UNUSED(delay);
    // Nothing new starts once the page is leaving.
    ++_request;
    detailsAnimateOut(std::move(callback));
}
