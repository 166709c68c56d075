#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "support/HomeFixture.h"
#include "support/StageQueries.h"
#include "support/TvFixture.h"
#include "tablet/android/HomePageView.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/home/HomePageMenuView.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/AbstractBulletsContainerView.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/page/DetailsContentContainer.h"
#include "tablet/android/page/DetailsToggleBtn.h"
#include "tablet/android/page/DetailsToggleBtns.h"
#include "tablet/android/page/GenericBullet.h"
#include "tablet/android/page/TapCta.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tablet/android/tv/components/TvStackedVideoPanel.h"
#include "tablet/android/tv/views/CirraMobileApp.h"
#include "tablet/android/tv/views/TvKeepSeriesView.h"
#include "tablet/android/tv/views/TvMultiRoomView.h"
#include "tablet/android/tv/views/TvPhoneDemonstrations.h"
#include "tablet/android/tv/views/TvRecordMultiShowsView.h"
#include "tablet/android/tv/views/TvView.h"
#include "tablet/android/tv/views/TvViewInteractiveView.h"

#include <QtTest>

namespace {

/// Opens the page frame's back button and toggle to the test.
template <typename Page> class Probe : public Page {
public:
    using Page::Page;
    BackBtn* back() const { return this->backBtn; }
    DetailsToggleBtns* toggle() const { return this->detailsToggle; }
};

/// Seconds from a switch away from the record view until the next demonstration is
/// ready: the record exit (0.3 s) plus the set-up's own time.
constexpr double RECORD_EXIT = 0.3;
/// Generous enough for the frame steps that round every chained animation up.
constexpr double SLACK = 0.1;

} // namespace

class TestTvPage : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeFixture> fx;
    std::unique_ptr<Stage> stage;
    static NavigationController* nav() { return NavigationController::getInstance(); }
    QTemporaryDir files;

    Probe<TvView>* openTv(std::shared_ptr<ViewModel> section = {})
    {
        auto* page = new Probe<TvView>(section ? section : TvFixture::tvSection(files.path()));
        stage->addChild(page);
        page->animateIn(0.2);
        return page;
    }
    /// The TV page with its first demonstration ready and its bullets in.
    Probe<TvView>* openTvReady()
    {
        Probe<TvView>* page = openTv();
        advance(2);
        return page;
    }
    void tapBullet(TvView* page, const QString& id)
    {
        for (GenericBullet* b : page->bullets()->bullets())
            if (b->getModel().id == id)
                stage->tap(centre(b));
    }

