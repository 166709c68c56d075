#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/page/AbstractPageView.h"
#include "tablet/android/shell/OpenPaths.h"

#include <QPointer>

#include <memory>

class HomePageFeatureVideoPlayer;
class HomePageMenuView;
class ViewModel;

/// The home screen: a looping background video under the home menu, and the feature
/// page that is open over them. It reacts to the navigation's announcements before
/// anyone else: a menu choice opens the page, the way home closes it.
class HomePageView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double VIDEO_DELAY = 1;
    static constexpr double PAGE_IN_DELAY = 0.2;

    HomePageView();

    void stopAllVideos();
    void resumeAllVideos();
    /// This screen while no page is open, else the open page.
    AbstractSprite* currentView() const;
    /// The open page, or null on the home screen.
    AbstractPageView* currentPage() const { return _currentPageView; }
    HomePageMenuView* menu() const { return _menu; }
    HomePageFeatureVideoPlayer* backgroundVideo() const { return _video; }
    /// Starts the open page's inactivity countdown (again), which takes it home.
    void startTimeOut();

    /// Where `--open` may lead from this screen; opens once the menu is ready.
    OpenPaths& openPaths() { return _openPaths; }

    /// The menu is built.
    Signal<> ready;

protected:
    void onAddedToStage() override;
    /// The page of a menu choice; null for an id that has none.
    virtual AbstractPageView* makePage(const QString& viewId) const;

private:
    void startBackgroundVideo();
    void onMenuSelect(const QString& viewId);
    void onBackToHome();
    void onMenuResetFinish();
    void addOpenPaths();

    HomePageMenuView* _menu = nullptr;
    HomePageFeatureVideoPlayer* _video = nullptr;
    QPointer<AbstractPageView> _currentPageView;
    OpenPaths _openPaths;
};
