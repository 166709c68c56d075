#include "components/ScrollMVC/AbstractGridView.h"
#include "components/ScrollMVC/AbstractScrollView.h"
#include "components/ScrollMVC/ScrollController.h"
#include "components/ScrollMVC/ScrollModel.h"
#include "components/ScrollMVC/ScrollSliderView.h"
#include "components/ScrollMVC/SliderBar.h"
#include "platform/Clock.h"
#include "platform/Ease.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/Tween.h"
#include "support/TestEnvironment.h"
#include "tablet/android/kit/slider/CirraScrollSliderView.h"
#include "tablet/android/kit/slider/CirraSliderBar.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr double WINDOW_H = 500;
constexpr double ORIG_Y = 100;
constexpr double CONTENT_W = 300;
constexpr double SLIDER_X = 320;

/// A screen with a scrolling area set up the way the app's screens do it: model, masked
/// view at its resting place, slider at the right edge, controller, content height, activate.
struct ScrollScreen {
    // A track shorter than the window can be passed in, because the bar is sized from the track
    // while scrolling is limited by the window.
    explicit ScrollScreen(double contentHeight, double trackHeight = WINDOW_H)
    {
        screen = new DisplayObject;
        screen->graphics().beginFill(0x202020);
        screen->graphics().drawRect(0, 0, Stage::DEFAULT_WIDTH, Stage::DEFAULT_HEIGHT);
        screen->graphicsChanged();
        stage.addChild(screen);
        model = std::make_unique<ScrollModel>(WINDOW_H);

        view = new AbstractScrollView(model.get());
        auto* content = new DisplayObject;
        content->graphics().beginFill(0x336699);
        content->graphics().drawRect(0, 0, CONTENT_W, contentHeight);
        content->graphicsChanged();
        view->addChild(content);
        // The mask is a child of the screen, not of the view, so it stays at stage y 100 to 600
        // while the content moves beneath it.
        auto* mask = new DisplayObject;
        mask->graphics().beginFill(0xFFFFFF);
        mask->graphics().drawRect(0, ORIG_Y, CONTENT_W, WINDOW_H);
        mask->graphicsChanged();
        screen->addChild(mask);
        view->setMask(mask);
        view->setY(ORIG_Y);
        screen->addChild(view);

        slider = new ScrollSliderView(model.get(), new SliderBar, trackHeight);
        slider->setPosition(SLIDER_X, ORIG_Y);
        screen->addChild(slider);

        controller = std::make_unique<ScrollController>(screen, model.get());
        controller->setView(view);
        controller->setSliderView(slider);

        // The height fixes the scroll range: with 1000 px of content in the 500 px window the view
        // may run from y 100 down to y -400.
        model->setScrollViewH(contentHeight);
        view->activate();
    }

    /// Presses at `y`, then moves to each of `moves` in turn (stage coordinates, x 150).
    void drag(double pressY, std::initializer_list<double> moves)
    {
        // The pointer stays down afterwards, so callers finish with release(). An empty move list
        // gives a bare press. The last step matters most: the glide after release covers five
        // times its length, so {350, 330} from 400 leaves -20 and aims 100 px further up.
        stage.pointerPress(QPointF(150, pressY));
        for (double m : moves)
            stage.pointerMove(QPointF(150, m));
    }
    void release(double y) { stage.pointerRelease(QPointF(150, y)); }

    // Members are destroyed in reverse order, so the controller goes first, while the model and
    // the stage it was wired to still exist. Keep it declared last.
    Stage stage;
    DisplayObject* screen = nullptr;
    std::unique_ptr<ScrollModel> model;
    AbstractScrollView* view = nullptr;
    ScrollSliderView* slider = nullptr;
    std::unique_ptr<ScrollController> controller;
};

/// A grid screen built the way the bundles screens build theirs.
class SampleGridView : public AbstractGridView {
public:
    SampleGridView() : AbstractGridView(nullptr) {}

