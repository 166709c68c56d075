#include "tablet/android/home/HomePageMenuView.h"

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/home/HomePageMenuTextBtn.h"
#include "tablet/android/home/HomePageMenuVideoBtn.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

HomePageMenuView::HomePageMenuView()
{
    setObjectName(QStringLiteral("HomePageMenuView"));
}

void HomePageMenuView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    stage()->setInputEnabled(false, QStringLiteral("HomePageMenuView intro"));
    makePanels();
    makeButtons();
    for (const Entry& entry : _entries)
        wire(entry);
    for (const Entry& entry : _entries) {
        HomePageMenuVideoBtn* p = entry.panel;
        p->defaultX = p->x();
        p->defaultY = p->y();
        p->defaultZ = p->z();
        p->defaultRotationY = p->rotationY();
        p->defaultRotationZ = p->rotationZ();
    }
    ready.dispatch();
    fadeIn();
}

void HomePageMenuView::makePanels()
{
    GlobalModel* global = ConfigModel::getInstance()->getGlobalModel();
    _tv = new HomePageMenuVideoBtn(HomePageMenuVideoBtn::LEFT, global->video_1_src);
    _internet = new HomePageMenuVideoBtn(HomePageMenuVideoBtn::CENTER, global->video_2_src);
    _mobileApp = new HomePageMenuVideoBtn(HomePageMenuVideoBtn::RIGHT, global->video_3_src);

    const double centerX = stageWidth() / 2;
    const double y = Layout::PANEL_TOP + _internet->height() / 2;
    _internet->setPosition(centerX, y);
    _mobileApp->setPosition(centerX + Layout::PANEL_SPACING, y);
    _tv->setPosition(centerX - Layout::PANEL_SPACING, y);
    _tv->setRotationY(Layout::SIDE_ROTATION_Y);
    _mobileApp->setRotationY(-Layout::SIDE_ROTATION_Y);
    _tv->setZ(Layout::SIDE_Z);
    _mobileApp->setZ(Layout::SIDE_Z);
    _internet->setX(_internet->x() + Layout::CENTER_SHIFT_X);
    for (HomePageMenuVideoBtn* panel : {_tv, _internet, _mobileApp}) {
        panel->setAlpha(0);
        addChild(panel);
    }
}

void HomePageMenuView::makeButtons()
{
    const auto* config = ConfigModel::getInstance();
    auto* tv = new HomePageMenuTextBtn(config->getTvModel()->title);
    auto* internet = new HomePageMenuTextBtn(config->getInternetModel()->title);
    auto* mobileApp = new HomePageMenuTextBtn(config->getCirraMobileAppModel()->title);
    _buttons = addChild(new DisplayObject);
    _buttons->setY(stageHeight() / 2 + Layout::BUTTON_ROW_BELOW_MIDDLE);
    internet->setX(_internet->x() - internet->width() / 2);
    mobileApp->setX(internet->x() + internet->width() + Layout::BUTTON_GAP);
    tv->setX(internet->x() - Layout::BUTTON_GAP - tv->width());
    for (HomePageMenuTextBtn* button : {tv, internet, mobileApp}) {
        button->setAlpha(0);
        _buttons->addChild(button);
    }
    _entries = {{_tv, tv, ViewIDs::CIRRA_TV},
                {_mobileApp, mobileApp, ViewIDs::CIRRA_MOBILE_APP},
                {_internet, internet, ViewIDs::INTERNET_VIEW}};
}

void HomePageMenuView::wire(const Entry& entry)
{
    const QString id = entry.viewId;
    entry.panel->click.add([this, id](PointerEvent&) { select(id); }, this);
    entry.button->click.add([this, id](PointerEvent&) { select(id); }, this);
}

void HomePageMenuView::fadeIn()
{
    // Left to right: TV, internet, mobile app.
    const Entry* order[] = {&_entries[0], &_entries[2], &_entries[1]};
    for (int i = 0; i < 3; ++i) {
        const double delay = Timing::FADE_IN_STEP * (i + 1);
        TweenVars vars = TweenVars().alpha(1).delay(delay);
        Tween::to(order[i]->panel, Timing::FADE_IN, vars);
        if (i == 2)
            vars.onComplete(
                [this] { stage()->setInputEnabled(true, QStringLiteral("HomePageMenuView intro")); });
        Tween::to(order[i]->button, Timing::FADE_IN, vars);
    }
}

void HomePageMenuView::select(const QString& viewId)
{
    NavigationController::getInstance()->showView(viewId);
    const QString home = QStringLiteral("home");
    TrackingManager::trackEvent(trackModel->eventCategories[home], trackModel->eventActions[home],
                                trackModel->eventLabels[viewId]);
}

void HomePageMenuView::finishFadeIn()
{
    // A page chosen before the fade-in ends (an open path) owns the input switch from
    // then on; the fade-in's end must not switch input back on under its lock.
    for (const Entry& entry : _entries) {
        for (DisplayObject* part :
             {static_cast<DisplayObject*>(entry.panel), static_cast<DisplayObject*>(entry.button)}) {
            Tween::killTweensOf(part);
            part->setAlpha(1);
        }
    }
}

void HomePageMenuView::disperseMenu()
{
    stopAllVideos();
    finishFadeIn();
    // Panels flying away must not open a second page.
    setMouseChildren(false);
    for (size_t i = 0; i < _entries.size(); ++i) {
        HomePageMenuVideoBtn* panel = _entries[i].panel;
        const bool isTv = i == 0;
        const double x =
            isTv ? -Disperse::TV_WIDTHS_LEFT * panel->width() : panel->x() + Disperse::STEP_X * double(i);
        const double rotationY = isTv ? Disperse::TV_ROTATION_Y : double(i + 1) * Disperse::ROTATION_Y_STEP;
        Tween::to(panel, Timing::SPEED, TweenVars().z(Disperse::Z).ease(Ease::quadOut));
        Tween::to(panel, 0.8 * Timing::SPEED,
                  TweenVars().x(x).y(panel->y() - Disperse::RISE).rotationY(rotationY).ease(Ease::quadIn));
        panel->setAlpha(Disperse::ALPHA);
    }
    Tween::to(_buttons, Timing::SPEED / 2, TweenVars().autoAlpha(0));
}

void HomePageMenuView::reset(bool)
{
    for (const Entry& entry : _entries) {
        HomePageMenuVideoBtn* p = entry.panel;
        Tween::to(p, 0.6 * Timing::SPEED,
                  TweenVars()
                      .x(p->defaultX)
                      .y(p->defaultY)
                      .rotationY(p->defaultRotationY)
                      .rotation(p->defaultRotationZ)
                      .delay(Timing::RESET_DELAY)
                      .ease(Ease::quadOut));
        Tween::to(p, Timing::SPEED,
                  TweenVars().z(p->defaultZ).alpha(1).delay(Timing::RESET_DELAY).ease(Ease::quadInOut));
    }
    Tween::to(_buttons, Timing::SPEED,
              TweenVars().autoAlpha(1).delay(Timing::BUTTONS_IN_DELAY).onComplete([this] {
                  setMouseChildren(true);
                  eventMenuResetFinishSig.dispatch();
                  resumeAllVideos();
              }));
}

void HomePageMenuView::stopAllVideos()
{
    for (const Entry& entry : _entries)
        entry.panel->pauseVideo();
}

void HomePageMenuView::resumeAllVideos()
{
    for (const Entry& entry : _entries)
        entry.panel->resumeVideo();
}

void HomePageMenuView::tellCenterVideoToSeek(double seconds)
{
    _mobileApp->seek(seconds);
}
