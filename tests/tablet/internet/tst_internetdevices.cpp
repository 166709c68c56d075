#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/Bitmap.h"
#include "platform/media/PictureLoader.h"
#include "platform/media/VideoPlayer.h"
#include "support/InternetFixture.h"
#include "support/SignalRecorder.h"
#include "support/StageQueries.h"
#include "support/StandInBackend.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/internet/components/InternetMultipleDevicesDevice.h"
#include "tablet/android/internet/components/InternetMultipleDevicesDeviceNumToggle.h"
#include "tablet/android/internet/components/InternetMultipleDevicesMaxMessage.h"
#include "tablet/android/internet/components/InternetMultipleDevicesPrompt.h"
#include "tablet/android/internet/components/InternetMultipleDevicesSpeedIndicator.h"
#include "tablet/android/internet/components/InternetSpeedBox.h"
#include "tablet/android/internet/components/SpeedBoxSpeedBoxItem.h"
#include "tablet/android/internet/models/InternetMultipleDevicesModel.h"
#include "tablet/android/internet/views/InternetInteractiveMultipleDevicesView.h"

#include <QPointer>
#include <QtTest>

namespace {
using Scale = std::vector<InternetMultipleDevicesRecommenededSpeedModel>;

Scale scaleOf(const QList<int>& counts)
{
    Scale scale;
    for (int c : counts)
        scale.push_back({QString::number(c), c, 10});
    return scale;
}

/// Phone, tablet, laptop, TV, console.
enum Kind { Phone, Tablet, Laptop, Tv, Console };
} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestInternetDevices : public QObject {
    Q_OBJECT
    std::unique_ptr<InternetFixture> fx;
    std::unique_ptr<Stage> stage;
    DisplayObject* page = nullptr;
    std::shared_ptr<ViewDetailsModel> detail;

    InternetInteractiveMultipleDevicesView* open(bool enter = true)
    {
        auto* view = new InternetInteractiveMultipleDevicesView(detail);
        page->addChild(view);
        if (enter) {
            view->detailsAnimateIn({});
            Clock::instance().advance(1.05);
        }
        return view;
    }
    InternetMultipleDevicesDevice* device(InternetInteractiveMultipleDevicesView* v, Kind k)
    {
        return v->devices().at(size_t(k));
    }
    void plus(InternetInteractiveMultipleDevicesView* v, Kind k)
    {
        stage->tap(centre(device(v, k)->numToggle()->plusDisc()));
    }
    void minus(InternetInteractiveMultipleDevicesView* v, Kind k)
    {
        stage->tap(centre(device(v, k)->numToggle()->minusDisc()));
    }

private slots:
    void init()
    {
        fx = std::make_unique<InternetFixture>();
        stage = std::make_unique<Stage>();
        page = stage->addChild(new DisplayObject);
        detail = InternetFixture::multipleDevices();
    }
    void cleanup()
    {
        stage.reset();
        fx.reset();
    }

    void theScaleCellCoversTotalsUpToTheNextCount_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("cell");
        const QList<int> counts{1, 3, 6, 10, 20};
        for (auto [total, cell] :
             {std::pair{0, 0}, {2, 0}, {3, 1}, {9, 2}, {10, 3}, {19, 3}, {20, 4}, {21, -1}})
            QTest::addRow("total %d", total) << counts << total << cell;
        QTest::newRow("empty scale") << QList<int>{} << 3 << -1;
        QTest::newRow("one entry, its count") << QList<int>{4} << 4 << 0;
        QTest::newRow("one entry, below it") << QList<int>{4} << 0 << -1;
        QTest::newRow("one entry, above it") << QList<int>{4} << 5 << -1;
    }

    void theScaleCellCoversTotalsUpToTheNextCount()
    {
        QFETCH(QList<int>, counts);
        QFETCH(int, total);
        QFETCH(int, cell);
        QCOMPARE(InternetSpeedBox::cellFor(scaleOf(counts), total), cell);

        // The scale on screen lights that cell and no other.
        detail->internetMultipleDevicesModel->vRecommendedSpeeds = scaleOf(counts);
        auto* indicator = new InternetMultipleDevicesSpeedIndicator(detail->internetMultipleDevicesModel);
        page->addChild(indicator);
        indicator->update(counts.isEmpty() ? 0 : counts.first());
        indicator->update(total);
        const auto& items = indicator->speedBox()->items();
        QCOMPARE(int(items.size()), int(counts.size()));
        for (int i = 0; i < int(items.size()); ++i)
            QCOMPARE(items[size_t(i)]->isSelected(), i == cell);
    }

    void theScaleLaysItsPiecesOverlapping()
    {
        auto* indicator = new InternetMultipleDevicesSpeedIndicator(detail->internetMultipleDevicesModel);
        page->addChild(indicator);
        const auto& items = indicator->speedBox()->items();
        QCOMPARE(items.size(), size_t(5));
        for (size_t i = 1; i < items.size(); ++i)
            QCOMPARE(items[i]->x(), items[i - 1]->x() + items[i - 1]->width() - InternetSpeedBox::OVERLAP);
    }

    void theEntranceStartsEveryCountAtOne()
    {
        InternetInteractiveMultipleDevicesView* view = open(false);
        view->detailsAnimateIn({});
        Clock::instance().advance(0.9);
        for (auto* d : view->devices())
            QCOMPARE(d->getNum(), 0);
        QVERIFY(!view->speedIndicator()->speedBox()->selected());
        Clock::instance().advance(0.15);
        for (auto* d : view->devices())
            QCOMPARE(d->getNum(), 1);
        QCOMPARE(view->currentNumOfDevices(), 5);
        QCOMPARE(view->speedIndicator()->speedBox()->selected(),
                 view->speedIndicator()->speedBox()->items()[1]);
        // Devices stand on one line from x 30, counters 35 px under each picture.
        double x = InternetInteractiveMultipleDevicesView::DEVICES_X;
        for (auto* d : view->devices()) {
            QCOMPARE(d->x(), x);
            QCOMPARE(d->y() + d->height(), InternetInteractiveMultipleDevicesView::FLOOR_Y);
            QCOMPARE(d->numToggle()->parentObject(), page);
            QCOMPARE(d->numToggle()->y(), d->y() + d->height() + InternetMultipleDevicesDevice::COUNTER_GAP);
            x += d->width();
        }
    }

    void plusMinusMaximumAndReset()
    {
        InternetInteractiveMultipleDevicesView* view = open();
        SignalRecorder<int> totals(view->devicesChangeSig);
        plus(view, Tv);
        QCOMPARE(device(view, Tv)->getNum(), 2);
        QCOMPARE(view->currentNumOfDevices(), 6);
        minus(view, Laptop);
        QCOMPARE(device(view, Laptop)->getNum(), 0);
        QCOMPARE(view->currentNumOfDevices(), 5);
        minus(view, Laptop); // nothing left to take away: still reported
        QCOMPARE(view->currentNumOfDevices(), 5);
        QCOMPARE(HomeFixture::events(),
                 (QStringList{QStringLiteral("internet/internet_multiple_devices/tv +"),
                              QStringLiteral("internet/internet_multiple_devices/laptop -"),
                              QStringLiteral("internet/internet_multiple_devices/laptop -")}));

        for (int i = 0; i < 15; ++i)
            plus(view, Console);
        QCOMPARE(view->currentNumOfDevices(), 20);
        QVERIFY(!view->maxDeviceMsg());
        plus(view, Phone);
        plus(view, Phone);
        QCOMPARE(view->currentNumOfDevices(), 20);
        QCOMPARE(device(view, Phone)->getNum(), 1);
        QPointer<InternetMultipleDevicesMaxMessage> message = view->maxDeviceMsg();
        QVERIFY(message);
        QCOMPARE(message->parentObject(), page);
        QCOMPARE(
            HomeFixture::events().count(QStringLiteral("internet/internet_multiple_devices/max_speed_20")),
            1);
        QCOMPARE(totals.count(), 3 + 15 + 2);
        QCOMPARE(totals.last(), std::tuple<int>(20));

        Clock::instance().advance(0.3);
        stage->tap(centre(message->resetBtn()));
        QVERIFY(!view->maxDeviceMsg());
        for (auto* d : view->devices())
            QCOMPARE(d->getNum(), 1);
        QCOMPARE(view->currentNumOfDevices(), 5);
        QCOMPARE(totals.last(), std::tuple<int>(5));
        Clock::instance().advance(0.25);
        HomeFixture::flushDeletes();
        QVERIFY(message.isNull());
        QCOMPARE(HomeFixture::events().size(), 3 + 15 + 1); // the reset reports nothing
    }

    void aMinusClosesTheMaximumMessage()
    {
        detail->internetMultipleDevicesModel->maxNumOfDevices = 5;
        InternetInteractiveMultipleDevicesView* view = open();
        plus(view, Tv);
        QVERIFY(view->maxDeviceMsg());
        minus(view, Tv);
        QVERIFY(!view->maxDeviceMsg());
        QCOMPARE(view->currentNumOfDevices(), 4);
        plus(view, Tv);
        plus(view, Tv);
        QVERIFY2(view->maxDeviceMsg(), "a new message once the first has gone");
    }

    void theTotalNeverGoesBelowNothing()
    {
        detail->internetMultipleDevicesModel->defaultNumOfDevices = 2;
        InternetInteractiveMultipleDevicesView* view = open();
        for (Kind k : {Phone, Tablet, Laptop, Tv, Console})
            minus(view, k);
        QCOMPARE(view->currentNumOfDevices(), 0);
        QCOMPARE(view->speedIndicator()->speedBox()->selected(),
                 view->speedIndicator()->speedBox()->items()[0]);
        plus(view, Tv);
        QCOMPARE(view->currentNumOfDevices(), 1);
    }

    void eachChangeShowsTheDevicesNextClip()
    {
        InternetInteractiveMultipleDevicesView* view = open();
        VideoPlayer* tv = device(view, Tv)->video();
        QVERIFY(tv);
        QCOMPARE(tv->source(), HomeFixture::shortClip());
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            plus(view, Tv);
            QCOMPARE(device(view, Tv)->video(), tv); // one player, reused
            seen << tv->source();
        }
        QCOMPARE(seen,
                 (QStringList{HomeFixture::longClip(), HomeFixture::shortClip(), HomeFixture::longClip()}));

        // A still replaces the clip; at 0 the screen is black.
        InternetMultipleDevicesDevice* laptop = device(view, Laptop);
        QVERIFY(!laptop->video());
        QVERIFY(laptop->image());
        QCOMPARE(laptop->image()->source(), InternetFixture::missingPicture(QStringLiteral("laptop.png")));
        minus(view, Laptop);
        QVERIFY(!laptop->image());
        // A path that is neither a clip nor a still shows nothing and is skipped past.
        InternetMultipleDevicesDevice* phone = device(view, Phone);
        QVERIFY(phone->video()->container()->isVisible());
        plus(view, Phone);
        QVERIFY(!phone->video()->container()->isVisible());
        QVERIFY(!phone->image());
        plus(view, Phone);
        QVERIFY(phone->video()->container()->isVisible());
        // No media at all: a black screen at every count.
        QVERIFY(!device(view, Tablet)->video() && !device(view, Tablet)->image());
    }

    void aClipThatCannotPlayIsSkippedForTheNextEntry()
    {
        const QString missing = InternetFixture::missingPicture(QStringLiteral("gone.mp4"));
        detail->internetMultipleDevicesModel->vTvVideos = {HomeFixture::shortClip(), missing,
                                                           HomeFixture::longClip()};
        StandInBackend* bridge = StandInBackend::install();
        InternetInteractiveMultipleDevicesView* view = open();
        VideoPlayer* tv = device(view, Tv)->video();
        QCOMPARE(tv->source(), HomeFixture::shortClip());
        plus(view, Tv);
        QCOMPARE(tv->source(), missing);
        QTRY_COMPARE(tv->source(), HomeFixture::longClip());
        QVERIFY(tv->container()->isVisible());
        QCOMPARE(bridge->logLines.filter(QStringLiteral("clip %1 cannot play").arg(missing)).size(), 1);
        // The list goes on without it.
        plus(view, Tv);
        QCOMPARE(tv->source(), HomeFixture::shortClip());
        plus(view, Tv);
        QCOMPARE(tv->source(), HomeFixture::longClip());
    }

    void aCounterActsOnReleaseWhereverTheFingerIsLifted()
    {
        InternetInteractiveMultipleDevicesView* view = open();
        stage->pointerPress(centre(device(view, Tv)->numToggle()->plusDisc()));
        QCOMPARE(device(view, Tv)->getNum(), 1);
        stage->pointerMove({5, 5});
        stage->pointerRelease({5, 5});
        QCOMPARE(device(view, Tv)->getNum(), 2);
    }

    void countersFollowTheirDevices()
    {
        InternetInteractiveMultipleDevicesView* view = open();
        view->detailsAnimateOut({});
        Clock::instance().advance(0.3);
        for (auto* d : view->devices()) {
            QCOMPARE(d->numToggle()->x(), d->x() + d->width() / 2);
            QCOMPARE(d->numToggle()->z(), d->z());
            QCOMPARE(d->numToggle()->alpha(), d->alpha());
        }
    }

    void leavingTakesCountersAndMessageOffThePage()
    {
        detail->internetMultipleDevicesModel->maxNumOfDevices = 5;
        InternetInteractiveMultipleDevicesView* view = open();
        plus(view, Tv);
        QVERIFY(view->maxDeviceMsg());
        bool done = false;
        view->detailsAnimateOut([&] { done = true; });
        Clock::instance().advance(0.8);
        QVERIFY(done);
        page->removeChild(view);
        HomeFixture::flushDeletes();
        QCOMPARE(page->numChildren(), 0);
    }

    void thePromptShowsTheTotalThenFades()
    {
        auto* prompt = new InternetMultipleDevicesPrompt;
        page->addChild(prompt);
        QCOMPARE(prompt->numChildren(), 0);
        prompt->show(6, QStringLiteral("devices online"));
        QCOMPARE(prompt->number(), QStringLiteral("6"));
        Clock::instance().advance(1.2);
        prompt->show(7, QStringLiteral("another caption"));
        QCOMPARE(prompt->alpha(), 1.0);
        QCOMPARE(prompt->number(), QStringLiteral("7"));
        QCOMPARE(prompt->caption(), QStringLiteral("devices online"));
        QVERIFY2(qobject_cast<Bitmap*>(prompt->getChildAt(0)), "the background stays beneath the texts");
        QCOMPARE(prompt->numChildren(), 3);
        Clock::instance().advance(1.45);
        QCOMPARE(prompt->alpha(), 0.0);
    }
};

QTEST_MAIN(TestInternetDevices)
#include "tst_internetdevices.moc"