    // Counts how often the tree was built, so a test can tell whether adding the view again builds
    // it twice.
    int builds = 0;
    ScrollModel* model() const { return scrollModel.get(); }
    DisplayObject* contentHolder() const { return _gridContentContainer; }
    ScrollSliderView* slider() const { return sliderView; }

protected:
    void onAddedToStage() override
    {
        // The base class handler runs first, before this override fills in the inherited members.
        AbstractGridView::onAddedToStage();
        ++builds;
        SCROLL_VIEW_W = 600;
        // VIEWPORT_H is static, so this value is shared by all grid views and outlives this one.
        VIEWPORT_H = 400;
        _bg = new DisplayObject;
        _bg->graphics().beginFill(0xFFFFFF);
        _bg->graphics().drawRect(0, 0, SCROLL_VIEW_W, 500);
        _bg->graphicsChanged();
        addChild(_bg);

        _gridContentContainer = addChild(new DisplayObject);
        // The list keeps y 0 inside this holder, so the offset of 100 puts its window at stage y
        // 100 to 500.
        _gridContentContainer->setY(100);
        scrollModel = std::make_unique<ScrollModel>(VIEWPORT_H);
        auto* list = new AbstractScrollView(scrollModel.get());
        auto* rows = new DisplayObject;
        rows->graphics().beginFill(0x454545);
        rows->graphics().drawRect(0, 0, SCROLL_VIEW_W, 1200);
        rows->graphicsChanged();
        list->addChild(rows);
        coontainerMask = new DisplayObject;
        coontainerMask->graphics().beginFill(0);
        coontainerMask->graphics().drawRect(0, 0, SCROLL_VIEW_W, VIEWPORT_H);
        coontainerMask->graphicsChanged();
        _gridContentContainer->addChild(coontainerMask);
        list->setMask(coontainerMask);
        _gridContentContainer->addChild(list);

        // The track is 40 px shorter than the viewport. With 1200 px of rows the bar is 360 * 360
        // / 1200 = 108 px, which leaves 252 px of travel.
        sliderView = new ScrollSliderView(scrollModel.get(), new SliderBar, VIEWPORT_H - 40);
        sliderView->setPosition(SCROLL_VIEW_W, 120);
        addChild(sliderView);
        scrollController = std::make_unique<ScrollController>(this, scrollModel.get());
        scrollController->setView(list);
        scrollController->setSliderView(sliderView);
        scrollModel->setScrollViewH(1200);
        list->activate();
    }
};

} // namespace

class TestScrollViews : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void modelHeights();
    void shortContentDoesNothing();
    void dragStopsAtBounds_data();
    void dragStopsAtBounds();
    void releaseGlidesWithQuadraticEaseOut_data();
    void releaseGlidesWithQuadraticEaseOut();
    void releaseWithoutMoveStopsAtOnce();
    void firstMoveMeasuresFromPress();
    void pressDuringGlideStopsIt();
    void movesDoNotTravelOn();
    void deactivateStopsScrolling();
    void removalDuringDragDropsTheRelease();
    void sliderForContentTwiceTheWindow();
    void settingContentHeightSendsBarToTop();
    void trackShorterThanWindow();
    void sliderStopsFollowingWhenRemoved();
    void cirraSkinDrawsOverItsLine();
    void controllerRoutesToNewView();
    void dragsWithMouseAndTouch();
    void gridViewReleasesOnRemoval();
};

void TestScrollViews::modelHeights()
{
    ScrollModel model(WINDOW_H);
    QList<double> heights;
    model.sigScrollViewHupdate.add([&](double h) { heights << h; });
    model.setScrollViewH(1200);
    QCOMPARE(heights, QList<double>{1200});
    // offsetY is the window height minus the content height, 500 - 1200 = -700, the furthest the
    // view may move from its resting place.
    QCOMPARE(model.offsetY(), -700.0);
    QVERIFY(model.showSlider());
    // Content exactly as tall as the window counts as fitting: no offset and no slider.
    model.setScrollViewH(WINDOW_H);
    QCOMPARE(model.offsetY(), 0.0);
    QVERIFY(!model.showSlider());
}

