#include "platform/Clock.h"
#include "platform/Stage.h"
#include "support/InternetFixture.h"
#include "support/StageQueries.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/internet/components/CustomSpeedCta.h"
#include "tablet/android/internet/components/CustomSpeedPopup.h"
#include "tablet/android/internet/components/InternetKelvraGatewayBullets.h"
#include "tablet/android/internet/components/InternetMultipleDevicesDevice.h"
#include "tablet/android/internet/components/InternetMultipleDevicesPrompt.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/internet/views/InternetInteractiveKelvraGatewayView.h"
#include "tablet/android/internet/views/InternetInteractiveMultipleDevicesView.h"
#include "tablet/android/internet/views/InternetInteractiveSpeedMatchView.h"
#include "tablet/android/internet/views/InternetView.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/AbstractPageMediaView.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/page/BottomNav.h"
#include "tablet/android/page/BottomNavBtn.h"
#include "tablet/android/page/DetailsContentContainer.h"
#include "tablet/android/page/FeatureVideoPlayer.h"
#include "tablet/android/page/GenericBullet.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/ViewIDs.h"

#include <QtTest>

namespace {
/// The time a switch takes until input is back: the old demonstration's exit (at most
/// 0.8 s), the new one's entrance (at most 1.1 s) and 0.2 s.
constexpr double SWITCH_SETTLES = 2.2;
} // namespace

class TestInternetPage : public QObject {
    Q_OBJECT
    std::unique_ptr<InternetFixture> fx;
    std::unique_ptr<Stage> stage;
    std::shared_ptr<ViewModel> section;

    InternetView* open(bool enter = true)
    {
        auto* page = new InternetView(section);
        stage->addChild(page);
        if (enter) {
            page->animateIn(0.2);
            advance(1.4);
        }
        return page;
    }
    void choose(InternetView* page, int detail)
    {
        auto* button = qobject_cast<BottomNavBtn*>(page->bottomNav()->children()[size_t(
            page->bottomNav()->numChildren() - 1 - int(section->vDetails.size()) + detail)]);
        QVERIFY(button);
        stage->tap(centre(button));
    }

private slots:
    void init()
    {
        fx = std::make_unique<InternetFixture>();
        stage = std::make_unique<Stage>();
        section = InternetFixture::section();
        NavigationController::getInstance()->setViewId(ViewIDs::INTERNET_VIEW);
    }
    void cleanup()
    {
        stage.reset();
        fx.reset();
    }

    void theFrameAndTheFirstDetail()
    {
        InternetView* page = open(false);
        QCOMPARE(page->bottomNav()->x(), 44.0);
        QCOMPARE(page->bottomNav()->y(), 800.0 - 115);
        QCOMPARE(page->backButton()->x(), 45.0);
        QCOMPARE(page->backButton()->y(), 800.0 - 115 + 7);
        QCOMPARE(page->legal()->x(), 50.0);
        QCOMPARE(page->legal()->y() + page->legal()->height(), 800.0 - 20);
        QCOMPARE(page->panel()->x(), 70.0);
        auto* match = qobject_cast<InternetInteractiveSpeedMatchView*>(page->demonstration());
        QVERIFY(match);
        QCOMPARE(match->x(), 437.0);
        QCOMPARE(match->y(), 218.0);
        QCOMPARE(page->getChildIndex(match), 0);
        QVERIFY(!stage->inputEnabled());
        QCOMPARE(HomeFixture::pageViews(), QStringList{ViewIDs::INTERNET_FASTER_UPLOADS});

        bool entered = false;
        page->animateIn(0.2, [&] { entered = true; });
        advance(1.05);
        QVERIFY(!entered);
        advance(0.1);
        QVERIFY(entered);
        QVERIFY(!stage->inputEnabled());
        advance(0.2);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(page->bottomNav()->alpha(), 1.0);
        QCOMPARE(page->bottomNav()->y(), 800.0 - 115);
        QCOMPARE(match->currentRightVideoIdx(), 1);
        advance(0.1);
        QCOMPARE(page->customSpeedCta()->x(), 70.0);
        QCOMPARE(page->customSpeedCta()->y(), InternetView::CTA_Y);
        QCOMPARE(page->customSpeedCta()->alpha(), 1.0);
    }

