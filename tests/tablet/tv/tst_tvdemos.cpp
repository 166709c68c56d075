#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/Bitmap.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoStatus.h"
#include "support/HomeFixture.h"
#include "support/SignalRecorder.h"
#include "support/StageQueries.h"
#include "support/TvFixture.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/GenericPromptMsg.h"
#include "tablet/android/tv/components/TvKeepSeriesItem.h"
#include "tablet/android/tv/components/TvKeepSeriesItemsContainer.h"
#include "tablet/android/tv/components/TvKeepSeriesRadioButton.h"
#include "tablet/android/tv/components/TvKeepSeriesSelectBar.h"
#include "tablet/android/tv/components/TvStackedVideoPanel.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"
#include "tablet/android/tv/models/TvMultiRoomViewingModel.h"
#include "tablet/android/tv/models/TvRecordMultiShowsModel.h"
#include "tablet/android/tv/views/TvKeepSeriesView.h"
#include "tablet/android/tv/views/TvMultiRoomView.h"
#include "tablet/android/tv/views/TvRecordMultiShowsView.h"
#include "tablet/android/tv/views/TvViewInteractiveView.h"

#include <QtTest>

namespace {

// Steps the application clock a frame at a time, delivering what each step causes, until
// `done` holds or `seconds` have passed; media time runs on this clock.
bool stepUntil(const std::function<bool()>& done, double seconds = 5)
{
    for (int i = 0; i < seconds * Clock::FRAME_RATE && !done(); ++i) {
        Clock::instance().advanceFrames(1);
        QCoreApplication::processEvents();
    }
    return done();
}

/// The prompt's texts in the order they stand: the copy, the number, the second copy.
QStringList promptTexts(GenericPromptMsg* prompt)
{
    QStringList out;
    for (TvRecordShowPromptCopy* label : childrenOf<TvRecordShowPromptCopy>(prompt))
        out << label->text();
    return out;
}

struct Place {
    double x, y, scale;
    bool operator==(const Place& o) const
    {
        return qFuzzyCompare(1 + x, 1 + o.x) && qFuzzyCompare(1 + y, 1 + o.y) &&
               qFuzzyCompare(scale, o.scale);
    }
};

Place placeOf(DisplayObject* o)
{
    return {o->x(), o->y(), o->scaleX()};
}

TvKeepSeriesHourModel hourOf(const QString& folder, const QStringList& headers, int copies = 1)
{
    TvKeepSeriesHourModel hour;
    for (const QString& h : headers)
        hour.vContent.push_back(
            {QStringLiteral("%1 seasons").arg(copies), h, TvFixture::picture(folder, h), copies});
    return hour;
}

/// One series header per letter: "ABC" is A, B, C.
QStringList letters(const char* headers)
{
    QStringList out;
    for (const char* c = headers; *c; ++c)
        out << QString(QLatin1Char(*c));
    return out;
}

QStringList headersOf(const TvKeepSeriesItemsContainer& row)
{
    QStringList out;
    for (TvKeepSeriesItem* item : row.items())
        out << item->header();
    return out;
}

} // namespace