// With 400 px of content in a 500 px window there is nothing to scroll, so the view must leave the
// press unhandled for whatever lies behind it, and the bar must keep its height and place.
void TestScrollViews::shortContentDoesNothing()
{
    ScrollScreen s(400);
    int screenPresses = 0, downs = 0;
    s.screen->mouseDown.add([&](PointerEvent&) { ++screenPresses; });
    s.view->sigOnDown.add([&](double) { ++downs; });
    const double barHeight = s.slider->slider()->barHeight();

    s.drag(300, {250, 200});
    s.release(200);
    Clock::instance().advance(1);

    QCOMPARE(s.view->y(), ORIG_Y);
    QCOMPARE(downs, 0);
    QCOMPARE(screenPresses, 1); // the press travels on to the screen
    QCOMPARE(s.slider->slider()->y(), 0.0);
    QCOMPARE(s.slider->slider()->barHeight(), barHeight);
    // Even a fraction handed straight to the model must not move the bar while the content fits.
    s.model->onScrollViewMove(0.5);
    QCOMPARE(s.slider->slider()->y(), 0.0); // the slider does not follow
}

void TestScrollViews::dragStopsAtBounds_data()
{
    QTest::addColumn<double>("pressY");
    QTest::addColumn<double>("moveTo");
    QTest::addColumn<double>("expectedY");
    // The window spans stage y 100 to 600; the content scrolls 300 px.
    QTest::newRow("past the top") << 110.0 << 590.0 << ORIG_Y;
    QTest::newRow("past the bottom") << 590.0 << 110.0 << ORIG_Y - 300;
}

// Each row drags 480 px in two equal steps, more than the 300 px range. Going up, the first step
// reaches -140, and the second would reach -380 but is held at -200.
void TestScrollViews::dragStopsAtBounds()
{
    QFETCH(double, pressY);
    QFETCH(double, moveTo);
    QFETCH(double, expectedY);
    ScrollScreen s(800);
    int stopped = 0;
    s.view->sigOnScrollStopped.add([&] { ++stopped; });

    s.drag(pressY, {(pressY + moveTo) / 2, moveTo});
    QCOMPARE(s.view->y(), expectedY);
    QCOMPARE(s.view->x(), 0.0);
    s.release(moveTo);
    // At a bound the glide would have no distance to cover, so the stop is reported on release
    // itself and no tween starts. The later clock step checks that it is not reported again.
    QCOMPARE(stopped, 1);
    QVERIFY(!Tween::isTweening(s.view));
    Clock::instance().advance(1);
    QCOMPARE(s.view->y(), expectedY);
    QCOMPARE(stopped, 1);
}

void TestScrollViews::releaseGlidesWithQuadraticEaseOut_data()
{
    QTest::addColumn<double>("restY");
    QTest::addColumn<double>("targetY");
    // Drag the content 100 px up, then 12 px down: it rests at y 12 with a velocity of +12.
    QTest::newRow("free") << 12.0 << 72.0;
    // Dragged only 50 px up, then 12 down: the glide is cut short at the top.
    QTest::newRow("limited by the top") << 62.0 << ORIG_Y;
}

void TestScrollViews::releaseGlidesWithQuadraticEaseOut()
{
    QFETCH(double, restY);
    QFETCH(double, targetY);
    ScrollScreen s(1000);
    QList<double> swipes;
    int stopped = 0;
    s.view->sigOnSwipe.add([&](double f) { swipes << f; });
    s.view->sigOnScrollStopped.add([&] { ++stopped; });

    // Works back from the wanted rest position to the upward drag: for rest 12 it is 100 px, so
    // the pointer goes 400, 300, 312.
    const double up = ORIG_Y - restY + 12;
    s.drag(400, {400 - up, 400 - up + 12});
    QCOMPARE(s.view->y(), restY);
    s.release(400 - up + 12);
    QCOMPARE(stopped, 0);
    QVERIFY(Tween::isTweening(s.view));

    for (double t : {0.1, 0.2, 0.3}) {
        Clock::instance().advance(0.1);
        // The whole glide takes 0.4 s. In the first row the eased parts 0.4375, 0.75 and 0.9375 of
        // 60 px give y 38.25, 57 and 68.25.
        const double expected = restY + (targetY - restY) * Ease::quadOut(t / 0.4);
        QVERIFY2(qAbs(s.view->y() - expected) < 1e-6,
                 qPrintable(QStringLiteral("t %1: y %2, expected %3").arg(t).arg(s.view->y()).arg(expected)));
        QCOMPARE(stopped, 0);
    }
    Clock::instance().advance(0.1);
    QCOMPARE(s.view->y(), targetY);
    QCOMPARE(stopped, 1);
    QVERIFY(!swipes.isEmpty());
    // The last swipe signal must carry the final position; otherwise the slider would stop short
    // of the content.
    QCOMPARE(swipes.last(), s.view->scrollFraction());
    // The slider follows the glide through the controller and the model.
    QCOMPARE(s.slider->slider()->y(), s.slider->travel() * s.view->scrollFraction());
    Clock::instance().advance(1);
    QCOMPARE(stopped, 1);
}

