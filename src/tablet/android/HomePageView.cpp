#include "tablet/android/HomePageView.h"

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/home/HomePageFeatureVideoPlayer.h"
#include "tablet/android/home/HomePageMenuView.h"
#include "tablet/android/internet/views/InternetView.h"
#include "tablet/android/page/AbstractPageView.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/TimeOutController.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tablet/android/tv/views/CirraMobileApp.h"
#include "tablet/android/tv/views/TvView.h"

HomePageView::HomePageView()
{
    setObjectName(QStringLiteral("HomePageView"));
    NavigationController* nav = NavigationController::getInstance();
    nav->actionMenuSelectSig.add([this](const QString& id) { onMenuSelect(id); }, this);
    nav->actionBackToHomeSig.add([this] { onBackToHome(); }, this);
    addOpenPaths();
}

void HomePageView::addOpenPaths()
{
    // One line per section: its id and where its remaining segments lead. The TV and
    // mobile-app pages take a bullet's record id: tv/keep_entire_series.
    const auto tvPage = [this](const QString& viewId) {
        return [this, viewId](const QStringList& rest) {
            const ConfigModel* config = ConfigModel::getInstance();
            const auto section =
                viewId == ViewIDs::CIRRA_TV ? config->getTvModel() : config->getCirraMobileAppModel();
            if (rest.size() > 1 || (rest.size() == 1 && !TvView::hasBullet(*section, rest.front())))
                return false;
            _menu->select(viewId);
            if (auto* tv = qobject_cast<TvView*>(_currentPageView.data()); tv && !rest.isEmpty())
                tv->selectBulletWhenReady(rest.front());
            return true;
        };
    };
    _openPaths.add(ViewIDs::CIRRA_TV, tvPage(ViewIDs::CIRRA_TV));
    _openPaths.add(ViewIDs::CIRRA_MOBILE_APP, tvPage(ViewIDs::CIRRA_MOBILE_APP));
    _openPaths.add(ViewIDs::INTERNET_VIEW, [this](const QStringList& rest) {
        if (!InternetView::knowsPath(*ConfigModel::getInstance()->getInternetModel(), rest))
            return false;
        _menu->select(ViewIDs::INTERNET_VIEW);
        if (auto* internet = qobject_cast<InternetView*>(_currentPageView.data()))
            internet->openPath(rest);
        return true;
    });
}

void HomePageView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    Tween::delayedCall(
        VIDEO_DELAY, [this] { startBackgroundVideo(); }, this);
    _menu = new HomePageMenuView;
    _menu->ready.add([this] { ready.dispatch(); }, this);
    _menu->eventMenuResetFinishSig.add([this] { onMenuResetFinish(); }, this);
    addChild(_menu);
    _currentPageView.clear();
    NavigationController::getInstance()->setViewId(ViewIDs::HOME);
    // The menu is built by now; a waiting path opens only after the home state above is
    // set, or that state would undo the navigation.
    _openPaths.setReady();
}

AbstractSprite* HomePageView::currentView() const
{
    if (_currentPageView)
        return _currentPageView;
    return const_cast<HomePageView*>(this);
}

void HomePageView::startBackgroundVideo()
{
    _video =
        new HomePageFeatureVideoPlayer(true, ConfigModel::getInstance()->getGlobalModel()->homePageVideo);
    _video->loopSig.add([this] { _menu->tellCenterVideoToSeek(0); }, this);
    addChildAt(_video, 0);
    if (_currentPageView)
        _video->setVisible(false);
    else
        _video->play();
}

AbstractPageView* HomePageView::makePage(const QString& viewId) const
{
    const ConfigModel* config = ConfigModel::getInstance();
    if (viewId == ViewIDs::CIRRA_TV)
        return new TvView(config->getTvModel());
    if (viewId == ViewIDs::CIRRA_MOBILE_APP)
        return new CirraMobileApp(config->getCirraMobileAppModel());
    if (viewId == ViewIDs::INTERNET_VIEW)
        return new InternetView(config->getInternetModel());
    return nullptr;
}

void HomePageView::onMenuSelect(const QString& viewId)
{
    if (_video) {
        _video->stop();
        _video->setVisible(false);
    }
    _menu->stopAllVideos();
    if (AbstractPageView* page = makePage(viewId)) {
        addChild(page);
        _currentPageView = page;
        _menu->disperseMenu();
    }
    if (_currentPageView)
        _currentPageView->animateIn(PAGE_IN_DELAY, [this] { startTimeOut(); });
}

void HomePageView::startTimeOut()
{
    const QPointer<AbstractPageView> page = _currentPageView;
    if (!page || !stage())
        return;
    TimeOutController::getInstance()->initTimeOutCounter(stage(), [page] {
        if (page)
            page->returnHome();
    });
}

void HomePageView::onBackToHome()
{
    stage()->setInputEnabled(false, QStringLiteral("HomePageView"));
    if (_currentPageView)
        _currentPageView->animateOut();
    _menu->reset(false);
    NavigationController::getInstance()->setViewId(ViewIDs::HOME);
    if (_video) {
        _video->resume();
        _video->setVisible(true);
    }
    _menu->resumeAllVideos();
}

void HomePageView::onMenuResetFinish()
{
    stage()->setInputEnabled(true, QStringLiteral("HomePageView"));
    if (_currentPageView)
        removeChild(_currentPageView);
    _currentPageView.clear();
}

void HomePageView::stopAllVideos()
{
    if (_currentPageView) {
        _currentPageView->stopAllVideos();
        return;
    }
    _menu->stopAllVideos();
    if (_video)
        _video->stop();
}

void HomePageView::resumeAllVideos()
{
    if (_currentPageView) {
        _currentPageView->resumeAllVideos();
        return;
    }
    _menu->resumeAllVideos();
    if (_video)
        _video->resume();
}