private slots:
    void init()
    {
        fx = std::make_unique<HomeFixture>();
        stage = std::make_unique<Stage>();
        nav()->setViewId(ViewIDs::CIRRA_TV);
    }
    void cleanup()
    {
        stage.reset();
        fx.reset();
    }

    void openingStartsTheFirstDemonstrationAtOnce()
    {
        TvView* page = openTv();
        TvViewInteractiveView* host = page->host();
        QVERIFY(host->recordView());
        QCOMPARE(host->currentInteractionId(), TvFixture::RECORD);
        QCOMPARE(page->currentDetailsModel()->currentInteractionId, TvFixture::RECORD);
        QCOMPARE(HomeFixture::pageViews(), QStringList{QStringLiteral("tv_record_multiple_shows")});
        QVERIFY(page->bullets()->selected());
        QCOMPARE(page->bullets()->selected()->getModel().id, TvFixture::RECORD);
        QVERIFY(!stage->inputEnabled());
        QCOMPARE(page->legal()->text(), QStringLiteral("TV legal"));

        // The first demonstration adds its first show after 0.4 s, not 0.1 s.
        advance(0.35);
        QCOMPARE(host->recordView()->count(), 0);
        advance(0.1);
        QCOMPARE(host->recordView()->count(), 1);
        advance(1.2 - 0.45 + SLACK);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(page->legal()->text(), QStringLiteral("Record legal"));
        QCOMPARE(page->legal()->x(), 50.0);
        QCOMPARE(page->legal()->y(), 800 - 60 - page->legal()->height());
    }

    void aLaterRecordDemonstrationAddsItsFirstShowSooner()
    {
        TvView* page = openTvReady();
        tapBullet(page, TvFixture::ROOMS);
        advance(RECORD_EXIT + 0.4 + SLACK);
        QVERIFY(stage->inputEnabled());
        tapBullet(page, TvFixture::RECORD);
        // The multi-room exit (0.3 s), then the record view adds its first show 0.1 s later.
        advance(0.3 + SLACK);
        TvRecordMultiShowsView* record = page->host()->recordView();
        QVERIFY(record);
        QCOMPARE(record->count(), 0);
        advance(0.1);
        QCOMPARE(record->count(), 1);
    }

    void inputStaysOffFromTheTapUntilTheDemonstrationIsReady_data()
    {
        QTest::addColumn<QString>("bullet");
        QTest::addColumn<double>("ready");
        QTest::newRow("keep series: the recorder lands") << TvFixture::SERIES << RECORD_EXIT + 0.74;
        QTest::newRow("multi-room: the video is in") << TvFixture::ROOMS << RECORD_EXIT + 0.4;
        QTest::newRow("no demonstration: at once") << TvFixture::NO_DEMO << RECORD_EXIT;
    }

    void inputStaysOffFromTheTapUntilTheDemonstrationIsReady()
    {
        QFETCH(QString, bullet);
        QFETCH(double, ready);
        TvView* page = openTvReady();
        QVERIFY(stage->inputEnabled());
        tapBullet(page, bullet);
        QVERIFY(!stage->inputEnabled());
        QCOMPARE(page->host()->currentInteractionId(), bullet);
        advance(ready - SLACK);
        QVERIFY(!stage->inputEnabled());
        advance(2 * SLACK);
        QVERIFY(stage->inputEnabled());
        advance(5);
        QVERIFY(stage->inputEnabled());
    }

    void aBulletWithoutDemonstrationKeepsTheLegalLineAndShowsNoHint()
    {
        TvView* page = openTvReady();
        tapBullet(page, TvFixture::NO_DEMO);
        advance(RECORD_EXIT + SLACK);
        TvViewInteractiveView* host = page->host();
        QVERIFY(!host->showsDemonstration());
        QVERIFY(!host->recordView() && !host->keepSeriesView() && !host->multiRoomView());
        QCOMPARE(page->legal()->text(), QStringLiteral("Record legal"));
        advance(3);
        QVERIFY(childrenOf<TapCta>(stage.get()).isEmpty());
    }

    void eventsReportTheDemonstrationLeft()
    {
        Probe<TvView>* page = openTvReady();
        tapBullet(page, TvFixture::SERIES);
        advance(2);
        tapBullet(page, TvFixture::ROOMS);
        advance(2);
        // The fixture's fourth bullet reaches down over the back button: press it in code.
        PointerEvent press(PointerEvent::Type::Press, centre(page->back()), page->back());
        page->onBackBtnClick(press);
        QCOMPARE(HomeFixture::events(),
                 (QStringList{QStringLiteral("tv/record_multiple_shows/keep_entire_series"),
                              QStringLiteral("tv/keep_entire_series/multiroom_viewing")}));
        advance(HomeFixture::INTERACTION_DELAY + SLACK);
        QCOMPARE(HomeFixture::events().last(), QStringLiteral("tv/multiroom_viewing/back"));
        QCOMPARE(HomeFixture::pageViews(), (QStringList{QStringLiteral("tv_record_multiple_shows"),
                                                        QStringLiteral("tv_keep_entire_series"),
                                                        QStringLiteral("tv_multiroom_viewing")}));
    }

    void aTapOnTheSelectedBulletDoesNothing()
    {
        TvView* page = openTvReady();
        TvRecordMultiShowsView* record = page->host()->recordView();
        tapBullet(page, TvFixture::RECORD);
        QVERIFY(stage->inputEnabled());
        advance(1);
        QCOMPARE(page->host()->recordView(), record);
        QVERIFY(HomeFixture::events().isEmpty());
        QCOMPARE(HomeFixture::pageViews().size(), 1);
    }

    void theHintOfTheDemonstrationShowsAfterItsDelay()
    {
        TvView* page = openTv();
        advance(1.2 + 2 - SLACK);
        QVERIFY(childrenOf<TapCta>(stage.get()).isEmpty());
        advance(2 * SLACK);
        const QList<TapCta*> hints = childrenOf<TapCta>(stage.get());
        QCOMPARE(hints.size(), 1);
        QCOMPARE(hints[0]->pos(), QPointF(40, 40));
        QCOMPARE(stage->getChildIndex(hints[0]), stage->getChildIndex(page) + 1);
    }

    void thePageLaysItsPartsOut()
    {
        auto section = TvFixture::tvSection(files.path());
        auto second = std::make_shared<ViewDetailsModel>(*section->vDetails[0]);
        second->legal = QStringLiteral("Second legal");
        section->vDetails.push_back(second);
        Probe<TvView>* page = openTv(section);
        advance(2);
        DisplayObject* separator = page->separator();
        QCOMPARE(separator->pos(), QPointF(44, 800 - 135));
        QCOMPARE(separator->width(), 1192.0);
        QCOMPARE(separator->height(), 1.0);
        QCOMPARE(page->panel()->x(), 68.0);
        QTRY_COMPARE(page->panel()->y(), 63.0);
        const int host = page->getChildIndex(page->host());
        const int panel = page->getChildIndex(page->panel());
        const int back = page->getChildIndex(page->back());
        const int bullets = page->getChildIndex(page->bullets());
        const int legal = page->getChildIndex(page->legal());
        const int line = page->getChildIndex(separator);
        const int toggle = page->getChildIndex(page->toggle());
        QVERIFY(host < panel && panel < back);
        QVERIFY(back < bullets && back < legal && back < line);
        QCOMPARE(toggle, page->numChildren() - 1);
    }

    void anotherDetailRebuildsPanelHostAndBullets()
    {
        auto section = TvFixture::tvSection(files.path());
        auto second = std::make_shared<ViewDetailsModel>(*section->vDetails[0]);
        second->id = ViewIDs::CIRRA_TV;
        second->detailsTitle = QStringLiteral("Second");
        second->legal = QStringLiteral("Second legal");
        section->vDetails.push_back(second);
        Probe<TvView>* page = openTv(section);
        advance(2);
        const QPointer<TvViewInteractiveView> oldHost = page->host();
        const QPointer<DetailsContentContainer> oldPanel = page->panel();
        stage->tap(centre(childrenOf<DetailsToggleBtn>(page->toggle()).at(1)));
        QVERIFY(!stage->inputEnabled());
        QCOMPARE(page->legal()->text(), QStringLiteral("Second legal"));
        advance(0.2);
        QVERIFY(oldPanel->alpha() < 1);
        QVERIFY(oldPanel->x() < 68);
        advance(RECORD_EXIT);
        HomeFixture::flushDeletes();
        QVERIFY(!oldHost && !oldPanel);
        QVERIFY(page->host()->recordView());
        QCOMPARE(page->currentDetailsModel(), second);
        // A new host per detail: its first demonstration, set up when the old one had
        // left (0.33 s after the tap), waits 0.4 s for its first add.
        advance(0.15);
        QCOMPARE(page->host()->recordView()->count(), 0);
        advance(0.2);
        QCOMPARE(page->host()->recordView()->count(), 1);
        advance(1.2);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(page->panel()->alpha(), 1.0);
        QCOMPARE(page->bullets()->bullets().front()->alpha(), 1.0);
    }

    void aDetailOfAnotherKindGetsNoBulletsAndUnlocks()
    {
        auto section = TvFixture::tvSection(files.path());
        section->vDetails[0]->id = ViewIDs::INTERNET_VIEW;
        TvView* page = openTv(section);
        QVERIFY(!page->bullets());
        QVERIFY(stage->inputEnabled());
        QVERIFY(!page->host()->showsDemonstration());
    }

    void thePagesPartsFadeOutOnTheWayHome()
    {
        HomeFixture::install(ViewIDs::CIRRA_TV, TvFixture::tvSection(files.path()));
        auto* home = new HomePageView;
        stage->addChild(home);
        advance(2);
        nav()->showView(ViewIDs::CIRRA_TV);
        auto* page = qobject_cast<TvView*>(home->currentPage());
        QVERIFY(page);
        advance(2.5);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(page->panel()->alpha(), 1.0);
        const QPointer<TvView> alive(page);
        nav()->backToHome();
        advance(0.1);
        const double midway = page->panel()->alpha();
        QVERIFY2(midway > 0 && midway < 1, "the panel fades, it does not vanish");
        QVERIFY(page->legal()->alpha() < 1);
        advance(0.25);
        QCOMPARE(page->panel()->alpha(), 0.0);
        QCOMPARE(page->bullets()->alpha(), 0.0);
        QCOMPARE(page->legal()->alpha(), 0.0);
        QCOMPARE(page->separator()->alpha(), 0.0);
        advance(5);
        HomeFixture::flushDeletes();
        QVERIFY2(!alive, "the home screen removes the page once its menu is back");
        QVERIFY(stage->inputEnabled());
    }

    void aBulletChosenBeforeTheListShowsLeavesOnlyItselfOn()
    {
        auto* list =
            new AbstractBulletsContainerView(TvFixture::tvSection(files.path())->vDetails[0]->bulletList);
        stage->addChild(list);
        list->setToggleBtn(TvFixture::RECORD);
        list->setToggleBtn(TvFixture::SERIES);
        list->animateIn();
        advance(1);
        QStringList on;
        for (GenericBullet* b : list->bullets())
            if (b->isOn())
                on << b->getModel().id;
        QCOMPARE(on, QStringList{TvFixture::SERIES});
    }

    void theExitCallsBackOnceEverythingHasGone()
    {
        TvView* page = openTvReady();
        int calls = 0;
        page->animateOut([&] { ++calls; });
        advance(0.25);
        QCOMPARE(calls, 0);
        advance(0.2);
        QCOMPARE(calls, 1);
        QCOMPARE(page->host()->recordView()->panels().front()->alpha(), 0.0);
        advance(2);
        QCOMPARE(calls, 1);
    }

    void theHomeMenuOpensTheTvAndTheMobileAppPages()
    {
        HomeFixture::install(ViewIDs::CIRRA_TV, TvFixture::tvSection(files.path()));
        HomeFixture::install(ViewIDs::CIRRA_MOBILE_APP, TvFixture::mobileSection());
        auto* home = new HomePageView;
        stage->addChild(home);
        advance(2);
        nav()->showView(ViewIDs::CIRRA_TV);
        QVERIFY(qobject_cast<TvView*>(home->currentPage()));
        QVERIFY(!qobject_cast<CirraMobileApp*>(home->currentPage()));
        nav()->backToHome();
        advance(5);
        nav()->showView(ViewIDs::CIRRA_MOBILE_APP);
        auto* app = qobject_cast<CirraMobileApp*>(home->currentPage());
        QVERIFY(app);
        QVERIFY(app->host()->phone());
    }

    void anOpenPathReachesABulletAsTapsWould_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("interaction");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("keep series") << QStringLiteral("tv/keep_entire_series") << TvFixture::SERIES
                                     << QStringList{
                                            QStringLiteral("home/home/tv"),
                                            QStringLiteral("tv/record_multiple_shows/keep_entire_series")};
        QTest::newRow("the first bullet: no tap needed")
            << QStringLiteral("tv/record_multiple_shows") << TvFixture::RECORD
            << QStringList{QStringLiteral("home/home/tv")};
        QTest::newRow("the remote control on the phone")
            << QStringLiteral("mobile_app/remote_control") << QStringLiteral("remote_control")
            << QStringList{QStringLiteral("home/home/mobile_app"),
                           QStringLiteral("mobile_app/live_streaming/remote_control")};
    }

    void anOpenPathReachesABulletAsTapsWould()
    {
        QFETCH(QString, path);
        QFETCH(QString, interaction);
        QFETCH(QStringList, events);
        HomeFixture::install(ViewIDs::CIRRA_TV, TvFixture::tvSection(files.path()));
        HomeFixture::install(ViewIDs::CIRRA_MOBILE_APP, TvFixture::mobileSection());
        auto* home = new HomePageView;
        home->openPaths().open(path);
        stage->addChild(home);
        advance(5);
        auto* page = qobject_cast<TvView*>(home->currentPage());
        QVERIFY(page);
        QCOMPARE(page->host()->currentInteractionId(), interaction);
        QCOMPARE(HomeFixture::events(), events);
        QVERIFY(stage->inputEnabled());
    }

    void anOpenPathKeepsInputOffThroughTheIntroductionPastTheMenusFadeIn()
    {
        HomeFixture::install(ViewIDs::CIRRA_MOBILE_APP, TvFixture::filledMobileSection(files.path()));
        auto* home = new HomePageView;
        home->openPaths().open(ViewIDs::CIRRA_MOBILE_APP);
        stage->addChild(home);
        auto* page = qobject_cast<TvView*>(home->currentPage());
        QVERIFY(page);
        advance(2); // the menu's fade-in would have ended at 1.6 s
        QVERIFY2(!stage->inputEnabled(), "taps would cut into the live-streaming introduction");
        QVERIFY(page->host()->phoneDemonstrations()->finger());
        advance(4);
        QVERIFY(stage->inputEnabled());
    }

    void anOpenPathToAnUnknownBulletStaysHome_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("no such bullet") << QStringLiteral("tv/nowhere");
        QTest::newRow("too deep") << QStringLiteral("tv/keep_entire_series/more");
    }

    void anOpenPathToAnUnknownBulletStaysHome()
    {
        QFETCH(QString, path);
        HomeFixture::install(ViewIDs::CIRRA_TV, TvFixture::tvSection(files.path()));
        auto* home = new HomePageView;
        stage->addChild(home);
        advance(2);
        home->openPaths().open(path);
        QVERIFY(!home->currentPage());
        QVERIFY(HomeFixture::events().isEmpty());
    }

    void eachPhoneDemonstrationShowsItsHint_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("live streaming, after its introduction") << QStringLiteral("live_streaming");
        QTest::newRow("record shows") << QStringLiteral("record_shows");
        QTest::newRow("remote control") << QStringLiteral("remote_control");
    }
    void eachPhoneDemonstrationShowsItsHint()
    {
        QFETCH(QString, id);
        nav()->setViewId(ViewIDs::CIRRA_MOBILE_APP);
        auto* page = new Probe<CirraMobileApp>(TvFixture::filledMobileSection(files.path()));
        stage->addChild(page);
        page->animateIn(0.2);
        advance(4.4 + SLACK); // the live-streaming introduction
        if (id != QLatin1String("live_streaming")) {
            advance(2 + SLACK); // its hint shows; the next tap drops it
            tapBullet(page, id);
            advance(0.2 + SLACK);
        }
        QVERIFY(stage->inputEnabled());
        QCOMPARE(page->host()->currentInteractionId(), id);
        QVERIFY(childrenOf<TapCta>(stage.get()).isEmpty());
        advance(2);
        const QList<TapCta*> hints = childrenOf<TapCta>(stage.get());
        QCOMPARE(hints.size(), 1);
        QCOMPARE(hints[0]->pos(), QPointF(40, 40));
    }

    void theMobileAppPageOpensWithItsPhoneAndUnlocks()
    {
        auto* page = new Probe<CirraMobileApp>(TvFixture::mobileSection());
        stage->addChild(page);
        page->animateIn(0.2);
        TvViewInteractiveView* host = page->host();
        // No phone demonstration is built yet: the first bullet is ready at once.
        QVERIFY(stage->inputEnabled());
        QCOMPARE(host->currentInteractionId(), QStringLiteral("live_streaming"));
        QVERIFY(HomeFixture::pageViews().isEmpty());
        QCOMPARE(page->legal()->text(), QStringLiteral("Live legal"));
        QCOMPARE(host->phone()->alpha(), 0.0);
        advance(1);
        QCOMPARE(page->legal()->x(), page->back()->x() + 5);
        QCOMPARE(page->legal()->y(), page->back()->y() + page->back()->height());
        DisplayObject* phone = host->phone();
        QCOMPARE(phone->pos(), QPointF(350, 100));
        QCOMPARE(phone->alpha(), 1.0);
        advance(3);
        QVERIFY2(childrenOf<TapCta>(stage.get()).isEmpty(), "no hint points at an empty phone");
        QCOMPARE(host->screenContainer()->numChildren(), 0);
    }
};

QTEST_MAIN(TestTvPage)
#include "tst_tvpage.moc"
