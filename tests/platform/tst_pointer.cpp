#include "platform/Stage.h"
#include "platform/StageView.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"

#include <QOpenGLWidget>
#include <QScreen>
#include <QtTest>

namespace {

// Draws the rectangle from the object's own origin, and x and y then place it within its parent.
// The alpha applies to the fill, not to the object, which is how a test gets a touch area that
// cannot be seen. The caller receives a new object and hands it to addChild.
DisplayObject* box(double x, double y, double w, double h, double alpha = 1.0)
{
    auto* o = new DisplayObject;
    o->graphics().beginFill(0xFFFFFF, alpha);
    o->graphics().drawRect(0, 0, w, h);
    o->graphicsChanged();
    o->setPosition(x, y);
    return o;
}

/// Logs which components saw which pointer events.
struct EventLog {
    QStringList lines;
    // The handlers hold a pointer to this Log, so it must outlive the objects it watches. The
    // tests declare it before the Stage, which makes it the later of the two to be destroyed.
    void watch(DisplayObject* o, const QString& name)
    {
        o->mouseDown.add([this, name](PointerEvent&) { lines << name + QStringLiteral(":down"); });
        o->mouseUp.add([this, name](PointerEvent&) { lines << name + QStringLiteral(":up"); });
        o->mouseClick.add([this, name](PointerEvent&) { lines << name + QStringLiteral(":click"); });
    }
};

} // namespace