// A press without a move has no speed to glide on, yet it must still give one down, one up and one
// stop signal, so that listeners waiting for the end are released.
void TestScrollViews::releaseWithoutMoveStopsAtOnce()
{
    ScrollScreen s(1000);
    QList<double> downs, ups;
    int stopped = 0;
    s.view->sigOnDown.add([&](double y) { downs << y; });
    s.view->sigOnUp.add([&](double y) { ups << y; });
    s.view->sigOnScrollStopped.add([&] { ++stopped; });

    s.drag(320, {});
    s.release(320);
    QCOMPARE(stopped, 1);
    QCOMPARE(downs, QList<double>{320});
    QCOMPARE(ups, QList<double>{320});
    QCOMPARE(s.view->y(), ORIG_Y);
    QVERIFY(!Tween::isTweening(s.view));
}

void TestScrollViews::firstMoveMeasuresFromPress()
{
    ScrollScreen s(1000);
    QList<double> moves;
    s.view->sigOnMove.add([&](double f) { moves << f; });

    s.drag(400, {390});
    QCOMPARE(s.view->y(), ORIG_Y - 10);
    // The fraction is the distance moved over the scroll range: 10 px of 1000 - 500.
    QCOMPARE(moves, QList<double>{10.0 / 500});
    s.release(390);
    Clock::instance().advance(AbstractScrollView::GLIDE_DURATION);
    // The first move already counts as speed, measured from the press: 90 - 5 * 10 = 40, which is
    // 60 px above the start.
    QCOMPARE(s.view->y(), ORIG_Y - 60);
}

void TestScrollViews::pressDuringGlideStopsIt()
{
    ScrollScreen s(1000);
    int stopped = 0;
    s.view->sigOnScrollStopped.add([&] { ++stopped; });
    s.drag(400, {350, 330});
    s.release(330);
    Clock::instance().advance(0.1);
    const double gliding = s.view->y();
    // The drag alone leaves the view at y 30, so a lower value proves that the glide is under way.
    QVERIFY(gliding < ORIG_Y - 70);

    s.drag(300, {});
    QVERIFY(!Tween::isTweening(s.view));
    Clock::instance().advance(1);
    QCOMPARE(s.view->y(), gliding);
    // Catching the content ends the tween silently. The stop is reported only when the finger
    // lifts, since the press might still become a drag.
    QCOMPARE(stopped, 0);
    s.release(300);
    QCOMPARE(stopped, 1);
}

void TestScrollViews::movesDoNotTravelOn()
{
    ScrollScreen s(1000);
    int screenMoves = 0, screenPresses = 0;
    s.screen->mouseMove.add([&](PointerEvent&) { ++screenMoves; });
    s.screen->mouseDown.add([&](PointerEvent&) { ++screenPresses; });

    // The view takes moves inside its window even when no press came before.
    s.stage.pointerMove(QPointF(150, 300)); // hovering, not dragging
    s.drag(300, {280});
    s.release(280);
    QCOMPARE(screenMoves, 0);
    QCOMPARE(screenPresses, 0);
    s.stage.pointerMove(QPointF(150, 700)); // outside the window: travels on
    QCOMPARE(screenMoves, 1);
}

void TestScrollViews::deactivateStopsScrolling()
{
    ScrollScreen s(1000);
    s.view->deactivate();
    s.drag(400, {300});
    s.release(300);
    QCOMPARE(s.view->y(), ORIG_Y);

    // Activating again must restore dragging in full, so deactivate() is not a one-way step.
    s.view->activate();
    s.drag(400, {300});
    QCOMPARE(s.view->y(), ORIG_Y - 100);
    s.release(300);
}

