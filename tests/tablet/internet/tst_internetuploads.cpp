#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/Bitmap.h"
#include "platform/media/VideoPlayer.h"
#include "support/InternetFixture.h"
#include "support/SignalRecorder.h"
#include "support/StageQueries.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/internet/components/CompareItCtaBtn.h"
#include "tablet/android/internet/components/CompareItSpeedLabelsContainer.h"
#include "tablet/android/internet/components/CompareItSpeedList.h"
#include "tablet/android/internet/components/CustomSpeedPopup.h"
#include "tablet/android/internet/components/InternetSpeedMatchSpeedToggle.h"
#include "tablet/android/internet/components/InternetSpeedMatchSpeedToggleBtn.h"
#include "tablet/android/internet/components/InternetSpeedMatchTablet.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/internet/views/InternetInteractiveSpeedMatchView.h"

#include <QtTest>

namespace {
const QString EVENT = QStringLiteral("internet/internet_faster_uploads/");
} // namespace

class TestInternetUploads : public QObject {
    Q_OBJECT
    std::unique_ptr<InternetFixture> fx;
    std::unique_ptr<Stage> stage;
    std::shared_ptr<ViewDetailsModel> detail;

    InternetInteractiveSpeedMatchView* open()
    {
        auto* view = new InternetInteractiveSpeedMatchView(detail);
        view->setPosition(437, 218);
        stage->addChild(view);
        return view;
    }
    InternetInteractiveSpeedMatchView* entered()
    {
        InternetInteractiveSpeedMatchView* view = open();
        view->animateIn(0, {});
        Clock::instance().advance(1);
        return view;
    }
    CustomSpeedPopup* popup(int preselected)
    {
        auto* p = new CustomSpeedPopup(detail->internetSpeedMatchModel->customSpeed, preselected);
        stage->addChild(p);
        return p;
    }
    void tapItem(CustomSpeedPopup* p, int i) { stage->tap(centre(p->list()->items()[size_t(i)])); }

private slots:
    void init()
    {
        fx = std::make_unique<InternetFixture>();
        stage = std::make_unique<Stage>();
        detail = InternetFixture::fasterUploads();
    }
    void cleanup()
    {
        stage.reset();
        fx.reset();
    }

    void theEntranceEndsOnTheSecondTierWithOneEvent()
    {
        InternetInteractiveSpeedMatchView* view = open();
        bool done = false;
        view->animateIn(0, [&] { done = true; });
        Clock::instance().advance(0.85);
        QVERIFY(!done);
        QVERIFY(!view->tabletLeft()->player());
        Clock::instance().advance(0.1);
        QVERIFY(done);
        QCOMPARE(view->speedToggle()->selectedIndex(), 1);
        QCOMPARE(view->currentLeftVideoIdx(), 1);
        QCOMPARE(view->currentRightVideoIdx(), 1);
        QCOMPARE(view->tabletRight()->player()->source(), HomeFixture::longClip());
        QCOMPARE(view->tabletRight()->speedText(), QStringLiteral("500 Mbps upload"));
        QCOMPARE(view->tabletLeft()->speedText(), QStringLiteral("10 Mbps"));
        QCOMPARE(HomeFixture::events(), QStringList{EVENT + QStringLiteral("500 Mbps upload")});
        // The speed sits at the header's right end.
        auto* left = view->tabletLeft();
        QVERIFY(left->player()->container()->y() == InternetSpeedMatchTablet::VIDEO_Y);
    }

    void aTierPressSwitchesOnlyTheRightTabletAndThePressedTierAgainDoesNothing()
    {
        InternetInteractiveSpeedMatchView* view = entered();
        const auto& buttons = view->speedToggle()->buttons();
        stage->tap(centre(buttons[2]));
        QCOMPARE(view->currentRightVideoIdx(), 2);
        QCOMPARE(view->currentLeftVideoIdx(), 1);
        QVERIFY(buttons[2]->isOn() && !buttons[1]->isOn());
        QCOMPARE(view->tabletRight()->speedText(), QStringLiteral("940 Mbps upload"));
        stage->tap(centre(buttons[2]));
        QCOMPARE(HomeFixture::events(), (QStringList{EVENT + QStringLiteral("500 Mbps upload"),
                                                     EVENT + QStringLiteral("940 Mbps upload")}));
    }

