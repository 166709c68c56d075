#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/VideoStatus.h"
#include "support/HomeFixture.h"
#include "support/LogRecorder.h"
#include "support/SignalRecorder.h"
#include "support/StageQueries.h"
#include "tablet/android/HomePageView.h"
#include "tablet/android/home/HomePageFeatureVideoPlayer.h"
#include "tablet/android/home/HomePageMenuVideoBtn.h"
#include "tablet/android/home/HomePageMenuView.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/TimeOutController.h"
#include "tablet/android/shell/ViewIDs.h"

#include <QtTest>

namespace {

/// A page that counts the video calls forwarded to it.
class CountingPage : public AbstractPageView {
public:
    using AbstractPageView::AbstractPageView;
    void stopAllVideos() override { ++stops; }
    void resumeAllVideos() override { ++resumes; }
    int stops = 0;
    int resumes = 0;
};

class TestHome : public HomePageView {
public:
    mutable QPointer<CountingPage> lastPage;

protected:
    AbstractPageView* makePage(const QString& viewId) const override
    {
        if (viewId != ViewIDs::CIRRA_TV && viewId != ViewIDs::INTERNET_VIEW &&
            viewId != ViewIDs::CIRRA_MOBILE_APP)
            return nullptr;
        lastPage = new CountingPage(HomeFixture::section(viewId, 1));
        return lastPage;
    }
};

QPointF stagePoint(DisplayObject* o)
{
    return o->localToGlobal(o->localBounds().center());
}

} // namespace

class TestHomeScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeFixture> fx;
    std::unique_ptr<Stage> stage;
    TestHome* home = nullptr;
    static NavigationController* nav() { return NavigationController::getInstance(); }

    HomePageMenuView* menu() { return home->menu(); }
    void openMenu()
    {
        home = new TestHome;
        stage->addChild(home);
    }

