#include "tablet/android/tv/views/TvView.h"

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/DetailsToggleBtns.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tablet/android/tv/components/TVCirraKelvraBullets.h"
#include "tablet/android/tv/components/TvDetailsContentContainer.h"
#include "tablet/android/tv/models/TVInteractiveModel.h"
#include "tablet/android/tv/models/TVLiveStreamingModel.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"
#include "tablet/android/tv/models/TvMultiRoomViewingModel.h"
#include "tablet/android/tv/models/TvRecordMultiShowsModel.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"
#include "tablet/android/tv/models/TvRemoteControlModel.h"
#include "tablet/android/tv/views/TvViewInteractiveView.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <QPointer>

namespace {
/// The interaction record of `detail` whose id is `id`, or null.
const TVInteractiveModel* interactionOf(const ViewDetailsModel& detail, const QString& id)
{
    const TVInteractiveModel* records[] = {
        detail.tvRecordMultiShowsModel.get(), detail.tvKeepSeriesModel.get(),
        detail.tvMultiroomModel.get(),        detail.tvLiveStreamingModel.get(),
        detail.tvRecordShowsModel.get(),      detail.tvRemoteControlModel.get()};
    for (const TVInteractiveModel* record : records)
        if (record && record->id == id)
            return record;
    return nullptr;
}
} // namespace

TvView::TvView(std::shared_ptr<ViewModel> model) : AbstractPageView(std::move(model)) {}

QString TvView::detailKind() const
{
    return ViewIDs::CIRRA_TV;
}

AbstractBulletsContainerView* TvView::makeBullets(const ViewDetailsModel& detail) const
{
    return new TVCirraKelvraBullets(detail.bulletList);
}

TvViewInteractiveView* TvView::host() const
{
    return static_cast<TvViewInteractiveView*>(interactiveView.get());
}

DetailsContentContainer* TvView::panel() const
{
    return contentContainer;
}

AbstractBulletsContainerView* TvView::bullets() const
{
    return _bullets;
}

LegalLabel* TvView::legal() const
{
    return legalLabel;
}

void TvView::lockInput(bool locked)
{
    if (Stage* screen = stage())
        screen->setInputEnabled(!locked, QStringLiteral("TvView"));
}

void TvView::placeLegalLabel()
{
    if (legalLabel)
        legalLabel->setPosition(LEGAL_X, stageHeight() - LEGAL_BOTTOM - legalLabel->height());
}

void TvView::setDetailsTo(const std::shared_ptr<ViewDetailsModel>& detail)
{
    lockInput(true);
    _previousDetailsModel = _currentDetailsModel;
    const bool first = !_previousDetailsModel;
    AbstractPageView::setDetailsTo(detail);
    placeLegalLabel();
    if (first) {
        buildDetail();
        return;
    }
    killTapCta();
    if (_bullets && _previousDetailsModel->id == detailKind())
        _bullets->animateOut();
    if (contentContainer)
        Tween::to(contentContainer, PANEL_DURATION,
                  TweenVars().x(contentContainer->x() - PANEL_OUT_SHIFT).alpha(0));
    // Only the newest change builds: a host that an older change asked is gone by then.
    const QPointer<TvViewInteractiveView> leaving = host();
    if (!leaving) {
        buildDetail();
        return;
    }
    leaving->detailsAnimateOut([this, leaving, detail] {
        if (leaving == host() && detail == _currentDetailsModel)
            buildDetail();
    });
}

void TvView::buildDetail()
{
    if (interactiveView)
        removeChild(interactiveView);
    if (contentContainer)
        removeChild(contentContainer);
    if (_bullets)
        removeChild(_bullets);
    _bullets = nullptr;
    const std::shared_ptr<ViewDetailsModel> detail = _currentDetailsModel;

    contentContainer = new TvDetailsContentContainer(detail);
    contentContainer->setX(PANEL_X);
    addChildAt(contentContainer, 0);
    interactiveView = new TvViewInteractiveView(detail);
    addChildAt(interactiveView, 0);

    if (detail->id == detailKind()) {
        _bullets = makeBullets(*detail);
        _bullets->setPosition(BULLETS_X, BULLETS_Y);
        _bullets->selectSig.add([this](const QString& id) { onBulletSelect(id); }, this);
        addChild(_bullets);
    }
    if (!detail->bulletList.empty())
        setInteractionContentTo(detail->bulletList.front().id);
    else
        lockInput(false);

    if (!isFirstTime) {
        Tween::from(
            contentContainer, PANEL_DURATION,
            TweenVars().x(PANEL_X - PANEL_IN_SHIFT).alpha(0).delay(PANEL_IN_DELAY).ease(Ease::quadOut));
        host()->detailsAnimateIn();
        if (_bullets)
            _bullets->animateIn(BULLETS_IN_DELAY);
    }
    isFirstTime = false;
    if (detailsToggle)
        bringToFront(detailsToggle);
}