void TestScrollViews::removalDuringDragDropsTheRelease()
{
    ScrollScreen s(1000);
    int stopped = 0;
    s.view->sigOnScrollStopped.add([&] { ++stopped; });
    s.drag(400, {300});
    QVERIFY(s.view->isDragging());
    // takeChild hands the view back to the caller, so the test deletes it itself, and s.view must
    // not be used afterwards. Leaving the stage ends the drag at once, so the later release finds
    // nothing to finish.
    auto* view = static_cast<AbstractScrollView*>(s.screen->takeChild(s.view));
    QVERIFY(!view->isDragging());
    s.release(300);
    QCOMPARE(stopped, 0);
    delete view;
}

void TestScrollViews::sliderForContentTwiceTheWindow()
{
    ScrollScreen s(2 * WINDOW_H);
    // Bar height is track * track / content, here 500 * 500 / 1000 = 250, and travel is the rest
    // of the track.
    QCOMPARE(s.slider->slider()->barHeight(), WINDOW_H / 2);
    QCOMPARE(s.slider->slider()->height(), WINDOW_H / 2);
    QCOMPARE(s.slider->travel(), WINDOW_H / 2);

    s.drag(590, {110});
    s.release(110);
    // The one 480 px move leaves the view 20 px short of the end, and the glide, cut off at the
    // bound, closes that gap.
    Clock::instance().advance(AbstractScrollView::GLIDE_DURATION);
    QCOMPARE(s.view->y(), ORIG_Y - WINDOW_H);
    QCOMPARE(s.view->scrollFraction(), 1.0);
    QCOMPARE(s.slider->slider()->y(), WINDOW_H / 2);
}

void TestScrollViews::settingContentHeightSendsBarToTop()
{
    ScrollScreen s(2 * WINDOW_H);
    s.drag(400, {250});
    s.release(250);
    // The drag covers 0.3 of the range, so the bar is at 75 of its 250 px of travel before the
    // height changes.
    QVERIFY(s.slider->slider()->y() > 0);

    s.model->setScrollViewH(4 * WINDOW_H);
    QCOMPARE(s.slider->slider()->y(), 0.0);
    QCOMPARE(s.slider->slider()->barHeight(), WINDOW_H / 4);
    QCOMPARE(s.slider->travel(), WINDOW_H * 3 / 4);
    s.slider->scrollToPercent(0.5);
    // The new travel applies straight away: half of 375 is 187.5.
    QCOMPARE(s.slider->slider()->y(), WINDOW_H * 3 / 8);
}

void TestScrollViews::trackShorterThanWindow()
{
    constexpr double track = 300;
    ScrollScreen s(400, track);
    // Against the 300 px track the 400 px content gives a bar of 225 px and 75 px of travel,
    // although the same content fits the 500 px window.
    QCOMPARE(s.slider->slider()->barHeight(), track * track / 400);
    QCOMPARE(s.slider->travel(), track - track * track / 400);
    s.drag(400, {300});
    s.release(300);
    QCOMPARE(s.view->y(), ORIG_Y); // the content fits the window and does not scroll

    const double barHeight = s.slider->slider()->barHeight();
    s.model->setScrollViewH(250); // within the track: the bar stays as it was
    QCOMPARE(s.slider->slider()->barHeight(), barHeight);
    s.model->onScrollViewMove(1);
    QCOMPARE(s.slider->slider()->y(), 0.0);
}

void TestScrollViews::sliderStopsFollowingWhenRemoved()
{
    ScrollScreen s(1000);
    s.screen->removeChild(s.slider);
    // The slider is the only listener to both signals in this setup, so zero proves it let go. The
    // model calls that follow must run without reaching it.
    QCOMPARE(s.model->sigScrollViewHupdate.numListeners(), 0);
    QCOMPARE(s.model->sigScrollViewYupdate.numListeners(), 0);
    s.model->setScrollViewH(3000);
    s.model->onScrollViewMove(0.5);
}

