#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/PictureLoader.h"
#include "platform/media/VideoPlayer.h"
#include "support/InternetFixture.h"
#include "support/StageQueries.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/internet/components/InternetKelvraGatewayBullets.h"
#include "tablet/android/internet/components/InternetKelvraGatewayVideoPlayer.h"
#include "tablet/android/internet/views/InternetInteractiveKelvraGatewayView.h"
#include "tablet/android/page/GenericBullet.h"

#include <QtTest>

class TestInternetWifi : public QObject {
    Q_OBJECT
    std::unique_ptr<InternetFixture> fx;
    std::unique_ptr<Stage> stage;
    std::shared_ptr<ViewDetailsModel> detail;

    InternetInteractiveKelvraGatewayView* entered()
    {
        auto* view = new InternetInteractiveKelvraGatewayView(detail);
        stage->addChild(view);
        view->detailsAnimateIn({});
        Clock::instance().advance(1);
        return view;
    }
    void press(InternetInteractiveKelvraGatewayView* view, int bullet)
    {
        stage->tap(centre(view->bullets()->bullets()[size_t(bullet)]));
    }

private slots:
    void init()
    {
        fx = std::make_unique<InternetFixture>();
        stage = std::make_unique<Stage>();
        detail = InternetFixture::powerfulWifi();
        detail->currentInteractionId = QStringLiteral("left over from an earlier visit");
    }
    void cleanup()
    {
        stage.reset();
        fx.reset();
    }

    void theFirstFeatureShowsWithAPageViewAndNoEvent()
    {
        auto* view = new InternetInteractiveKelvraGatewayView(detail);
        stage->addChild(view);
        bool done = false;
        view->detailsAnimateIn([&] { done = true; });
        QVERIFY(done);
        QCOMPARE(detail->currentInteractionId, QStringLiteral("faster_wifi"));
        QVERIFY(view->videoPlayer());
        QCOMPARE(view->videoPlayer()->source(), HomeFixture::shortClip());
        QCOMPARE(view->videoPlayer()->container()->x(), InternetInteractiveKelvraGatewayView::VIDEO_X);
        QCOMPARE(view->getChildIndex(view->videoPlayer()->container()), 0);
        QCOMPARE(view->router()->x(), InternetInteractiveKelvraGatewayView::ROUTER_X);
        QVERIFY(view->bullets()->bullets()[0]->isOn());
        QCOMPARE(HomeFixture::pageViews(), QStringList{QStringLiteral("internet_faster_wifi")});
        QVERIFY(HomeFixture::events().isEmpty());
    }

    void theGatewayPictureIsLoadedOnceAndFadedInAgain()
    {
        InternetInteractiveKelvraGatewayView* view = entered();
        PictureLoader* router = view->router();
        press(view, 1);
        QVERIFY(!view->videoPlayer());
        QVERIFY(!router->isVisible());
        QVERIFY(view->featurePicture());
        QCOMPARE(view->featurePicture()->source(),
                 InternetFixture::missingPicture(QStringLiteral("parental.png")));
        QCOMPARE(detail->currentInteractionId, QStringLiteral("parental_control"));
        Clock::instance().advance(1);
        press(view, 0);
        QCOMPARE(view->router(), router);
        QCOMPARE(router->alpha(), 0.0);
        Clock::instance().advance(0.85);
        QVERIFY(router->isVisible());
        QCOMPARE(router->alpha(), 1.0);
        QVERIFY(!view->featurePicture());
        QCOMPARE(HomeFixture::events(),
                 (QStringList{QStringLiteral("internet/faster_wifi/parental_control"),
                              QStringLiteral("internet/parental_control/faster_wifi")}));
        QCOMPARE(HomeFixture::pageViews(), (QStringList{QStringLiteral("internet_faster_wifi"),
                                                        QStringLiteral("internet_parental_control"),
                                                        QStringLiteral("internet_faster_wifi")}));
    }

    void thePressedBulletAgainDoesNothing()
    {
        InternetInteractiveKelvraGatewayView* view = entered();
        press(view, 2);
        press(view, 2);
        QCOMPARE(HomeFixture::events(), QStringList{QStringLiteral("internet/faster_wifi/guest_wifi")});
    }

    void anUnknownFeatureShowsNothing()
    {
        InternetInteractiveKelvraGatewayView* view = entered();
        view->showFeature(QStringLiteral("nothing_here"));
        QVERIFY(!view->videoPlayer() && !view->featurePicture());
        for (GenericBullet* b : view->bullets()->bullets())
            QVERIFY(!b->isOn());
    }

    void anEmptyBulletListShowsNoFeature()
    {
        detail->bulletList.clear();
        InternetInteractiveKelvraGatewayView* view = entered();
        QVERIFY(!view->videoPlayer() && !view->featurePicture());
        bool done = false;
        view->detailsAnimateOut([&] { done = true; });
        QVERIFY(done);
    }

    void theExitEndsWhenTheFeatureHasFaded_data()
    {
        QTest::addColumn<int>("bullet");
        QTest::addColumn<double>("fade");
        QTest::newRow("stronger signal") << 0 << 0.3;
        QTest::newRow("guest Wi-Fi") << 2 << 0.4;
    }

    void theExitEndsWhenTheFeatureHasFaded()
    {
        QFETCH(int, bullet);
        QFETCH(double, fade);
        InternetInteractiveKelvraGatewayView* view = entered();
        if (bullet)
            press(view, bullet);
        Clock::instance().advance(1);
        bool done = false;
        view->detailsAnimateOut([&] { done = true; });
        Clock::instance().advance(fade - 0.05);
        QVERIFY(!done);
        Clock::instance().advance(0.1);
        QVERIFY(done);
    }
};

QTEST_MAIN(TestInternetWifi)
#include "tst_internetwifi.moc"