    void aSwitchLocksInputUntilTheNewDemonstrationHasComeIn()
    {
        InternetView* page = open();
        choose(page, 1);
        QVERIFY(!stage->inputEnabled());
        QVERIFY2(!page->customSpeedCta()->isVisible(), "the call to action goes at once");
        QCOMPARE(HomeFixture::events().last(),
                 QStringLiteral("internet/internet_faster_uploads/internet_multiple_devices"));
        advance(0.6);
        auto* devices = qobject_cast<InternetInteractiveMultipleDevicesView*>(page->demonstration());
        QVERIFY(devices);
        QVERIFY(page->multipleDevicesPrompt());
        QVERIFY(!stage->inputEnabled());
        advance(1.0);
        QVERIFY(!stage->inputEnabled());
        advance(0.25);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(HomeFixture::pageViews().last(), ViewIDs::INTERNET_MULTIPLE_DEVICES);

        // A change of the total shows in the page's prompt.
        stage->tap(centre(devices->devices()[3]->numToggle()->plusDisc()));
        QCOMPARE(page->multipleDevicesPrompt()->number(), QStringLiteral("6"));
        QCOMPARE(page->multipleDevicesPrompt()->caption(), QStringLiteral("devices online"));

        // At the maximum the message takes the prompt's place: no total shows through its
        // translucent disc.
        const QPointF plus = centre(devices->devices()[3]->numToggle()->plusDisc());
        for (int total = 6; total < 20; ++total)
            stage->tap(plus);
        QCOMPARE(page->multipleDevicesPrompt()->number(), QStringLiteral("20"));
        QCOMPARE(page->multipleDevicesPrompt()->alpha(), 1.0);
        QVERIFY(!devices->maxDeviceMsg());
        stage->tap(plus);
        QVERIFY(devices->maxDeviceMsg());
        QCOMPARE(page->multipleDevicesPrompt()->alpha(), 0.0);

        // Leaving takes the prompt away before the next detail has come.
        choose(page, 2);
        QVERIFY(!page->multipleDevicesPrompt());
        advance(SWITCH_SETTLES);
        QVERIFY(qobject_cast<InternetInteractiveKelvraGatewayView*>(page->demonstration()));
        QVERIFY(stage->inputEnabled());
    }

    void theCallToActionIsMadeOnceAndFadesInOnEveryVisit()
    {
        InternetView* page = open();
        CustomSpeedCta* cta = page->customSpeedCta();
        choose(page, 2);
        advance(SWITCH_SETTLES);
        choose(page, 0);
        advance(0.6);
        QCOMPARE(page->customSpeedCta(), cta);
        QVERIFY(cta->isVisible());
        QCOMPARE(cta->alpha(), 0.0);
        advance(1.4);
        QCOMPARE(cta->alpha(), 1.0);
    }

    void theFirstDetailSetsUpWhateverItIs_data()
    {
        QTest::addColumn<int>("first");
        QTest::newRow("many devices") << 1;
        QTest::newRow("Wi-Fi gateway") << 2;
    }

    void theFirstDetailSetsUpWhateverItIs()
    {
        QFETCH(int, first);
        std::rotate(section->vDetails.begin(), section->vDetails.begin() + first, section->vDetails.end());
        InternetView* page = open();
        QVERIFY(stage->inputEnabled());
        if (auto* devices = qobject_cast<InternetInteractiveMultipleDevicesView*>(page->demonstration())) {
            QCOMPARE(devices->currentNumOfDevices(), 5);
            QCOMPARE(devices->devices()[0]->getNum(), 1);
        } else {
            auto* gateway = qobject_cast<InternetInteractiveKelvraGatewayView*>(page->demonstration());
            QVERIFY(gateway && gateway->bullets() && gateway->videoPlayer());
        }
    }