void TestScrollViews::cirraSkinDrawsOverItsLine()
{
    Stage stage;
    ScrollModel model(WINDOW_H);
    // The height is set before the slider exists, so the bar has to be sized from what the model
    // holds now and not only from its change signal.
    model.setScrollViewH(2 * WINDOW_H);
    auto* slider = new CirraScrollSliderView(&model, new CirraSliderBar, WINDOW_H);
    stage.addChild(slider);
    const QRectF bar = slider->slider()->getBounds(slider);
    QCOMPARE(bar.width(), CirraSliderBar::WIDTH);
    QCOMPARE(bar.center().x(), CirraScrollSliderView::LINE_X);
    QCOMPARE(bar.height(), WINDOW_H / 2);

    const QImage shot = stage.snapshot();
    // The bar covers the top 250 px, so y 490 shows the bare line and y 100 shows the bar drawn
    // over it.
    QCOMPARE(QColor(shot.pixel(5, WINDOW_H - 10)), QColor(0xDF, 0xDD, 0xDA));
    QCOMPARE(QColor(shot.pixel(5, 100)), QColor(0x88, 0x88, 0x88));
}

void TestScrollViews::controllerRoutesToNewView()
{
    ScrollScreen s(1000);
    ScrollModel other(WINDOW_H);
    QList<double> fractions, otherFractions;
    s.model->sigScrollViewYupdate.add([&](double f) { fractions << f; });
    other.sigScrollViewYupdate.add([&](double f) { otherFractions << f; });

    // The view still measures itself with the first model; only the controller's target changes.
    // 100 px of 500 must therefore reach the second model as 0.2 and the first not at all.
    s.controller->setModel(&other);
    s.controller->setView(s.view);
    s.drag(400, {300});
    s.release(300);
    QVERIFY(fractions.isEmpty());
    QCOMPARE(otherFractions.first(), 0.2);

    // Destroying the controller must cut the link to the view, which stays on the stage and can
    // still be dragged.
    s.controller.reset();
    otherFractions.clear();
    s.drag(300, {290});
    s.release(290);
    QVERIFY(otherFractions.isEmpty());
}

void TestScrollViews::dragsWithMouseAndTouch()
{
    ScrollScreen s(1000);
    // Uses a real window, so Qt's own mouse and touch events have to pass through StageView before
    // they reach the scrolling code.
    StageView window(&s.stage);
    window.present(true);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* surface = window.viewport();

    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(150, 400));
    QTest::mouseMove(surface, QPoint(150, 350));
    QTest::mouseMove(surface, QPoint(150, 300));
    QCOMPARE(s.view->y(), ORIG_Y - 100);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(150, 300));
    Clock::instance().advance(1);
    // The last mouse step was -50, so the glide adds -250 to y 0.
    QCOMPARE(s.view->y(), ORIG_Y - 350);

    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* touchscreen = device.get();
    QTest::touchEvent(surface, touchscreen).press(0, QPoint(150, 300));
    QTest::touchEvent(surface, touchscreen).move(0, QPoint(150, 320));
    QTest::touchEvent(surface, touchscreen).move(0, QPoint(150, 340));
    // The touch drag starts from y -250 and adds 40, giving -210. Its last step of 20 then glides
    // 100 px further, to -110.
    QCOMPARE(s.view->y(), ORIG_Y - 310);
    QTest::touchEvent(surface, touchscreen).release(0, QPoint(150, 340));
    Clock::instance().advance(1);
    QCOMPARE(s.view->y(), ORIG_Y - 210);
}

void TestScrollViews::gridViewReleasesOnRemoval()
{
    Stage stage;
    auto* grid = new SampleGridView;
    stage.addChild(grid);
    QCOMPARE(AbstractGridView::VIEWPORT_H, 400);
    stage.pointerPress(QPointF(300, 300));
    stage.pointerMove(QPointF(300, 200));
    stage.pointerRelease(QPointF(300, 200));
    QVERIFY(grid->slider()->slider()->y() > 0);

    // Taken off the stage it keeps its parts (it may come back) but listens no more.
    stage.takeChild(grid);
    QVERIFY(grid->contentHolder());
    QCOMPARE(grid->model()->sigScrollViewHupdate.numListeners(), 0);
    grid->model()->setScrollViewH(3000);

    stage.addChild(grid);
    QCOMPARE(grid->builds, 1);
    const QPointer<DisplayObject> holder = grid->contentHolder();
    stage.removeChild(grid);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!holder);
}

// The macro creates the application object that the widgets need. The .moc include below is
// required because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestScrollViews)
#include "tst_scrollviews.moc"
