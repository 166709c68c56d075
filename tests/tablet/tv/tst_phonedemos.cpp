#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/BuiltinPictures.h"
#include "support/HomeFixture.h"
#include "support/StageQueries.h"
#include "support/TvFixture.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/tv/components/HeldPress.h"
#include "tablet/android/tv/components/TVRemoteControlBtn.h"
#include "tablet/android/tv/components/TvLiveStreamButton.h"
#include "tablet/android/tv/components/TvRecordShowsVideoContainer.h"
#include "tablet/android/tv/components/TvRemoteControlVideoPlayer.h"
#include "tablet/android/tv/components/TvStackedVideoPanel.h"
#include "tablet/android/tv/components/TvViewShowGridButton.h"
#include "tablet/android/tv/models/TVLiveStreamingModel.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"
#include "tablet/android/tv/views/TvInteractiveLiveStreamTvView.h"
#include "tablet/android/tv/views/TvInteractiveRemoteControlView.h"
#include "tablet/android/tv/views/TvInteractiveShowsGridView.h"
#include "tablet/android/tv/views/TvInteractiveSideMenuView.h"
#include "tablet/android/tv/views/TvPhoneDemonstrations.h"
#include "tablet/android/tv/views/TvViewInteractiveView.h"

#include <QtTest>