    void aDetailWithoutItsDemonstrationShowsItsPanelAlone_data()
    {
        QTest::addColumn<bool>("unknownId");
        QTest::addColumn<bool>("first");
        QTest::newRow("unknown id, first") << true << true;
        QTest::newRow("unknown id, on a switch") << true << false;
        QTest::newRow("no settings, first") << false << true;
        QTest::newRow("no settings, on a switch") << false << false;
    }

    void aDetailWithoutItsDemonstrationShowsItsPanelAlone()
    {
        QFETCH(bool, unknownId);
        QFETCH(bool, first);
        auto& broken = section->vDetails[first ? 0 : 1];
        if (unknownId)
            broken->id = QStringLiteral("internet_other");
        else
            broken->internetMultipleDevicesModel.reset(), broken->internetSpeedMatchModel.reset();
        InternetView* page = open();
        if (!first) {
            choose(page, 1);
            advance(0.8);
        }
        QVERIFY(stage->inputEnabled());
        QVERIFY(!page->demonstration());
        QVERIFY(page->panel());
        QCOMPARE(page->currentDetailsModel(), broken);
        // And the page goes on from there.
        choose(page, 2);
        advance(SWITCH_SETTLES);
        QVERIFY(qobject_cast<InternetInteractiveKelvraGatewayView*>(page->demonstration()));
        QVERIFY(stage->inputEnabled());
    }

    void thePopupSwitchesTheLeftTabletAndReportsInOrder()
    {
        InternetView* page = open();
        stage->tap(centre(page->customSpeedCta()->touchArea()));
        CustomSpeedPopup* popup = page->customSpeedPopup();
        QVERIFY(popup);
        QCOMPARE(popup->parentObject(), stage.get());
        QCOMPARE(popup->selectedSpeed(), QStringLiteral("10 Mbps"));
        stage->tap(centre(popup->closeArea()));
        QVERIFY(!page->customSpeedPopup());
        QVERIFY(!stage->contains(popup));
        auto* match = qobject_cast<InternetInteractiveSpeedMatchView*>(page->demonstration());
        QCOMPARE(match->currentLeftVideoIdx(), 1);
        const QStringList events = HomeFixture::events();
        QCOMPARE(events.mid(events.size() - 3),
                 (QStringList{QStringLiteral("internet/internet_faster_uploads/compare_it_to_cirra"),
                              QStringLiteral("internet/internet_faster_uploads/10 Mbps"),
                              QStringLiteral("internet/internet_upload_speed_with_dropdown/close")}));
        HomeFixture::flushDeletes();
    }

    void thePopupGoesWithThePage()
    {
        InternetView* page = open();
        page->openCustomSpeedPopup();
        QPointer<CustomSpeedPopup> popup = page->customSpeedPopup();
        QVERIFY(popup);
        page->animateOut();
        QVERIFY(!stage->contains(popup));
        HomeFixture::flushDeletes();
        QVERIFY(!popup);

        InternetView* second = open();
        second->openCustomSpeedPopup();
        popup = second->customSpeedPopup();
        stage->removeChild(second);
        HomeFixture::flushDeletes();
        QVERIFY(!popup);
    }