class TestTvDemos : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeFixture> fx;
    QTemporaryDir files;
    std::unique_ptr<Stage> stage;

    /// A host showing the record demonstration of `shows` shows, ready.
    TvViewInteractiveView* recording(int shows)
    {
        auto* host = new TvViewInteractiveView(TvFixture::tvSection(files.path(), shows)->vDetails.front());
        stage->addChild(host);
        host->setInteractionFromBullet(TvFixture::RECORD, [] {});
        advance(1.3);
        return host;
    }
    void release(DisplayObject* control)
    {
        stage->tap(centre(control));
        advance(0.35);
    }
    TvKeepSeriesItem* loadedItem(const TvKeepSeriesHourContentModel& content)
    {
        auto* item = new TvKeepSeriesItem(content);
        stage->addChild(item);
        [&] { QTRY_VERIFY(item->isBuilt()); }();
        return item;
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

    // --- record multiple shows -------------------------------------------------------

    void fourShowsCountUpToTheClosingLine()
    {
        TvViewInteractiveView* host = recording(4);
        GenericPromptMsg* prompt = host->prompt();
        QVERIFY(prompt);
        QCOMPARE(prompt->pos(), QPointF(820, 520));
        QCOMPARE(prompt->alpha(), 1.0);
        QCOMPARE(promptTexts(prompt), (QStringList{QStringLiteral("show recording"), QStringLiteral("1")}));
        QVERIFY(prompt->addSign->isVisible());
        QVERIFY(!prompt->minusSign->isVisible());

        release(prompt->addSign);
        QCOMPARE(promptTexts(prompt), (QStringList{QStringLiteral("shows recording"), QStringLiteral("2")}));
        QVERIFY(prompt->minusSign->isVisible());
        // The signs stand 15 px beside the circle, centred on it, though minus was hidden
        // when the circle came.
        const QRectF circle = prompt->getChildAt(0)->getBounds(prompt);
        const QRectF minus = prompt->minusSign->getBounds(prompt);
        const QRectF plus = prompt->addSign->getBounds(prompt);
        QCOMPARE(minus.right(), circle.left() - 15);
        QCOMPARE(plus.left(), circle.right() + 15);
        QCOMPARE(minus.center().y(), circle.center().y());
        QCOMPARE(plus.center().y(), circle.center().y());
        release(prompt->addSign);
        QCOMPARE(promptTexts(prompt), (QStringList{QStringLiteral("shows recording"), QStringLiteral("3")}));
        const QPointF minusAt = centre(prompt->minusSign);
        release(prompt->addSign);
        // The shown figure is the record's text; the maximum is the number of shows.
        QCOMPARE(promptTexts(prompt), (QStringList{QStringLiteral("Record up to"), QStringLiteral("6"),
                                                   QStringLiteral("shows at once")}));
        QVERIFY(!prompt->addSign->isVisible() && !prompt->minusSign->isVisible());
        QCOMPARE(host->recordView()->count(), 4);
        const QStringList events = HomeFixture::events();
        QCOMPARE(events.count(QStringLiteral("home/record_multiple_shows/add_show_recording")), 3);
        QCOMPARE(events.last(), QStringLiteral("home/record_multiple_shows/add_show_recording"));
        QCOMPARE(events.count(QStringLiteral("tv/record_multiple_shows/record_multiple_shows_max_shows")), 1);

        stage->tap(minusAt);
        advance(0.35);
        QCOMPARE(host->recordView()->count(), 4);
        QCOMPARE(HomeFixture::events(), events);
    }

    void aSingleShowOpensOnTheClosingLine()
    {
        TvViewInteractiveView* host = recording(1);
        GenericPromptMsg* prompt = host->prompt();
        QCOMPARE(promptTexts(prompt), (QStringList{QStringLiteral("Record up to"), QStringLiteral("6"),
                                                   QStringLiteral("shows at once")}));
        QVERIFY(!prompt->addSign->isVisible() && !prompt->minusSign->isVisible());
        QCOMPARE(HomeFixture::events(),
                 QStringList{QStringLiteral("tv/record_multiple_shows/record_multiple_shows_max_shows")});
    }

    void subtractingAndAddingAgainReusesThePanelsAndTheirPlaces()
    {
        TvViewInteractiveView* host = recording(4);
        TvRecordMultiShowsView* view = host->recordView();
        GenericPromptMsg* prompt = host->prompt();
        release(prompt->addSign);
        release(prompt->addSign);
        const std::vector<TvStackedVideoPanel*> panels = view->panels();
        QCOMPARE(panels.size(), size_t(3));
        // Panel i stands 20·(t − i) right, 15·(t − i) up, scaled by 1 − 0.1·(t − i).
        QCOMPARE(placeOf(panels[0]), (Place{40, -30, 0.8}));
        QCOMPARE(placeOf(panels[1]), (Place{20, -15, 0.9}));
        QCOMPARE(placeOf(panels[2]), (Place{0, 0, 1}));
        QVERIFY(!panels[0]->isPlaying() && !panels[1]->isPlaying() && panels[2]->isPlaying());

        release(prompt->minusSign);
        const QPointF minusAt1 = centre(prompt->minusSign);
        release(prompt->minusSign);
        QCOMPARE(view->count(), 1);
        QCOMPARE(promptTexts(prompt), (QStringList{QStringLiteral("show recording"), QStringLiteral("1")}));
        QVERIFY(!prompt->minusSign->isVisible());
        QVERIFY(!panels[1]->isVisible() && !panels[2]->isVisible());
        QCOMPARE(placeOf(panels[0]), (Place{0, 0, 1}));
        QCOMPARE(placeOf(panels[2]), (Place{-40, 30, 1.2}));
        QVERIFY(panels[0]->isPlaying() && !panels[2]->isPlaying());
        // The minus sign is hidden at one show: a release there reaches nothing.
        stage->tap(minusAt1);
        advance(0.35);
        QCOMPARE(view->count(), 1);

        release(prompt->addSign);
        release(prompt->addSign);
        QCOMPARE(view->panels(), panels);
        QCOMPARE(placeOf(panels[0]), (Place{40, -30, 0.8}));
        QCOMPARE(placeOf(panels[1]), (Place{20, -15, 0.9}));
        QCOMPARE(placeOf(panels[2]), (Place{0, 0, 1}));
        QCOMPARE(panels[2]->alpha(), 1.0);
        QVERIFY(panels[2]->isVisible() && panels[2]->isPlaying() && !panels[1]->isPlaying());
        const QStringList events = HomeFixture::events();
        QCOMPARE(events.count(QStringLiteral("home/record_multiple_shows/subtract_show_recording")), 2);
        QCOMPARE(events.count(QStringLiteral("home/record_multiple_shows/add_show_recording")), 4);
    }

    void eachStepLocksInputForItsMovement()
    {
        TvViewInteractiveView* host = recording(4);
        QVERIFY(stage->inputEnabled());
        stage->tap(centre(host->prompt()->addSign));
        QVERIFY(!stage->inputEnabled());
        advance(0.25);
        QVERIFY(!stage->inputEnabled());
        advance(0.1);
        QVERIFY(stage->inputEnabled());
    }

    void anExitBeforeTheFirstAddCallsBackAtOnceAndAddsNothing()
    {
        auto model = TvFixture::tvSection(files.path())->vDetails.front()->tvRecordMultiShowsModel;
        auto* view = new TvRecordMultiShowsView(model, true);
        stage->addChild(view);
        int calls = 0;
        view->animateOut([&] { ++calls; });
        QCOMPARE(calls, 1);
        advance(1);
        QCOMPARE(view->count(), 0);
        QVERIFY(stage->inputEnabled());
    }

    void theExitEndsWithTheLastPanel()
    {
        TvViewInteractiveView* host = recording(4);
        release(host->prompt()->addSign);
        TvRecordMultiShowsView* view = host->recordView();
        int calls = 0;
        view->animateOut([&] { ++calls; });
        advance(0.2);
        QCOMPARE(calls, 0);
        advance(0.15);
        QCOMPARE(calls, 1);
        for (TvStackedVideoPanel* panel : view->panels()) {
            QCOMPARE(panel->alpha(), 0.0);
            QCOMPARE(panel->z(), -200.0);
        }
        // The signs are no longer listened to.
        stage->tap(centre(host->prompt()->addSign));
        QCOMPARE(view->count(), 2);
    }

    // --- keep entire series ----------------------------------------------------------

    void theFirstCapacityShowsSilentlyAndLaterOnesReportTheirHours()
    {
        auto* host = new TvViewInteractiveView(TvFixture::tvSection(files.path())->vDetails.front());
        stage->addChild(host);
        int ready = 0;
        host->setInteractionFromBullet(TvFixture::SERIES, [&] { ++ready; });
        TvKeepSeriesView* view = host->keepSeriesView();
        QCOMPARE(view->recorder()->alpha(), 0.0);
        QCOMPARE(view->recorder()->z(), 2000.0);
        advance(0.7);
        QVERIFY(!view->items());
        advance(0.1);
        QCOMPARE(ready, 1);
        QCOMPARE(view->recorder()->pos(), QPointF(570, 430));
        QCOMPARE(view->bar()->pos(), QPointF(570, 580));
        QCOMPARE(view->bar()->selectedIndex(), 0);
        QCOMPARE(headersOf(*view->items()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(view->items()->y(), 80.0);
        QCOMPARE(view->getChildIndex(view->items()), 0);
        QVERIFY(HomeFixture::events().isEmpty());

        stage->tap(view->bar()->buttons()[1]->localToGlobal(QPointF(0, 0)));
        QCOMPARE(view->bar()->selectedIndex(), 1);
        QCOMPARE(headersOf(*view->items()),
                 (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(HomeFixture::events(), QStringList{QStringLiteral("tv/keep_entire_series/300h")});
        stage->tap(view->bar()->buttons()[1]->localToGlobal(QPointF(0, 0)));
        QCOMPARE(HomeFixture::events().size(), 1);
    }

    void theBarSpreadsItsCapacitiesOverItsLine_data()
    {
        QTest::addColumn<int>("capacities");
        QTest::addColumn<QList<double>>("xs");
        QTest::newRow("one stands at the start") << 1 << QList<double>{0};
        QTest::newRow("two at both ends") << 2 << QList<double>{0, 500};
        QTest::newRow("three") << 3 << QList<double>{0, 250, 500};
    }

    void theBarSpreadsItsCapacitiesOverItsLine()
    {
        QFETCH(int, capacities);
        QFETCH(QList<double>, xs);
        TvKeepSeriesModel model;
        model.sHours = QStringLiteral("hours");
        for (int i = 0; i < capacities; ++i)
            model.vHours.push_back({100 * (i + 1), {}});
        TvKeepSeriesSelectBar bar(model);
        QList<double> placed;
        for (TvKeepSeriesRadioButton* b : bar.buttons())
            placed << b->x();
        QCOMPARE(placed, xs);
    }

    void theRowMatchesSeriesByHeader_data()
    {
        QTest::addColumn<QStringList>("from");
        QTest::addColumn<QStringList>("to");
        QTest::addColumn<QStringList>("reused");
        QTest::newRow("shorter with a new series") << letters("ABC") << letters("AD") << letters("A");
        QTest::newRow("shorter, another order") << letters("ABC") << letters("CA") << letters("CA");
        QTest::newRow("shorter with a repeated header") << letters("ABC") << letters("BB") << letters("B");
        QTest::newRow("longer") << letters("AC") << letters("ABC") << letters("AC");
        QTest::newRow("longer with a repeated header") << letters("AB") << letters("AAB") << letters("AB");
        QTest::newRow("same length, all new") << letters("AB") << letters("CD") << QStringList();
    }

    void theRowMatchesSeriesByHeader()
    {
        QFETCH(QStringList, from);
        QFETCH(QStringList, to);
        QFETCH(QStringList, reused);
        auto* row = new TvKeepSeriesItemsContainer;
        stage->addChild(row);
        row->show(hourOf(files.path(), from));
        advance(0.5);
        QHash<QString, QPointer<TvKeepSeriesItem>> before;
        for (TvKeepSeriesItem* item : row->items())
            before.insert(item->header(), item);

        row->show(hourOf(files.path(), to, 2));
        QCOMPARE(headersOf(*row), to);
        QStringList kept;
        for (TvKeepSeriesItem* item : row->items())
            if (before.value(item->header()) == item)
                kept << item->header();
        QCOMPARE(kept, reused);
        advance(0.35);
        HomeFixture::flushDeletes();
        for (const QString& h : from)
            QCOMPARE(bool(before.value(h)), reused.contains(h));
        for (size_t k = 0; k < row->items().size(); ++k)
            QCOMPARE(row->items()[k]->x(), 200.0 * double(k));
        QCOMPARE(row->numChildren(), int(to.size()));
    }

    void aShorterListClosesTheGapsWithASlide()
    {
        auto* row = new TvKeepSeriesItemsContainer;
        stage->addChild(row);
        row->show(hourOf(files.path(), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        advance(0.5);
        TvKeepSeriesItem* c = row->items()[2];
        row->show(hourOf(files.path(), {QStringLiteral("A"), QStringLiteral("C")}));
        QCOMPARE(c->x(), 400.0);
        advance(0.15);
        QVERIFY(c->x() < 400 && c->x() > 200);
        advance(0.2);
        QCOMPARE(c->x(), 200.0);
    }

    void theRowGlidesToTheCentreShiftedRight()
    {
        auto* row = new TvKeepSeriesItemsContainer;
        stage->addChild(row);
        row->show(hourOf(files.path(), {QStringLiteral("A"), QStringLiteral("B")}));
        QTRY_VERIFY(row->items()[1]->isBuilt());
        advance(5);
        QVERIFY(qAbs(row->x() - (1280 / 2 - row->width() / 2 + 180)) < 0.01);
    }

    void aLongRowKeepsRightOfThePanelAndClearOfTheEdge()
    {
        auto* row = new TvKeepSeriesItemsContainer;
        stage->addChild(row);
        row->show(hourOf(files.path(), letters("ABCDE")));
        QTRY_VERIFY(row->items()[4]->isBuilt());
        advance(5);
        const double spacing = (1280.0 - 40 - 400 - TvKeepSeriesItemsContainer::ITEM_WIDTH) / 4;
        QCOMPARE(row->items()[4]->x(), 4 * spacing);
        const QRectF bounds = row->getBounds(stage.get());
        QVERIFY2(bounds.left() >= 400 - 0.5, qPrintable(QString::number(bounds.left())));
        QVERIFY2(bounds.right() <= 1280 - 40 + 0.5, qPrintable(QString::number(bounds.right())));
    }

    void aPileGrowsAndShrinksCopyByCopy()
    {
        const QString src = TvFixture::picture(files.path(), QStringLiteral("pile"));
        TvKeepSeriesItem* item = loadedItem({QStringLiteral("2 seasons"), QStringLiteral("P"), src, 2});
        const std::vector<Bitmap*> two = item->copies();
        QCOMPARE(two[0]->alpha(), 0.5);
        QCOMPARE(two[1]->alpha(), 1.0);
        QCOMPARE(two[1]->x() - two[0]->x(), -5.0);
        QCOMPARE(two[1]->y() - two[0]->y(), 2.0);
        QCOMPARE(two[0]->y(), item->titleLabel()->y() + 50);

        item->refresh({QStringLiteral("5 seasons"), QStringLiteral("P"), src, 5});
        const std::vector<Bitmap*> five = item->copies();
        QCOMPARE(five.size(), size_t(5));
        QCOMPARE(five[0], two[0]);
        QCOMPARE(five[1], two[1]);
        // The new copies drop in one after another, 0.1 s apart.
        advance(0.25);
        QVERIFY(five[2]->alpha() > 0);
        QCOMPARE(five[3]->alpha(), 0.0);
        QCOMPARE(five[4]->alpha(), 0.0);
        advance(1);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(five[size_t(i)]->alpha(), (i + 1) / 5.0);
        QCOMPARE(item->numLabel()->text(), QStringLiteral("5"));

        item->refresh({QStringLiteral("1 season"), QStringLiteral("P"), src, 1});
        QCOMPARE(item->copies().size(), size_t(1));
        const QPointer<Bitmap> dropped = five[4];
        advance(1);
        HomeFixture::flushDeletes();
        QVERIFY(!dropped);
        QCOMPARE(item->copies()[0]->alpha(), 1.0);
        QCOMPARE(item->copies()[0]->pos(), five[0]->pos());
    }

    void aTitleShowsItsFirstTwoWords_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("noun");
        QTest::newRow("two") << QStringLiteral("4 seasons") << QStringLiteral("4")
                             << QStringLiteral("seasons");
        QTest::newRow("three") << QStringLiteral("10 full seasons") << QStringLiteral("10")
                               << QStringLiteral("full");
        QTest::newRow("one") << QStringLiteral("all") << QStringLiteral("all") << QString();
    }

    void aTitleShowsItsFirstTwoWords()
    {
        QFETCH(QString, title);
        QFETCH(QString, count);
        QFETCH(QString, noun);
        TvKeepSeriesItem* item = loadedItem(
            {title, QStringLiteral("T"), TvFixture::picture(files.path(), QStringLiteral("t")), 1});
        QCOMPARE(item->numLabel()->text(), count);
        QCOMPARE(item->titleLabel()->text(), noun);
    }

    void anItemRefreshedBeforeItsPictureLoadsBuildsFromTheNewestRecord()
    {
        const QString src = TvFixture::picture(files.path(), QStringLiteral("late"));
        auto* item = new TvKeepSeriesItem({QStringLiteral("1 season"), QStringLiteral("L"), src, 1});
        stage->addChild(item);
        item->refresh({QStringLiteral("7 seasons"), QStringLiteral("L"), src, 3});
        QVERIFY(!item->isBuilt());
        QTRY_VERIFY(item->isBuilt());
        QCOMPARE(item->numLabel()->text(), QStringLiteral("7"));
        QCOMPARE(item->copies().size(), size_t(3));
    }

    // --- multi-room viewing ----------------------------------------------------------

    void theMultiRoomVideoStartsAgainAtEachEnd()
    {
        auto model = TvFixture::tvSection(files.path())->vDetails.front()->tvMultiroomModel;
        auto* view = new TvMultiRoomView(model);
        stage->addChild(view);
        SignalRecorder<const QString&> statuses(view->player().statusSig);
        int ready = 0;
        view->animateIn([&] { ++ready; });
        advance(0.45);
        QCOMPARE(ready, 1);
        QCOMPARE(view->player().container()->pos(), QPointF(320, 40));
        QCOMPARE(view->player().container()->alpha(), 1.0);
        QVERIFY(stepUntil([&] { return statuses.countOf(QString(VideoStatus::BUFFER_EMPTY)) >= 2; }));
        QVERIFY(view->player().playing());
        QCOMPARE(view->player().width(), 160.0);
    }

    void leavingPausesFadesTheLastPictureThenStops()
    {
        auto model = TvFixture::tvSection(files.path())->vDetails.front()->tvMultiroomModel;
        auto* view = new TvMultiRoomView(model);
        stage->addChild(view);
        view->animateIn({});
        advance(0.45);
        QVERIFY(stepUntil([&] { return view->player().display()->hasFrame(); }));
        int calls = 0;
        view->animateOut([&] { ++calls; });
        QVERIFY(!view->player().playing());
        QVERIFY(view->player().stream()->isOpen());
        advance(0.15);
        QVERIFY2(view->player().display()->hasFrame(), "the picture stays while it fades");
        QVERIFY(view->player().container()->alpha() > 0);
        QCOMPARE(calls, 0);
        advance(0.2);
        QCOMPARE(calls, 1);
        QVERIFY(!view->player().stream()->isOpen());
    }
};

QTEST_MAIN(TestTvDemos)
#include "tst_tvdemos.moc"
