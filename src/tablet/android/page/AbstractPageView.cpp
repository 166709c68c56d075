#include "tablet/android/page/AbstractPageView.h"

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/config/TapCtaModel.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/page/DetailsToggleBtns.h"
#include "tablet/android/page/TapCta.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/TimeOutController.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <cmath>

AbstractPageView::AbstractPageView(std::shared_ptr<ViewModel> model) : model(std::move(model)) {}

AbstractPageView::~AbstractPageView()
{
    if (_tapCtaCall)
        Clock::instance().cancel(_tapCtaCall);
}

void AbstractPageView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    backBtn = new BackBtn(ConfigModel::getInstance()->getGlobalModel()->backBtnLabel);
    backBtn->setAlpha(0);
    backBtn->setPosition(BACK_BTN_X, stageHeight() - padding_bottom - backBtn->height());
    backBtn->click.add([this](PointerEvent& e) { onBackBtnClick(e); }, this);
    addChild(backBtn);

    if (model->vDetails.size() > 1) {
        detailsToggle = new DetailsToggleBtns(model->vDetails);
        detailsToggle->setAlpha(0);
        detailsToggle->setPosition((stageWidth() - detailsToggle->width()) / 2,
                                   backBtn->y() + (backBtn->height() - detailsToggle->height()) / 2);
        detailsToggle->toggleSig.add([this](std::shared_ptr<ViewDetailsModel> d) { onDetailsToggle(d); },
                                     this);
        addChild(detailsToggle);
    }
    if (!model->vDetails.empty())
        onDetailsToggle(model->vDetails.front());
}

void AbstractPageView::onDetailsToggle(const std::shared_ptr<ViewDetailsModel>& detail)
{
    if (detailsToggle)
        detailsToggle->handleButtonToggle(detail->id);
    setDetailsTo(detail);
}

void AbstractPageView::setDetailsTo(const std::shared_ptr<ViewDetailsModel>& detail)
{
    if (!detail->legal.isEmpty()) {
        if (legalLabel)
            removeChild(legalLabel);
        legalLabel = new LegalLabel(detail->legal);
        legalLabel->setPosition(LEGAL_X, stageHeight() - LEGAL_BOTTOM - legalLabel->height());
        addChild(legalLabel);
    }
    _currentDetailsModel = detail;
}

void AbstractPageView::hideBackBtn()
{
    if (!backBtn)
        return;
    backBtn->click.removeGuarded(this);
    removeChild(backBtn);
    backBtn = nullptr;
}

void AbstractPageView::animateIn(double delay, std::function<void()> callback)
{
    if (backBtn) {
        Tween::to(backBtn, ANIM_DURATION, TweenVars().alpha(1).delay(delay));
        Tween::from(backBtn, ANIM_DURATION, TweenVars().y(backBtn->y() + BACK_BTN_RISE).delay(delay));
    }
    if (legalLabel)
        Tween::from(legalLabel, ANIM_DURATION,
                    TweenVars().y(legalLabel->y() + LEGAL_RISE).alpha(0).delay(delay + LEGAL_DELAY));
    if (detailsToggle) {
        Tween::to(detailsToggle, ANIM_DURATION, TweenVars().alpha(1).delay(delay));
        Tween::from(
            detailsToggle, ANIM_DURATION,
            TweenVars().y(detailsToggle->y() + TOGGLE_RISE).delay(delay).onComplete(std::move(callback)));
    } else if (callback) {
        Tween::delayedCall(ANIM_DURATION + delay, std::move(callback), this);
    }
}

void AbstractPageView::animateOut(std::function<void()> callback)
{
    const bool fades = backBtn || detailsToggle || legalLabel;
    if (backBtn)
        Tween::to(backBtn, ANIM_DURATION, TweenVars().alpha(0));
    if (detailsToggle)
        Tween::to(detailsToggle, ANIM_DURATION, TweenVars().alpha(0));
    if (_tapCta)
        _tapCta->animateOut();
    if (legalLabel)
        Tween::to(legalLabel, ANIM_DURATION, TweenVars().y(legalLabel->y() + LEGAL_RISE).alpha(0));
    TimeOutController::getInstance()->killTimeOutCounter();
    if (!callback)
        return;
    if (fades)
        Tween::delayedCall(ANIM_DURATION, std::move(callback), this);
    else
        callback();
}

void AbstractPageView::onBackBtnClick(PointerEvent&)
{
    backSequence(QStringLiteral("back"));
}

void AbstractPageView::returnHome(bool track)
{
    backSequence(track ? QStringLiteral("time_out") : QString());
}

QString AbstractPageView::trackedAction() const
{
    if (!_currentDetailsModel)
        return {};
    return _currentDetailsModel->currentInteractionId.isEmpty() ? _currentDetailsModel->id
                                                                : _currentDetailsModel->currentInteractionId;
}

void AbstractPageView::backSequence(const QString& labelKey)
{
    if (Stage* screen = stage())
        screen->setInputEnabled(false, QStringLiteral("AbstractPageView back sequence"));
    const double delay = ConfigModel::getInstance()->getGlobalModel()->interactionTriggerDelay;
    Tween::delayedCall(
        std::isnan(delay) ? 0 : delay,
        [this, labelKey] {
            killTapCta();
            // What was on screen, read before the way home changes it.
            const QString action = trackedAction();
            NavigationController::getInstance()->backToHome();
            if (labelKey.isEmpty())
                return;
            TrackingManager::trackEvent(trackModel->eventCategories[model->id],
                                        trackModel->eventActions[action], trackModel->eventLabels[labelKey]);
        },
        this);
}

void AbstractPageView::addTapCta(const std::shared_ptr<TapCtaModel>& tapCta)
{
    _tapCtaViewId = NavigationController::getInstance()->getCurrentViewId();
    killTapCta();
    if (!tapCta)
        return;
    const double delay = std::isnan(tapCta->showTapCtaDelay) ? 0 : tapCta->showTapCtaDelay;
    _tapCtaCall = Clock::instance().callLater(
        delay,
        [this, tapCta] {
            _tapCtaCall = 0;
            showTapCta(tapCta);
        },
        this);
}

void AbstractPageView::showTapCta(const std::shared_ptr<TapCtaModel>& tapCta)
{
    DisplayObject* parent = parentObject();
    if (!parent || NavigationController::getInstance()->getCurrentViewId() != _tapCtaViewId)
        return;
    _tapCta = new TapCta(tapCta->copy);
    _tapCta->setPosition(tapCta->xpos, tapCta->ypos);
    parent->addChildAt(_tapCta, parent->getChildIndex(this) + 1);
}

void AbstractPageView::killTapCta()
{
    if (_tapCtaCall)
        Clock::instance().cancel(_tapCtaCall);
    _tapCtaCall = 0;
    if (!_tapCta)
        return;
    Tween::killTweensOf(_tapCta);
    if (_tapCta->parentObject())
        _tapCta->parentObject()->removeChild(_tapCta);
    _tapCta.clear();
}

void AbstractPageView::onRemovedFromStage()
{
    // The tap hint is a sibling in the parent, outside what the tree releases with this page.
    killTapCta();
}