    void thePopupsResultSwitchesTheLeftTablet_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("speed");
        QTest::newRow("a choice") << 3 << QStringLiteral("35 Mbps");
        QTest::newRow("a close keeps the speed") << -1 << QStringLiteral("10 Mbps");
        QTest::newRow("past the list's end") << 9 << QStringLiteral("50 Mbps");
    }

    void thePopupsResultSwitchesTheLeftTablet()
    {
        QFETCH(int, index);
        QFETCH(QString, speed);
        InternetInteractiveSpeedMatchView* view = entered();
        view->updateLeftVideo(index);
        QCOMPARE(view->tabletLeft()->speedText(), speed);
        QCOMPARE(view->currentRightVideoIdx(), 1);
        QCOMPARE(HomeFixture::events().last(), EVENT + speed);
    }

    void fewerThanTwoSpeedsShowWhatThereIs_data()
    {
        QTest::addColumn<int>("speeds");
        QTest::addColumn<int>("comparisonSpeeds");
        QTest::newRow("one of each") << 1 << 1;
        QTest::newRow("no tiers") << 0 << 2;
        QTest::newRow("no comparison speeds") << 2 << 0;
    }

    void fewerThanTwoSpeedsShowWhatThereIs()
    {
        QFETCH(int, speeds);
        QFETCH(int, comparisonSpeeds);
        detail->internetSpeedMatchModel->speeds.resize(size_t(speeds));
        detail->internetSpeedMatchModel->customSpeed->vSpeeds.resize(size_t(comparisonSpeeds));
        InternetInteractiveSpeedMatchView* view = entered();
        QCOMPARE(view->speedToggle()->selectedIndex(), speeds == 0 ? -1 : std::min(1, speeds - 1));
        QCOMPARE(bool(view->tabletRight()->player()), speeds > 0);
        QCOMPARE(bool(view->tabletLeft()->player()), speeds > 0 && comparisonSpeeds > 0);
        view->updateLeftVideo(-1);
        QCOMPARE(view->currentLeftVideoIdx(), 0);
    }

    void threeTiersAreJoinedByTwoLines()
    {
        InternetSpeedMatchSpeedToggle toggle(detail->internetSpeedMatchModel);
        const auto& b = toggle.buttons();
        QCOMPARE(b.size(), size_t(3));
        QCOMPARE(b[1]->x(), b[0]->x() + b[0]->width() + InternetSpeedMatchSpeedToggle::BUTTON_GAP);
        DisplayObject* lines = toggle.getChildAt(0);
        QCOMPARE(lines->localBounds().width(), b[2]->x() - b[0]->x());
    }

    void thePopupOpensOnThePreselectedSpeedWithTheListOpen()
    {
        CustomSpeedPopup* p = popup(2);
        QVERIFY(p->isListOpen());
        QCOMPARE(p->selectedSpeed(), QStringLiteral("25 Mbps"));
        QCOMPARE(p->list()->marked(), p->list()->items()[2]);
        QCOMPARE(p->list()->checkmark()->y(), p->list()->items()[2]->y() + CompareItSpeedList::CHECK_DROP);
        QCOMPARE(HomeFixture::pageViews(),
                 QStringList{QStringLiteral("internet_upload_speed_with_dropdown")});
        // The list covers the compare button: a press there reaches the list.
        SignalRecorder<int> results(p->compareSig);
        stage->tap(centre(p->compareBtn()));
        QCOMPARE(results.count(), 0);
        // So does the panel outside its controls.
        stage->tap(p->panel()->localToGlobal(p->panel()->localBounds().bottomRight() - QPointF(20, 20)));
        QCOMPARE(results.count(), 0);
    }

    void closingReportsMinusOneWithTheStateItClosedIn_data()
    {
        QTest::addColumn<bool>("afterChoice");
        QTest::addColumn<bool>("onTheDimLayer");
        QTest::addColumn<QString>("action");
        QTest::newRow("list open, close mark")
            << false << false << QStringLiteral("internet_upload_speed_with_dropdown");
        QTest::newRow("list open, dim layer")
            << false << true << QStringLiteral("internet_upload_speed_with_dropdown");
        QTest::newRow("after a choice")
            << true << false << QStringLiteral("internet_upload_speed_with_compare_it");
    }

    void closingReportsMinusOneWithTheStateItClosedIn()
    {
        QFETCH(bool, afterChoice);
        QFETCH(bool, onTheDimLayer);
        QFETCH(QString, action);
        CustomSpeedPopup* p = popup(1);
        if (afterChoice)
            tapItem(p, 4);
        SignalRecorder<int> results(p->compareSig);
        // The owner removes the popup inside the signal, as the page does.
        p->compareSig.add([&](int) { stage->removeChild(p); });
        stage->tap(onTheDimLayer ? QPointF(10, 10) : centre(p->closeArea()));
        QCOMPARE(results.firstArguments(), std::vector<int>{-1});
        QCOMPARE(HomeFixture::events().last(),
                 QStringLiteral("internet/") + action + QStringLiteral("/close"));
        HomeFixture::flushDeletes();
    }

    void choosingThenComparingSendsTheChosenIndex()
    {
        CustomSpeedPopup* p = popup(1);
        SignalRecorder<int> results(p->compareSig);
        tapItem(p, 3);
        QVERIFY(!p->isListOpen());
        QCOMPARE(p->selectedSpeed(), QStringLiteral("35 Mbps"));
        QCOMPARE(p->index(), 3);
        stage->tap(p->listOpener()->localToGlobal(p->listOpener()->localBounds().center()));
        QVERIFY(p->isListOpen());
        QCOMPARE(p->list()->marked(), p->list()->items()[3]);
        tapItem(p, 0);
        stage->tap(centre(p->compareBtn()));
        stage->tap(centre(p->compareBtn()));
        QCOMPARE(results.firstArguments(), std::vector<int>{0});
        QCOMPARE(HomeFixture::events(),
                 (QStringList{QStringLiteral("internet/internet_upload_speed_with_dropdown/35"),
                              QStringLiteral("internet/internet_upload_speed_with_dropdown/5"),
                              QStringLiteral("internet/internet_upload_speed_with_compare_it/compare_it")}));
        QCOMPARE(HomeFixture::pageViews(),
                 (QStringList{QStringLiteral("internet_upload_speed_with_dropdown"),
                              QStringLiteral("internet_upload_speed_with_compare_it"),
                              QStringLiteral("internet_upload_speed_with_dropdown"),
                              QStringLiteral("internet_upload_speed_with_compare_it")}));
    }

    void aSpeedWithASpaceCannotBeMarkedButCanBeChosen()
    {
        detail->internetSpeedMatchModel->customSpeed->vSpeeds[1].speed = QStringLiteral("1 Gig");
        CustomSpeedPopup* p = popup(1);
        QVERIFY(!p->list()->marked());
        tapItem(p, 1);
        QCOMPARE(p->index(), 1);
    }

    void moreThanEightSpeedsRunOnBelowTheBackground()
    {
        auto& speeds = detail->internetSpeedMatchModel->customSpeed->vSpeeds;
        while (speeds.size() < 10)
            speeds.push_back({QString::number(speeds.size() * 100), HomeFixture::shortClip()});
        CompareItSpeedList list(detail->internetSpeedMatchModel->customSpeed);
        QCOMPARE(list.items().back()->y(), 9 * CompareItSpeedLabelsContainer::HEIGHT);
        QVERIFY(list.height() > CompareItSpeedList::HEIGHT);
    }
};

QTEST_MAIN(TestInternetUploads)
#include "tst_internetuploads.moc"