/// The phone demonstrations of the mobile-app page: the live-streaming script and its
/// channel buttons, the remote control with its held buttons and prompts, and the guide.
class TestPhoneDemos : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeFixture> fx;
    QTemporaryDir files;
    std::unique_ptr<Stage> stage;

    /// The fixture's mobile-app detail with three channels and a guide of five cells.
    std::shared_ptr<ViewDetailsModel> detail()
    {
        return TvFixture::filledMobileSection(files.path())->vDetails.front();
    }
    TvViewInteractiveView* mobileHost(std::shared_ptr<ViewDetailsModel> d = {})
    {
        auto* host = new TvViewInteractiveView(d ? d : detail());
        stage->addChild(host);
        return host;
    }
    void waitForPictures()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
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

    // --- the button held until the next release -----------------------------------

    void aHeldPressEndsOnTheNextReleaseAnywhereAndOnlyAfterAPress()
    {
        auto* button = new DisplayObject;
        button->graphics().beginFill(0xFF0000);
        button->graphics().drawRect(0, 0, 50, 50);
        button->graphicsChanged();
        stage->addChild(button);
        int presses = 0, releases = 0;
        auto* held = new HeldPress(
            button, [&] { ++presses; }, [&] { ++releases; });
        stage->tap({500, 500});
        QCOMPARE(releases, 0); // a release with no press before it does nothing
        stage->pointerPress({25, 25});
        QVERIFY(held->isHeld());
        stage->pointerRelease({600, 600});
        QCOMPARE(presses, 1);
        QCOMPARE(releases, 1);
        stage->tap({600, 600});
        QCOMPARE(releases, 1);
    }

    void aButtonRemovedInTheMiddleOfAPressDropsItsStageListener()
    {
        auto* button = new DisplayObject;
        button->graphics().beginFill(0xFF0000);
        button->graphics().drawRect(0, 0, 50, 50);
        button->graphicsChanged();
        stage->addChild(button);
        int releases = 0;
        new HeldPress(
            button, [] {}, [&] { ++releases; });
        const int listening = stage->stageMouseUp.numListeners();
        stage->pointerPress({25, 25});
        QCOMPARE(stage->stageMouseUp.numListeners(), listening + 1);
        stage->removeChild(button);
        QCOMPARE(stage->stageMouseUp.numListeners(), listening);
        stage->pointerRelease({25, 25});
        QCOMPARE(releases, 0);
    }

    // --- live streaming -------------------------------------------------------------

    void theScriptStandsWhereItShouldAtItsMarks()
    {
        TvViewInteractiveView* host = mobileHost();
        int ready = 0;
        host->setInteractionFromBullet(QStringLiteral("live_streaming"), [&] { ++ready; });
        TvPhoneDemonstrations* demos = host->phoneDemonstrations();
        QVERIFY(demos->liveView());
        QCOMPARE(host->screenContainer()->x(), 123.0 + 190);
        QCOMPARE(demos->finger()->pos(), QPointF(580, 80));
        QCOMPARE(demos->finger()->alpha(), 0.0);
        advance(1.2);
        QCOMPARE(demos->finger()->pos(), QPointF(580, 260));
        QCOMPARE(demos->finger()->alpha(), 1.0);
        QCOMPARE(host->phone()->alpha(), 1.0);
        QVERIFY(!host->sideMenu()->showsLiveStream());
        advance(0.3); // 1.5 s
        QVERIFY(host->sideMenu()->showsLiveStream());
        QVERIFY(!demos->snapshot1());
        advance(0.1); // 1.6 s
        QVERIFY2(!host->sideMenu()->showsLiveStream(), "the menu closes with the screen sliding back");
        QVERIFY(demos->snapshot1());
        QCOMPARE(host->phoneShell()->alpha(), 1.0);
        QCOMPARE(demos->snapshot1()->scaleX(), 0.75);
        // Beside the phone, though the screen is still shifted and clipped to its glass.
        QCOMPARE(demos->snapshot1()->pos(), QPointF(350 + 232 + 70, 160));
        QCOMPARE(host->getChildIndex(demos->snapshot1()), 0);
        advance(0.4); // 2.0 s
        QCOMPARE(host->screenContainer()->x(), 123.0);
        QVERIFY(!demos->liveView()->showsVideo());
        advance(1.25); // 3.25 s
        QVERIFY(demos->snapshot2());
        QCOMPARE(demos->snapshot2()->pos(), QPointF(350 + 232 + 70, 160));
        QCOMPARE(demos->liveView()->selectedIndex(), 1);
        QCOMPARE(ready, 0);
        advance(0.5); // 3.75 s
        QCOMPARE(demos->snapshot1()->scaleX(), 0.65);
        QCOMPARE(demos->snapshot1()->pos(), QPointF(350 + 232 + 310, 190));
        advance(0.7); // 4.45 s
        QCOMPARE(ready, 1);
        HomeFixture::flushDeletes();
        QVERIFY(!demos->finger());
        QCOMPARE(demos->snapshot2()->alpha(), 1.0);
        QCOMPARE(HomeFixture::pageViews(), QStringList{QStringLiteral("mobile_app_live_streaming")});
    }

    void theButtonRowLeavesOutThePlayingChannel()
    {
        auto view = std::make_unique<TvInteractiveLiveStreamTvView>(detail()->tvLiveStreamingModel);
        stage->addChild(view.get());
        view->liveStreamShowSelectSig.add([&](int n) { view->showVideo(n); });
        view->showVideo(1);
        waitForPictures();
        const auto shown = [&] {
            QList<double> xs;
            for (size_t i = 0; i < view->smallButtons().size(); ++i)
                xs << (view->smallButtons()[i]->isVisible() ? view->smallButtons()[i]->x() : -1);
            return xs;
        };
        QCOMPARE(shown(), (QList<double>{5, -1, 80}));
        QVERIFY(!view->listButtons().front()->parentObject()->isVisible());
        // A press on a small button and a release outside it still choose its channel.
        stage->pointerPress(centre(view->smallButtons()[2]));
        QVERIFY(view->smallButtons()[2]->isPressed());
        stage->pointerRelease({1200, 780});
        QCOMPARE(view->selectedIndex(), 2);
        QCOMPARE(shown(), (QList<double>{5, 80, -1}));
        QCOMPARE(HomeFixture::events().size(), 1);
        view.release();
    }

    void choosingLiveStreamingAgainRerunsTheIntroductionOnAFreshView()
    {
        TvViewInteractiveView* host = mobileHost();
        host->setInteractionFromBullet(QStringLiteral("live_streaming"), [] {});
        advance(4.5);
        TvPhoneDemonstrations* demos = host->phoneDemonstrations();
        const QPointer<TvInteractiveLiveStreamTvView> first = demos->liveView();
        host->setInteractionFromBullet(QStringLiteral("remote_control"), [] {});
        advance(1);
        QCOMPARE(host->phone()->x(), 800.0);
        QVERIFY2(first && first->parentObject() == host->screenContainer(),
                 "the remote lies over the old screen");
        host->setInteractionFromBullet(QStringLiteral("live_streaming"), [] {});
        HomeFixture::flushDeletes();
        QVERIFY(!first);
        QVERIFY(demos->liveView());
        QVERIFY(!demos->liveView()->showsVideo());
        QVERIFY2(!demos->remote() && !demos->tvPlayer(), "the remote and its TV video are gone");
        advance(0.45);
        QCOMPARE(host->phone()->x(), 350.0);
        advance(4);
        QCOMPARE(demos->liveView()->selectedIndex(), 1);
    }

    // --- remote control --------------------------------------------------------------

    void theRemoteDrivesTheVideoAndShowsItsPrompts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QString>("event");
        QTest::newRow("play pauses a playing video")
            << QStringLiteral("play") << QStringLiteral("remotePromptPause.png") << false
            << QStringLiteral("play");
        QTest::newRow("so does pause") << QStringLiteral("pause") << QStringLiteral("remotePromptPause.png")
                                       << false << QStringLiteral("pause");
        QTest::newRow("rewind keeps it playing")
            << QStringLiteral("rewind") << QStringLiteral("remotePromptRewind.png") << true
            << QStringLiteral("rewind");
        QTest::newRow("so does fast-forward")
            << QStringLiteral("forward") << QStringLiteral("remotePromptForward.png") << true
            << QStringLiteral("forward");
    }

    void theRemoteDrivesTheVideoAndShowsItsPrompts()
    {
        QFETCH(QString, button);
        QFETCH(QString, prompt);
        QFETCH(bool, playing);
        QFETCH(QString, event);
        TvViewInteractiveView* host = mobileHost();
        host->setInteractionFromBullet(QStringLiteral("remote_control"), [] {});
        advance(0.5);
        TvPhoneDemonstrations* demos = host->phoneDemonstrations();
        TvInteractiveRemoteControlView* remote = demos->remote();
        QVERIFY(remote && demos->tvPlayer()->playing());
        TVRemoteControlBtn* b =
            button == QLatin1String("play")     ? static_cast<TVRemoteControlBtn*>(remote->playBtn())
            : button == QLatin1String("pause")  ? static_cast<TVRemoteControlBtn*>(remote->pauseBtn())
            : button == QLatin1String("rewind") ? static_cast<TVRemoteControlBtn*>(remote->rewindBtn())
                                                : static_cast<TVRemoteControlBtn*>(remote->forwardBtn());
        stage->pointerPress(centre(b));
        QVERIFY(b->showsPressed());
        QCOMPARE(demos->tvPlayer()->playing(), playing);
        QCOMPARE(demos->remotePrompt()->image(), BuiltinPictures::get(prompt));
        QCOMPARE(demos->remotePrompt()->pos(), QPointF(280, 340));
        stage->pointerRelease({20, 780});
        QVERIFY(!b->showsPressed());
        QCOMPARE(HomeFixture::events(), QStringList{QStringLiteral("mobile_app/remote_control/") + event});
        QVERIFY(!demos->tvPlayer()->isRewinding() && !demos->tvPlayer()->isForwarding());
        advance(0.9);
        QCOMPARE(demos->remotePrompt()->alpha(), 1.0);
        advance(0.6);
        QCOMPARE(demos->remotePrompt()->alpha(), 0.0);
    }

    void playAndPauseToggleWhicheverButtonIsUsed()
    {
        TvViewInteractiveView* host = mobileHost();
        host->setInteractionFromBullet(QStringLiteral("remote_control"), [] {});
        advance(0.5);
        TvPhoneDemonstrations* demos = host->phoneDemonstrations();
        stage->tap(centre(demos->remote()->playBtn()));
        QVERIFY(!demos->tvPlayer()->playing());
        stage->tap(centre(demos->remote()->pauseBtn()));
        QVERIFY(demos->tvPlayer()->playing());
        QCOMPARE(demos->remotePrompt()->image(),
                 BuiltinPictures::get(QStringLiteral("remotePromptPlay.png")));
    }

    void aReleaseWithNoPromptShowingAddsNone()
    {
        TvViewInteractiveView* host = mobileHost();
        host->setInteractionFromBullet(QStringLiteral("remote_control"), [] {});
        advance(0.5);
        TvPhoneDemonstrations* demos = host->phoneDemonstrations();
        stage->tap({20, 780});
        QVERIFY(!demos->remotePrompt());
        QVERIFY(HomeFixture::events().isEmpty());
    }

    void holdingRewindStepsBackFourSecondsEveryFifthOfASecond()
    {
        TvRemoteControlVideoPlayer player;
        player.setSource(HomeFixture::longClip());
        QList<double> steps;
        player.stepSig.add([&](double to) { steps << to; });
        player.rewind();
        advance(2.01); // held for 2 s: ten steps back, none before the start
        player.stopRewind();
        QVERIFY(!player.isRewinding());
        QCOMPARE(steps, QList<double>(10, 0.0));
        advance(1);
        QCOMPARE(steps.size(), 10);
    }

    void fastForwardWrapsToTheStartAlsoBeforeTheLengthIsKnown()
    {
        TvRemoteControlVideoPlayer player;
        player.setSource(HomeFixture::longClip());
        QList<double> steps;
        player.stepSig.add([&](double to) { steps << to; });
        QCOMPARE(player.duration(), 0.0);
        player.forward();
        advance(0.21);
        player.stopForward();
        QCOMPARE(steps, QList<double>{0.0});
    }

    // --- the guide -------------------------------------------------------------------

    void theGuideLaysItsCellsOutRowByRow()
    {
        auto grid = new TvInteractiveShowsGridView(detail()->tvRecordShowsModel);
        stage->addChild(grid);
        QList<QPointF> places;
        for (TvViewShowGridButton* c : grid->cells())
            places << c->pos();
        const double top = 31 + 35;
        QCOMPARE(places,
                 (QList<QPointF>{
                     {63, top}, {63, top + 53}, {63 + 92, top + 53}, {63, top + 106}, {63, top + 159}}));
        QCOMPARE(grid->cells()[0]->width(), 188.0);
        QCOMPARE(grid->cells()[1]->width(), 89.0);
        QVERIFY(grid->cells()[0]->getSelected());
        QCOMPARE(grid->selectedCount(), 1);
        QCOMPARE(grid->cells()[2]->alpha(), 0.75);
        QCOMPARE(grid->cells()[2]->exposure(), 0.5);
    }

    void theGuideCountsToItsMaximumAndSkipsUntappableCells()
    {
        auto grid = new TvInteractiveShowsGridView(detail()->tvRecordShowsModel);
        stage->addChild(grid);
        QList<bool> maxes;
        grid->recordShowSelectSig.add([&](const QString& v, bool isMax) {
            maxes << isMax;
            grid->onShowSelect(v);
        });
        stage->tap(centre(grid->cells()[2])); // dimmed: nothing
        stage->tap(centre(grid->cells()[0])); // already selected: nothing
        for (int i : {1, 3, 4})
            stage->tap(centre(grid->cells()[size_t(i)]));
        stage->tap(centre(grid->cells()[4])); // selected now: nothing
        QCOMPARE(maxes, (QList<bool>{false, false, false}));
        QVERIFY2(!HomeFixture::events().join(QLatin1Char(' ')).contains(QLatin1String("max_shows")),
                 "a dimmed cell keeps the maximum out of reach");
    }

    void theMaximumIsReportedOnTheLastNewCell()
    {
        auto d = detail();
        d->tvRecordShowsModel->vShows[2].isInteractable = true;
        auto grid = new TvInteractiveShowsGridView(d->tvRecordShowsModel);
        stage->addChild(grid);
        QList<bool> maxes;
        grid->recordShowSelectSig.add([&](const QString& v, bool isMax) {
            maxes << isMax;
            grid->onShowSelect(v);
        });
        for (int i : {1, 2, 3, 4})
            stage->tap(centre(grid->cells()[size_t(i)]));
        QCOMPARE(maxes, (QList<bool>{false, false, false, true}));
        QCOMPARE(HomeFixture::events().size(), 5);
        QVERIFY(HomeFixture::events().last().endsWith(QLatin1String("max_shows")));
    }

    void aDuplicateVideoMarksTheLaterCell()
    {
        auto d = detail();
        d->tvRecordShowsModel->vShows[4].video = d->tvRecordShowsModel->vShows[1].video;
        auto grid = new TvInteractiveShowsGridView(d->tvRecordShowsModel);
        stage->addChild(grid);
        grid->recordShowSelectSig.add([&](const QString& v, bool) { grid->onShowSelect(v); });
        stage->tap(centre(grid->cells()[1]));
        QVERIFY(grid->cells()[4]->getSelected());
        QVERIFY2(!grid->cells()[1]->getSelected(), "the earlier cell stays tappable");
        stage->tap(centre(grid->cells()[1]));
        QCOMPARE(grid->selectedCount(), 3);
    }

    void titlesAreCutUntilTheyFit_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("fitsUpTo");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << QStringLiteral("Short") << 10 << QStringLiteral("Short");
        QTest::newRow("one cut") << QStringLiteral("Evening Headlines") << 15
                                 << QStringLiteral("Evening Head...");
        QTest::newRow("two cuts") << QStringLiteral("Evening Headlines") << 12
                                  << QStringLiteral("Evening ...");
        QTest::newRow("a very long title, cut as pass after pass would")
            << QString(100000, QLatin1Char('x')) << 20
            << QString(17, QLatin1Char('x')) + QStringLiteral("...");
        QTest::newRow("nothing fits: stops at the dots")
            << QStringLiteral("Evening Headlines") << 0 << QStringLiteral("...");
    }

    void titlesAreCutUntilTheyFit()
    {
        QFETCH(QString, title);
        QFETCH(int, fitsUpTo);
        QFETCH(QString, shown);
        QCOMPARE(TvViewShowGridButton::shorten(title, [&](const QString& s) { return s.size() <= fitsUpTo; }),
                 shown);
    }

    void aLongTitleIsCutToItsCell()
    {
        auto d = detail();
        d->tvRecordShowsModel->vShows[1].title = QStringLiteral("A title far too long for half a row");
        auto grid = new TvInteractiveShowsGridView(d->tvRecordShowsModel);
        stage->addChild(grid);
        QVERIFY(grid->cells()[1]->shownTitle().endsWith(QLatin1String("...")));
    }

    void aChosenCellPlaysOnTheSecondPhoneWithItsCaption()
    {
        auto d = detail();
        d->tvRecordShowsModel->copyUnderVideo = QStringLiteral("Recording");
        for (auto& s : d->tvRecordShowsModel->vShows)
            s.video = HomeFixture::shortClip();
        d->tvRecordShowsModel->vShows[1].video = HomeFixture::longClip();
        TvViewInteractiveView* host = mobileHost(d);
        int ready = 0;
        host->setInteractionFromBullet(QStringLiteral("record_shows"), [&] { ++ready; });
        TvPhoneDemonstrations* demos = host->phoneDemonstrations();
        QCOMPARE(demos->secondPhone()->pos(), QPointF(745, 240));
        QCOMPARE(host->getChildIndex(demos->secondPhone()), 0);
        QCOMPARE(demos->secondPhone()->panel()->player().source(), HomeFixture::shortClip());
        QCOMPARE(demos->secondPhone()->caption()->text(), QStringLiteral("Recording"));
        advance(0.25);
        QCOMPARE(ready, 1);
        advance(0.4);
        QCOMPARE(host->phone()->alpha(), 1.0); // the first phone demonstration brings the phone in
        stage->tap(centre(demos->guide()->cells()[1]));
        QCOMPARE(demos->secondPhone()->panel()->player().source(), HomeFixture::longClip());
        QVERIFY(demos->guide()->cells()[1]->getSelected());
    }
};

QTEST_MAIN(TestPhoneDemos)
#include "tst_phonedemos.moc"