    void pathsNameDetailsFeaturesAndThePopup_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("known");
        QTest::newRow("the page") << QString() << true;
        QTest::newRow("a detail by its id") << QStringLiteral("internet_multiple_devices") << true;
        QTest::newRow("a detail without the prefix") << QStringLiteral("faster_uploads") << true;
        QTest::newRow("a Wi-Fi feature") << QStringLiteral("powerful_wifi/parental_control") << true;
        QTest::newRow("the popup") << QStringLiteral("faster_uploads/custom_speed") << true;
        QTest::newRow("an unknown detail") << QStringLiteral("fastest_uploads") << false;
        QTest::newRow("an unknown feature") << QStringLiteral("powerful_wifi/mesh") << false;
        QTest::newRow("a feature of another detail")
            << QStringLiteral("multiple_devices/parental_control") << false;
        QTest::newRow("too deep") << QStringLiteral("faster_uploads/custom_speed/5") << false;
    }

    void pathsNameDetailsFeaturesAndThePopup()
    {
        QFETCH(QString, path);
        QFETCH(bool, known);
        QCOMPARE(InternetView::knowsPath(*section, path.split(QLatin1Char('/'), Qt::SkipEmptyParts)), known);
    }

    void aPathIsFollowedStepByStepAsTapsWouldBe_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("lastEvent");
        QTest::newRow("a Wi-Fi feature") << QStringLiteral("powerful_wifi/guest_wifi")
                                         << QStringLiteral("internet/faster_wifi/guest_wifi");
        QTest::newRow("the popup") << QStringLiteral("faster_uploads/custom_speed")
                                   << QStringLiteral("internet/internet_faster_uploads/compare_it_to_cirra");
    }

    void aPathIsFollowedStepByStepAsTapsWouldBe()
    {
        QFETCH(QString, path);
        QFETCH(QString, lastEvent);
        InternetView* page = open(false);
        page->openPath(path.split(QLatin1Char('/')));
        page->animateIn(0.2);
        advance(1.4 + SWITCH_SETTLES + 0.1);
        QCOMPARE(HomeFixture::events().last(), lastEvent);
        QCOMPARE(bool(page->customSpeedPopup()), path.endsWith(InternetView::CUSTOM_SPEED_PATH));
    }

    void theMediaBandLeavesPressesToTheDemonstrationBeneath()
    {
        section->vDetails[2]->featureVideo = HomeFixture::longClip();
        InternetView* page = open();
        choose(page, 2);
        advance(SWITCH_SETTLES);
        QVERIFY(page->media());
        QCOMPARE(page->getChildIndex(page->demonstration()), 0);
        QCOMPARE(page->getChildIndex(page->media()), 1);
        auto* gateway = qobject_cast<InternetInteractiveKelvraGatewayView*>(page->demonstration());
        const QPointF bullet = centre(gateway->bullets()->bullets()[1]);
        QVERIFY(bullet.y() < AbstractPageMediaView::HEIGHT);
        stage->tap(bullet);
        // Once the clip has opened the band shows it, and a press on it still passes through.
        QTRY_VERIFY(page->media()->getPlayer()->metadata().width > 0);
        const QPointF onTheClip = page->media()->getBounds().center();
        DisplayObject* target = stage->hitTarget(onTheClip);
        QVERIFY(!target || !page->media()->contains(target));
        QCOMPARE(HomeFixture::events().last(), QStringLiteral("internet/faster_wifi/parental_control"));
    }

    void theBackEventNamesTheFeatureOnScreen_data()
    {
        QTest::addColumn<int>("detail");
        QTest::addColumn<int>("bullet");
        QTest::addColumn<QString>("event");
        // The two demonstrations without features of their own are named by their detail.
        QTest::newRow("faster uploads") << 0 << -1 << QStringLiteral("internet/internet_faster_uploads/back");
        QTest::newRow("many devices") << 1 << -1 << QStringLiteral("internet/internet_multiple_devices/back");
        QTest::newRow("stronger signal") << 2 << -1 << QStringLiteral("internet/faster_wifi/back");
        QTest::newRow("parental control") << 2 << 1 << QStringLiteral("internet/parental_control/back");
    }

    void theBackEventNamesTheFeatureOnScreen()
    {
        QFETCH(int, detail);
        QFETCH(int, bullet);
        QFETCH(QString, event);
        InternetView* page = open();
        if (detail) {
            choose(page, detail);
            advance(SWITCH_SETTLES);
        }
        if (bullet >= 0) {
            auto* gateway = qobject_cast<InternetInteractiveKelvraGatewayView*>(page->demonstration());
            stage->tap(centre(gateway->bullets()->bullets()[size_t(bullet)]));
        }
        stage->tap(centre(page->backButton()));
        QVERIFY(!stage->inputEnabled());
        advance(HomeFixture::INTERACTION_DELAY + 0.05);
        QCOMPARE(HomeFixture::events().last(), event);
    }
};

QTEST_MAIN(TestInternetPage)
#include "tst_internetpage.moc"