void TvView::onBulletSelect(const QString& id)
{
    TrackingManager::trackEvent(trackModel->eventCategories[model->id],
                                trackModel->eventActions[_currentDetailsModel->currentInteractionId],
                                trackModel->eventLabels[id]);
    setInteractionContentTo(id);
}

bool TvView::hasBullet(const ViewModel& section, const QString& id)
{
    if (section.vDetails.empty())
        return false;
    const auto& bullets = section.vDetails.front()->bulletList;
    return std::any_of(bullets.begin(), bullets.end(),
                       [&](const ViewDetailsBulletModel& b) { return b.id == id; });
}

void TvView::selectBulletWhenReady(const QString& id)
{
    _pendingBullet = id;
    if (_interactionReady)
        onInteractionReady(_currentDetailsModel->currentInteractionId);
}

void TvView::setInteractionContentTo(const QString& id)
{
    _interactionReady = false;
    lockInput(true);
    // The hint of the demonstration being left would point at something no longer there.
    killTapCta();
    if (_bullets)
        _bullets->setToggleBtn(id);
    const QPointer<TvView> self(this);
    host()->setInteractionFromBullet(id, [self, id] {
        if (self)
            self->onInteractionReady(id);
    });
}

void TvView::onInteractionReady(const QString& id)
{
    const ViewDetailsModel& detail = *_currentDetailsModel;
    const TVInteractiveModel* record = detail.id == detailKind() ? interactionOf(detail, id) : nullptr;
    // A hint would point at nothing where the host has no demonstration to show.
    if (record && record->tapCtaModel1 && host()->showsDemonstration())
        addTapCta(record->tapCtaModel1);
    if (record && !record->legal.isNull() && legalLabel) {
        legalLabel->setHtmlText(record->legal);
        placeLegalLabel();
    }
    lockInput(false);
    _interactionReady = true;
    const QString pending = std::exchange(_pendingBullet, QString());
    if (_bullets && !pending.isEmpty() && pending != detail.currentInteractionId) {
        const auto& list = detail.bulletList;
        if (std::any_of(list.begin(), list.end(),
                        [&](const ViewDetailsBulletModel& b) { return b.id == pending; }))
            onBulletSelect(pending);
    }
}

void TvView::animateIn(double delay, std::function<void()> callback)
{
    if (contentContainer)
        Tween::from(contentContainer, PANEL_DURATION,
                    TweenVars()
                        .x(contentContainer->x() - PANEL_IN_SHIFT)
                        .alpha(0)
                        .delay(PANEL_IN_DELAY + delay)
                        .ease(Ease::quadOut)
                        .onComplete(std::move(callback)));
    else if (callback)
        Tween::delayedCall(PANEL_IN_DELAY + delay + PANEL_DURATION, std::move(callback), this);
    if (_bullets)
        _bullets->animateIn(BULLETS_IN_DELAY + delay);
    AbstractPageView::animateIn(delay + BASE_IN_DELAY);
    if (!_separator) {
        _separator = addChild(new DisplayObject);
        _separator->graphics().beginFill(SEPARATOR_COLOR);
        _separator->graphics().drawRect(0, 0, SEPARATOR_WIDTH, 1);
        _separator->graphicsChanged();
        _separator->setPosition((stageWidth() - SEPARATOR_WIDTH) / 2, stageHeight() - SEPARATOR_BOTTOM);
        if (detailsToggle)
            bringToFront(detailsToggle);
    }
    Tween::from(_separator, SEPARATOR_DURATION,
                TweenVars().y(_separator->y() + SEPARATOR_SHIFT).alpha(0).delay(delay + SEPARATOR_IN_DELAY));
}

void TvView::animateOut(std::function<void()> callback)
{
    auto pending = std::make_shared<int>(2);
    auto done = [pending, callback = std::move(callback)] {
        if (--*pending == 0 && callback)
            callback();
    };
    if (contentContainer)
        Tween::to(contentContainer, OUT_DURATION, TweenVars().alpha(0));
    if (_separator)
        Tween::to(_separator, SEPARATOR_DURATION, TweenVars().y(_separator->y() + SEPARATOR_SHIFT).alpha(0));
    if (_bullets)
        Tween::to(_bullets, OUT_DURATION, TweenVars().alpha(0));
    if (host())
        host()->animateOut(0, done);
    else
        done();
    AbstractPageView::animateOut(done);
}

void TvView::stopAllVideos()
{
    if (host())
        host()->stopAllVideos();
}