private slots:
    void init()
    {
        fx = std::make_unique<HomeFixture>();
        stage = std::make_unique<Stage>();
    }
    void cleanup()
    {
        stage.reset();
        fx.reset();
    }

    void panelsStandInAShallowArcAndFadeInInTurn()
    {
        openMenu();
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::HOME);
        HomePageMenuVideoBtn* tv = menu()->tvPanel();
        HomePageMenuVideoBtn* internet = menu()->internetPanel();
        HomePageMenuVideoBtn* mobile = menu()->mobileAppPanel();
        const double y = 276 + internet->height() / 2;
        QCOMPARE(internet->x(), 640.0 + 9);
        QCOMPARE(internet->y(), y);
        QCOMPARE(internet->z(), 0.0);
        QCOMPARE(tv->x(), 120.0);
        QCOMPARE(mobile->x(), 1160.0);
        QCOMPARE(tv->rotationY(), 30.0);
        QCOMPARE(mobile->rotationY(), -30.0);
        QCOMPARE(tv->z(), 300.0);
        QCOMPARE(mobile->z(), 300.0);
        QCOMPARE(menu()->buttonRow()->y(), 400.0 + 170);
        QVERIFY(!stage->inputEnabled());

        const std::pair<double, std::array<double, 3>> steps[] = {
            {0.8, {1, 0, 0}}, {1.2, {1, 1, 0}}, {1.6, {1, 1, 1}}};
        double now = 0;
        for (const auto& [at, alphas] : steps) {
            advance(at - now);
            now = at;
            QCOMPARE(tv->alpha(), alphas[0]);
            QCOMPARE(internet->alpha(), alphas[1]);
            QCOMPARE(mobile->alpha(), alphas[2]);
        }
        QVERIFY(stage->inputEnabled());
    }

    void tapsDuringTheFadeInAreIgnored()
    {
        openMenu();
        advance(1.5);
        stage->tap(stagePoint(menu()->internetPanel()));
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::HOME);
        QVERIFY(HomeFixture::events().isEmpty());
        advance(0.1);
        stage->tap(stagePoint(menu()->internetPanel()));
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::INTERNET_VIEW);
    }

    void aTapNavigatesThenTracks_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("viewId");
        QTest::newRow("tv") << 0 << ViewIDs::CIRRA_TV;
        QTest::newRow("internet") << 1 << ViewIDs::INTERNET_VIEW;
        QTest::newRow("mobile app") << 2 << ViewIDs::CIRRA_MOBILE_APP;
    }

    void aTapNavigatesThenTracks()
    {
        QFETCH(int, entry);
        QFETCH(QString, viewId);
        openMenu();
        advance(1.6);
        QStringList eventsAtAnnouncement = {QStringLiteral("unset")};
        nav()->actionMenuSelectSig.add([&](const QString&) { eventsAtAnnouncement = HomeFixture::events(); });
        HomePageMenuVideoBtn* panels[] = {menu()->tvPanel(), menu()->internetPanel(),
                                          menu()->mobileAppPanel()};
        stage->tap(stagePoint(panels[entry]));
        QCOMPARE(eventsAtAnnouncement, QStringList());
        QCOMPARE(HomeFixture::events(), QStringList{QStringLiteral("home/home/") + viewId});
        QVERIFY(home->currentPage());
        QCOMPARE(home->currentView(), home->currentPage());
        QCOMPARE(home->getChildIndex(home->currentPage()), home->numChildren() - 1);
    }

    void anOpenPathNavigatesAndTracksLikeATap_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("beforeReady");
        QTest::addColumn<QString>("viewId");
        QTest::newRow("tv, before the menu is ready") << QStringLiteral("tv") << true << ViewIDs::CIRRA_TV;
        QTest::newRow("internet, before") << QStringLiteral("internet") << true << ViewIDs::INTERNET_VIEW;
        QTest::newRow("mobile app, after")
            << QStringLiteral("mobile_app") << false << ViewIDs::CIRRA_MOBILE_APP;
        QTest::newRow("trailing slash") << QStringLiteral("tv/") << false << ViewIDs::CIRRA_TV;
    }

    void anOpenPathNavigatesAndTracksLikeATap()
    {
        QFETCH(QString, path);
        QFETCH(bool, beforeReady);
        QFETCH(QString, viewId);
        home = new TestHome;
        if (beforeReady) {
            home->openPaths().open(path);
            QCOMPARE(nav()->getCurrentViewId(), QString()); // waits for the menu
        }
        stage->addChild(home);
        if (!beforeReady) {
            advance(1.6);
            home->openPaths().open(path);
        }
        QCOMPARE(nav()->getCurrentViewId(), viewId);
        QCOMPARE(HomeFixture::events(), QStringList{QStringLiteral("home/home/") + viewId});
        QVERIFY(home->currentPage());
    }

    void anUnknownPathLogsTheKnownOnesAndStaysHome_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("unknown section") << QStringLiteral("bundles");
        QTest::newRow("unknown segment below a plain page") << QStringLiteral("internet/nowhere");
        QTest::newRow("empty") << QStringLiteral("/");
    }

    void anUnknownPathLogsTheKnownOnesAndStaysHome()
    {
        QFETCH(QString, path);
        openMenu();
        advance(1.6);
        const LogRecorder log;
        home->openPaths().open(path);
        QCOMPARE(log.messages(QStringLiteral("OpenPaths")),
                 QStringList{QStringLiteral("Cannot open \"%1\": unknown path; staying home. Known sections: "
                                            "internet, mobile_app, tv.")
                                 .arg(path)});
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::HOME);
        QVERIFY(HomeFixture::events().isEmpty());
        QVERIFY(!home->currentPage());
    }

    void theButtonUnderAPanelOpensTheSamePage()
    {
        openMenu();
        advance(1.6);
        DisplayObject* tvButton = menu()->buttonRow()->getChildAt(0);
        stage->tap(stagePoint(tvButton));
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::CIRRA_TV);
    }

    void theBackgroundVideoStartsOneSecondAfterTheHomeScreen()
    {
        openMenu();
        advance(0.95);
        QVERIFY(!home->backgroundVideo());
        QVERIFY(menu()->tvPanel()->stream()->isOpen());
        advance(0.05);
        QVERIFY(home->backgroundVideo());
        QCOMPARE(home->getChildIndex(home->backgroundVideo()), 0);
        QVERIFY(home->backgroundVideo()->isPlaying());
    }

    void eachBackgroundRestartSendsTheMobileAppClipToItsStart()
    {
        openMenu();
        advance(1.6);
        // Until the mobile-app clip is well into its run, so that a seek to its start shows.
        for (int i = 0; i < Clock::FRAME_RATE && menu()->mobileAppPanel()->stream()->time() <= 0.1; ++i)
            advance(Clock::FRAME_DURATION);
        QVERIFY(menu()->mobileAppPanel()->stream()->time() > 0.1);
        QStringList seeks;
        for (auto* p : {menu()->tvPanel(), menu()->internetPanel(), menu()->mobileAppPanel()})
            p->stream()->statusSig.add([&seeks, p, this](const QString& code) {
                if (code == VideoStatus::SEEK_NOTIFY)
                    seeks << (p == menu()->mobileAppPanel() ? QStringLiteral("mobile")
                                                            : QStringLiteral("other"));
            });
        home->backgroundVideo()->loopSig.dispatch();
        QTRY_COMPARE(seeks, QStringList{QStringLiteral("mobile")});
    }

    void openingAPageDispersesThePanelsIntoTheDepth()
    {
        openMenu();
        advance(1.6);
        HomePageMenuVideoBtn* tv = menu()->tvPanel();
        HomePageMenuVideoBtn* internet = menu()->internetPanel();
        HomePageMenuVideoBtn* mobile = menu()->mobileAppPanel();
        const double y = internet->y();
        const double tvWidth = tv->width();
        nav()->showView(ViewIDs::CIRRA_TV);
        QCOMPARE(tv->alpha(), 0.5);
        QVERIFY(!home->backgroundVideo()->isPlaying());
        QVERIFY(!home->backgroundVideo()->isVisible());
        advance(0.325);
        QVERIFY(!menu()->buttonRow()->isVisible());
        advance(0.52 - 0.325);
        QCOMPARE(tv->x(), -7 * tvWidth);
        QCOMPARE(tv->rotationY(), -45.0);
        QCOMPARE(mobile->x(), 1160.0 + 3200);
        QCOMPARE(mobile->rotationY(), 120.0);
        QCOMPARE(internet->x(), 649.0 + 6400);
        QCOMPARE(internet->rotationY(), 180.0);
        QCOMPARE(internet->y(), y - 90);
        QVERIFY(internet->z() < 3000);
        advance(0.65 - 0.52);
        QCOMPARE(internet->z(), 3000.0);
        QCOMPARE(tv->z(), 3000.0);
    }

    void backHomeResetsTheMenuAndRemovesThePageAtTheEnd()
    {
        openMenu();
        advance(1.6);
        nav()->showView(ViewIDs::CIRRA_MOBILE_APP);
        advance(1);
        QPointer<CountingPage> page = home->lastPage;
        SignalRecorder<> finished(menu()->eventMenuResetFinishSig);
        nav()->backToHome();
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::HOME);
        QVERIFY(!stage->inputEnabled());
        QVERIFY(home->backgroundVideo()->isVisible());
        advance(0.3 + 0.65);
        HomePageMenuVideoBtn* mobile = menu()->mobileAppPanel();
        QCOMPARE(mobile->x(), mobile->defaultX);
        QCOMPARE(mobile->z(), mobile->defaultZ);
        QCOMPARE(mobile->rotationY(), -30.0);
        QCOMPARE(mobile->alpha(), 1.0);
        QVERIFY(page && page->parentObject() == home);
        QVERIFY(!stage->inputEnabled());
        advance(1.25 - 0.95);
        QCOMPARE(finished.count(), 1);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(home->currentView(), static_cast<AbstractSprite*>(home));
        HomeFixture::flushDeletes();
        QVERIFY(!page);
        // The background video starts again from its beginning one second after the way home.
        QVERIFY(home->backgroundVideo()->isPlaying());
    }

    void videoCallsGoToTheOpenPage()
    {
        openMenu();
        advance(1.6);
        nav()->showView(ViewIDs::CIRRA_TV);
        CountingPage* page = home->lastPage;
        home->stopAllVideos();
        home->resumeAllVideos();
        QCOMPARE(page->stops, 1);
        QCOMPARE(page->resumes, 1);
        advance(2);
        QVERIFY(!home->backgroundVideo()->isPlaying());
        QVERIFY(menu()->tvPanel()->stream()->isPaused());
    }

    void videoCallsOnTheHomeScreenStopAndResumeItsVideos()
    {
        openMenu();
        advance(1.6);
        home->stopAllVideos();
        QVERIFY(!home->backgroundVideo()->isPlaying());
        QVERIFY(menu()->internetPanel()->stream()->isPaused());
        home->resumeAllVideos();
        QVERIFY(home->backgroundVideo()->isPlaying());
        QVERIFY(!menu()->internetPanel()->stream()->isPaused());
    }

    void aPageLeftAloneGoesHomeAfterTheTimeOut()
    {
        openMenu();
        advance(1.6);
        nav()->showView(ViewIDs::CIRRA_TV);
        advance(0.5); // the page's entrance
        QVERIFY(TimeOutController::getInstance()->isCounting());
        advance(HomeFixture::TIME_OUT_SECONDS - 3);
        stage->tap({640, 300});
        advance(HomeFixture::TIME_OUT_SECONDS - 0.1);
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::CIRRA_TV);
        SignalRecorder<> back(nav()->actionBackToHomeSig);
        advance(0.1 + HomeFixture::INTERACTION_DELAY + 0.05);
        QCOMPARE(back.count(), 1);
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::HOME);
        QVERIFY(!TimeOutController::getInstance()->isCounting());
        // Nobody pressed back: the time-out is reported as such, with the detail it left
        // (the page's detail has no demonstration of its own).
        QCOMPARE(HomeFixture::events(), QStringList{QStringLiteral("tv/tv_1/time_out")});
    }
};

QTEST_MAIN(TestHomeScreen)
#include "tst_homescreen.moc"
