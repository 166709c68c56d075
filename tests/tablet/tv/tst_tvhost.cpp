#include "platform/Clock.h"
#include "platform/Stage.h"
#include "support/HomeFixture.h"
#include "support/StageQueries.h"
#include "support/TvFixture.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/tv/views/TvKeepSeriesView.h"
#include "tablet/android/tv/views/TvMultiRoomView.h"
#include "tablet/android/tv/views/TvRecordMultiShowsView.h"
#include "tablet/android/tv/views/TvViewInteractiveView.h"

#include <QtTest>

/// The interaction host on its own: one ready call per request, stale ones dropped,
/// nothing left running once it is gone, and the phone of the mobile-app detail.
class TestTvHost : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeFixture> fx;
    QTemporaryDir files;
    std::unique_ptr<Stage> stage;

    TvViewInteractiveView* addHost(const std::shared_ptr<ViewModel>& section)
    {
        auto* host = new TvViewInteractiveView(section->vDetails.front());
        stage->addChild(host);
        return host;
    }
    TvViewInteractiveView* tvHost() { return addHost(TvFixture::tvSection(files.path())); }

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

    void everyRequestIsReadyExactlyOnce_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("ready");
        QTest::newRow("record") << TvFixture::RECORD << 1.2;
        QTest::newRow("keep series") << TvFixture::SERIES << 0.74;
        QTest::newRow("multi-room") << TvFixture::ROOMS << 0.4;
        QTest::newRow("no demonstration") << TvFixture::NO_DEMO << 0.0;
    }

    void everyRequestIsReadyExactlyOnce()
    {
        QFETCH(QString, id);
        QFETCH(double, ready);
        TvViewInteractiveView* host = tvHost();
        int calls = 0;
        host->setInteractionFromBullet(id, [&] { ++calls; });
        if (ready > 0) {
            QCOMPARE(calls, 0);
            advance(ready - 0.05);
            QCOMPARE(calls, 0);
        }
        advance(0.1);
        QCOMPARE(calls, 1);
        advance(5);
        QCOMPARE(calls, 1);
    }

    void theIdIsCurrentBeforeThePreviousDemonstrationHasGone()
    {
        TvViewInteractiveView* host = tvHost();
        host->setInteractionFromBullet(TvFixture::RECORD, [] {});
        advance(2);
        const QPointer<TvRecordMultiShowsView> leaving = host->recordView();
        host->setInteractionFromBullet(TvFixture::SERIES, [] {});
        QCOMPARE(host->currentInteractionId(), TvFixture::SERIES);
        QVERIFY2(!host->prompt(), "the record prompt goes at once");
        QVERIFY(leaving && leaving->isOnStage());
        QVERIFY(!host->keepSeriesView());
        advance(0.35);
        HomeFixture::flushDeletes();
        QVERIFY(!leaving);
        QVERIFY(host->keepSeriesView());
    }

    void aReadyCallForAnIdNoLongerCurrentIsDropped_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("record, then keep series") << TvFixture::RECORD << TvFixture::SERIES;
        QTest::newRow("keep series, then record") << TvFixture::SERIES << TvFixture::RECORD;
        QTest::newRow("multi-room, then nothing") << TvFixture::ROOMS << TvFixture::NO_DEMO;
    }

    void aReadyCallForAnIdNoLongerCurrentIsDropped()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        TvViewInteractiveView* host = tvHost();
        int firstCalls = 0, secondCalls = 0;
        host->setInteractionFromBullet(first, [&] { ++firstCalls; });
        advance(0.1);
        host->setInteractionFromBullet(second, [&] { ++secondCalls; });
        advance(5);
        QCOMPARE(firstCalls, 0);
        QCOMPARE(secondCalls, 1);
        QCOMPARE(host->currentInteractionId(), second);
    }

    void whatTheHostScheduledDiesWithIt_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("removeAt");
        QTest::newRow("record before its first add") << TvFixture::RECORD << 0.2;
        QTest::newRow("record before it is ready") << TvFixture::RECORD << 0.8;
        QTest::newRow("keep series while the recorder flies") << TvFixture::SERIES << 0.5;
        QTest::newRow("multi-room while it fades in") << TvFixture::ROOMS << 0.2;
    }

    void whatTheHostScheduledDiesWithIt()
    {
        QFETCH(QString, id);
        QFETCH(double, removeAt);
        const QPointer<TvViewInteractiveView> host = tvHost();
        int calls = 0;
        host->setInteractionFromBullet(id, [&] { ++calls; });
        advance(removeAt);
        stage->removeChild(host);
        advance(3);
        HomeFixture::flushDeletes();
        advance(1);
        QCOMPARE(calls, 0);
        QVERIFY(!host);
        QVERIFY(stage->inputEnabled());
    }

    void leavingADetailCallsBackOnce_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("done");
        QTest::newRow("nothing shown: at once") << QString() << 0.0;
        QTest::newRow("record shows") << TvFixture::RECORD << 0.3;
        QTest::newRow("keep series") << TvFixture::SERIES << 0.54;
        QTest::newRow("multi-room") << TvFixture::ROOMS << 0.3;
    }

    void leavingADetailCallsBackOnce()
    {
        QFETCH(QString, shown);
        QFETCH(double, done);
        TvViewInteractiveView* host = tvHost();
        if (!shown.isEmpty()) {
            host->setInteractionFromBullet(shown, [] {});
            advance(2);
        }
        int calls = 0;
        host->detailsAnimateOut([&] { ++calls; });
        if (done > 0) {
            QCOMPARE(calls, 0);
            advance(done + 0.1);
        }
        QCOMPARE(calls, 1);
        advance(2);
        QCOMPARE(calls, 1);
    }

    void theMultiRoomVideoLiesBeneathAndTheOthersOnTop()
    {
        TvViewInteractiveView* host = tvHost();
        host->addChild(new DisplayObject);
        host->setInteractionFromBullet(TvFixture::ROOMS, [] {});
        QCOMPARE(host->getChildIndex(host->multiRoomView()), 0);
        host->setInteractionFromBullet(TvFixture::SERIES, [] {});
        advance(0.35 + 0.1);
        QCOMPARE(host->getChildIndex(host->keepSeriesView()), host->numChildren() - 1);
    }

    void theMobileHostHoldsAPhoneWithAClippedScreen()
    {
        TvViewInteractiveView* host = addHost(TvFixture::mobileSection());
        DisplayObject* phone = host->phone();
        QVERIFY(phone);
        QCOMPARE(phone->pos(), QPointF(350, 100));
        QCOMPARE(phone->alpha(), 0.0);
        DisplayObject* screen = host->screenContainer();
        QCOMPARE(screen->pos(), QPointF(123, 85));
        QCOMPARE(host->sideMenuPlace()->pos(), QPointF(123, 85));
        QVERIFY(phone->getChildIndex(host->sideMenuPlace()) < phone->getChildIndex(screen));

        // Content is seen only through the 232 × 432 window, which stays with the phone
        // when the content slides aside.
        auto* content = new DisplayObject;
        content->graphics().beginFill(0xFF0000);
        content->graphics().drawRect(0, 0, 400, 500);
        content->graphicsChanged();
        screen->addChild(content);
        screen->setX(123 + 190);
        phone->setAlpha(1);
        const QImage shot = stage->snapshot();
        const QPoint origin(350 + 123, 100 + 85);
        QCOMPARE(QColor(shot.pixel(origin + QPoint(200, 10))), QColor(Qt::red));
        QCOMPARE(QColor(shot.pixel(origin + QPoint(231, 431))), QColor(Qt::red));
        QVERIFY(QColor(shot.pixel(origin + QPoint(233, 10))) != QColor(Qt::red));
        QVERIFY(QColor(shot.pixel(origin + QPoint(200, 433))) != QColor(Qt::red));
        QVERIFY2(QColor(shot.pixel(origin + QPoint(100, 10))) != QColor(Qt::red),
                 "the left part stays uncovered");
    }

    void aPhoneBulletWithoutDemonstrationFadesThePhoneInAndIsReady()
    {
        TvViewInteractiveView* host = addHost(TvFixture::mobileSection());
        int calls = 0;
        host->setInteractionFromBullet(QStringLiteral("live_streaming"), [&] { ++calls; });
        QCOMPARE(calls, 1);
        QVERIFY(!host->showsDemonstration());
        advance(0.2 + 0.4 + 0.05);
        QCOMPARE(host->phone()->alpha(), 1.0);
    }

    void theScreenContentStaysOnlyUnderTheRemoteControl()
    {
        TvViewInteractiveView* host = addHost(TvFixture::mobileSection());
        host->setInteractionFromBullet(QStringLiteral("live_streaming"), [] {});
        const QPointer<DisplayObject> earlier = host->screenContainer()->addChild(new DisplayObject);
        host->setInteractionFromBullet(QStringLiteral("remote_control"), [] {});
        QCOMPARE(host->screenContainer()->numChildren(), 2);
        QCOMPARE(host->screenContainer()->getChildAt(0), earlier.data()); // beneath the remote's panel
        host->setInteractionFromBullet(QStringLiteral("record_shows"), [] {});
        QCOMPARE(host->screenContainer()->numChildren(), 0);
        HomeFixture::flushDeletes();
        QVERIFY(!earlier);
    }
};

QTEST_MAIN(TestTvHost)
#include "tst_tvhost.moc"