class TestPointer : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    // Qt Test calls this after a failed test as well, so the environment does not leak into the
    // next one.
    void cleanup() { env.reset(); }

    void targetIsTheTopmostAndTheEventTravelsUp()
    {
        EventLog log;
        Stage stage;
        auto* parent = stage.addChild(box(0, 0, 200, 200));
        auto* lower = parent->addChild(box(10, 10, 50, 50));
        auto* upper = parent->addChild(box(20, 20, 50, 50));
        log.watch(parent, QStringLiteral("parent"));
        log.watch(lower, QStringLiteral("lower"));
        log.watch(upper, QStringLiteral("upper"));
        DisplayObject* seenTarget = nullptr;
        QPointF seenLocal;
        parent->mouseDown.add([&](PointerEvent& e) {
            seenTarget = e.target();
            seenLocal = e.localPos();
        });
        stage.pointerPress({30, 30});
        QCOMPARE(seenTarget, upper);
        QCOMPARE(seenLocal, QPointF(30, 30));
        QCOMPARE(log.lines, QStringList({QStringLiteral("upper:down"), QStringLiteral("parent:down")}));
    }

    void aHandlerCanStopTheEvent()
    {
        EventLog log;
        Stage stage;
        auto* parent = stage.addChild(box(0, 0, 200, 200));
        auto* child = parent->addChild(box(10, 10, 50, 50));
        log.watch(parent, QStringLiteral("parent"));
        child->mouseDown.add([](PointerEvent& e) { e.stopPropagation(); });
        int stageSaw = 0;
        stage.stageMouseDown.add([&](PointerEvent&) { ++stageSaw; });
        stage.pointerPress({20, 20});
        QVERIFY(log.lines.isEmpty());
        QCOMPARE(stageSaw, 1);
    }

    void refusingInput_data()
    {
        QTest::addColumn<bool>("childEnabled");
        QTest::addColumn<bool>("parentChildren");
        QTest::addColumn<bool>("parentEnabled");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all take input") << true << true << true << QStringLiteral("child");
        // Refusing for itself makes the child transparent to the pointer, and the press falls on
        // the parent behind it.
        QTest::newRow("child refuses for itself") << false << true << true << QStringLiteral("parent");
        // With its children shut off, the parent becomes the target in their place, although the
        // child itself still takes input.
        QTest::newRow("parent refuses for its children") << true << false << true << QStringLiteral("parent");
        // Neither parent nor child can be hit, so the press passes through to the box underneath.
        QTest::newRow("parent refuses both") << true << false << false << QStringLiteral("below");
    }

    void refusingInput()
    {
        QFETCH(bool, childEnabled);
        QFETCH(bool, parentChildren);
        QFETCH(bool, parentEnabled);
        QFETCH(QString, expected);
        Stage stage;
        auto* below = stage.addChild(box(0, 0, 300, 300));
        auto* parent = stage.addChild(box(0, 0, 100, 100));
        auto* child = parent->addChild(box(10, 10, 20, 20));
        below->setObjectName(QStringLiteral("below"));
        parent->setObjectName(QStringLiteral("parent"));
        child->setObjectName(QStringLiteral("child"));
        child->setMouseEnabled(childEnabled);
        parent->setMouseChildren(parentChildren);
        parent->setMouseEnabled(parentEnabled);
        QString target;
        stage.stageMouseDown.add([&](PointerEvent& e) { target = e.target()->objectName(); });
        // (15, 15) lies inside all three boxes, the child covering 10 to 30 on each axis. The
        // flags alone decide the target.
        stage.pointerPress({15, 15});
        QCOMPARE(target, expected);
    }

    void invisibleTouchAreasTakePressesButHiddenComponentsDoNot()
    {
        Stage stage;
        auto* area = stage.addChild(box(0, 0, 100, 100, 0.0));
        auto* faded = stage.addChild(box(200, 0, 100, 100));
        faded->setAlpha(0);
        auto* hidden = stage.addChild(box(400, 0, 100, 100));
        hidden->setVisible(false);
        // Neither a transparent fill nor an object alpha of 0 takes a component out of hit
        // testing. setVisible(false) does, and with nothing behind it the result is null.
        QCOMPARE(stage.hitTarget({50, 50}), area);
        QCOMPARE(stage.hitTarget({250, 50}), faded);
        QCOMPARE(stage.hitTarget({450, 50}), nullptr);
    }

    void theStageSwitchTurnsTheTreeOffButNotStageSubscriptions()
    {
        EventLog log;
        Stage stage;
        auto* b = stage.addChild(box(0, 0, 100, 100));
        log.watch(b, QStringLiteral("b"));
        int down = 0, move = 0, up = 0;
        stage.stageMouseDown.add([&](PointerEvent&) { ++down; });
        stage.stageMouseMove.add([&](PointerEvent&) { ++move; });
        stage.stageMouseUp.add([&](PointerEvent&) { ++up; });
        stage.setInputEnabled(false, QStringLiteral("test"));
        stage.setInputEnabled(true, QStringLiteral("test"));
        stage.setInputEnabled(false, QStringLiteral("test")); // the last call wins
        stage.pointerPress({10, 10});
        stage.pointerMove({12, 12});
        stage.pointerRelease({12, 12});
        QVERIFY(log.lines.isEmpty());
        QCOMPARE(down + move + up, 3);
        stage.setInputEnabled(true, QStringLiteral("test"));
        stage.tap({10, 10});
        QCOMPARE(log.lines,
                 QStringList({QStringLiteral("b:down"), QStringLiteral("b:up"), QStringLiteral("b:click")}));
    }

    void inputLeftOffComesBackOnAfterTheLimit_data()
    {
        // Each step: seconds of the clock to advance, then the switch (on, off or none)
        // with its owner. `back` is whether input is on at the end; `logged` names the
        // owner in the guard's log line, or is empty when the guard must stay silent.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("logged");
        QTest::newRow("left off past the limit")
            << QStringList{QStringLiteral("0 off intro"), QStringLiteral("8.05 -")} << true
            << QStringLiteral("intro");
        QTest::newRow("still within the limit")
            << QStringList{QStringLiteral("0 off intro"), QStringLiteral("7.9 -")} << false << QString();
        QTest::newRow("switched on in time")
            << QStringList{QStringLiteral("0 off intro"), QStringLiteral("3 on intro"),
                           QStringLiteral("20 -")}
            << true << QString();
        QTest::newRow("a later switch-off restarts the limit")
            << QStringList{QStringLiteral("0 off intro"), QStringLiteral("5 off back"), QStringLiteral("5 -")}
            << false << QString();
        QTest::newRow("the last owner is named")
            << QStringList{QStringLiteral("0 off intro"), QStringLiteral("5 off back"),
                           QStringLiteral("8.1 -")}
            << true << QStringLiteral("back");
    }

    void inputLeftOffComesBackOnAfterTheLimit()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, on);
        QFETCH(QString, logged);
        const LogRecorder recorder;
        Stage stage;
        QCOMPARE(stage.inputLockLimit(), Stage::DEFAULT_INPUT_LOCK_LIMIT);
        for (const QString& step : steps) {
            const QStringList parts = step.split(QLatin1Char(' '));
            Clock::instance().advance(parts[0].toDouble());
            if (parts[1] != QLatin1String("-"))
                stage.setInputEnabled(parts[1] == QLatin1String("on"), parts.value(2));
        }
        QCOMPARE(stage.inputEnabled(), on);
        QCOMPARE(stage.inputLockOwner().isEmpty(), on);
        if (logged.isEmpty())
            QCOMPARE(recorder.messages(QStringLiteral("Stage")), QStringList());
        else
            QCOMPARE(
                recorder.messages(QStringLiteral("Stage")),
                QStringList{QStringLiteral("Pointer input was off for more than 8 s (switched off by %1); "
                                           "switching it back on.")
                                .arg(logged)});
    }

    void theInputGuardDiesWithItsStage()
    {
        const LogRecorder recorder;
        {
            Stage stage;
            stage.setInputEnabled(false, QStringLiteral("intro"));
        }
        Clock::instance().advance(10);
        QCOMPARE(recorder.lines().size(), 0);
    }

    void clickNeedsPressAndReleaseOnTheSameComponent()
    {
        EventLog log;
        Stage stage;
        auto* a = stage.addChild(box(0, 0, 100, 100));
        auto* b = stage.addChild(box(200, 0, 100, 100));
        log.watch(a, QStringLiteral("a"));
        log.watch(b, QStringLiteral("b"));
        stage.pointerPress({50, 50});
        stage.pointerMove({250, 50});
        stage.pointerRelease({250, 50});
        QCOMPARE(log.lines, QStringList({QStringLiteral("a:down"), QStringLiteral("b:up")}));
    }

    void aHandlerMayFreeAComponentOnTheChain()
    {
        Stage stage;
        auto* parent = stage.addChild(box(0, 0, 100, 100));
        auto* child = parent->addChild(box(0, 0, 50, 50));
        // The parent is next on the event's way up when it is freed, and the child's handler is
        // still running. The dispatch must notice this and not touch the dead object. Taking it
        // off the stage first leaves no entry behind.
        child->mouseDown.add([&](PointerEvent&) { stage.removeChild(parent), delete parent; });
        stage.pointerPress({10, 10});
        QCOMPARE(stage.numChildren(), 0);
    }

    void dragFollowsThePointerWithinBounds()
    {
        Stage stage;
        auto* content = stage.addChild(box(0, 100, 100, 400));
        stage.pointerPress({50, 150});
        content->startDrag(QRectF(0, -200, 0, 300)); // x held at 0, y between -200 and 100
        stage.pointerMove({80, 120});
        // The pointer moved by (30, -30) since the press. x is held at 0, and y becomes 100 - 30 =
        // 70.
        QCOMPARE(content->pos(), QPointF(0, 70));
        stage.pointerMove({80, -500});
        // Unbounded, y would be 100 - 650 = -550; the upper bound of the rectangle stops it at
        // -200.
        QCOMPARE(content->pos(), QPointF(0, -200));
        stage.pointerRelease({80, -500});
        stage.pointerMove({80, 0});
        // The release ended the drag, so a later move changes nothing.
        QCOMPARE(content->pos(), QPointF(0, -200));
    }

    void theViewFeedsMouseAndTouchToTheStage()
    {
        Stage stage;
        StageView view(&stage);
        view.present(true);
        auto* b = stage.addChild(box(0, 0, 100, 100));
        int presses = 0;
        b->mouseDown.add([&](PointerEvent&) { ++presses; });
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(presses, 1);
        auto* device = QTest::createTouchDevice();
        // The sequence sends its event when the temporary is destroyed at the end of the
        // statement, so press and release arrive separately.
        QTest::touchEvent(view.viewport(), device).press(0, QPoint(30, 30));
        QTest::touchEvent(view.viewport(), device).release(0, QPoint(30, 30));
        // The touch adds exactly one press. If it also came through as a mouse event, the count
        // would be 3.
        QCOMPARE(presses, 2);
    }

    // Full screen covers the screen with the stage at its top left, also where the screen
    // is smaller than the stage (the offscreen platform's is 800x600) and no window manager
    // acts on the request.
    void fullScreenShowsTheStageFromTheTopLeft()
    {
        Stage stage;
        StageView view(&stage);
        view.present(false);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.geometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(view.width() < stage.stageWidth());
        QCOMPARE(view.mapToScene(QPoint(0, 0)), QPointF(0, 0));
        auto* corner = stage.addChild(box(0, 0, 100, 100));
        int presses = 0;
        corner->mouseDown.add([&](PointerEvent&) { ++presses; });
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(presses, 1);
    }

    void openGLWhereThePlatformHasNoneDrawsInSoftware()
    {
        // The offscreen platform the tests run on makes no OpenGL context.
        QVERIFY(!StageView::openGLAvailable());
        LogRecorder log;
        Stage stage;
        StageView view(&stage, StageView::Renderer::OpenGL);
        view.present(true);
        QCOMPARE(view.renderer(), StageView::Renderer::Raster);
        QVERIFY(!qobject_cast<QOpenGLWidget*>(view.viewport()));
        QCOMPARE(log.messages(QStringLiteral("StageView")).size(), 1);
        stage.addChild(box(0, 0, 100, 100));
        QCOMPARE(view.grabFrame().size(), QSize(int(stage.stageWidth()), int(stage.stageHeight())));
    }

    void onlyCtrlAltQLeavesTheApp_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("quits");
        const auto ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        QTest::newRow("Ctrl+Alt+Q") << int(Qt::Key_Q) << Qt::KeyboardModifiers(ctrlAlt) << true;
        QTest::newRow("Q") << int(Qt::Key_Q) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("Alt+Q") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::newRow("Ctrl+Alt+Shift+Q")
            << int(Qt::Key_Q) << Qt::KeyboardModifiers(ctrlAlt | Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Alt+W") << int(Qt::Key_W) << Qt::KeyboardModifiers(ctrlAlt) << false;
    }

    void onlyCtrlAltQLeavesTheApp()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, quits);
        Stage stage;
        StageView view(&stage);
        view.present(true);
        QSignalSpy quit(&view, &StageView::quitRequested);
        QTest::keyClick(&view, Qt::Key(key), modifiers);
        QCOMPARE(quit.count(), quits ? 1 : 0);
    }
};

QTEST_MAIN(TestPointer)
#include "tst_pointer.moc"
