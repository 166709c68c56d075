#include "abstracts/AbstractSprite.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "support/TestEnvironment.h"

#include <QPainter>
#include <QPointer>
#include <QtTest>

namespace {

// Returns a filled rectangle with its corner at the origin and no parent, so the caller must add
// it to a tree or delete it.
DisplayObject* box(double w, double h, quint32 colour = 0xFF0000)
{
    auto* o = new DisplayObject;
    o->graphics().beginFill(colour);
    o->graphics().drawRect(0, 0, w, h);
    // Called after the drawing commands, so that the object takes up the finished shape.
    o->graphicsChanged();
    return o;
}

/// Records its lifecycle calls in a shared journal.
class Journaled : public AbstractSprite {
public:
    // The journal is borrowed and must outlive the object. Passing false for callBase imitates a
    // component that overrides the hooks without calling the base class.
    Journaled(QString name, QStringList* journal, bool callBase = true)
        : _name(std::move(name)), _journal(journal), _callBase(callBase)
    {
    }
    // Counts the runs of onAddedToStage, which tells whether a component was built again on a
    // second join.
    int builds = 0;

protected:
    // Once the base version has run, a later join does not come back here; without the base call
    // it does.
    void onAddedToStage() override
    {
        if (_callBase)
            AbstractSprite::onAddedToStage();
        ++builds;
        _journal->append(_name + QStringLiteral("+"));
    }
    void onRemovedFromStage() override
    {
        if (_callBase)
            AbstractSprite::onRemovedFromStage();
        _journal->append(_name + QStringLiteral("-"));
    }

private:
    QString _name;
    QStringList* _journal;
    bool _callBase;
};

} // namespace

class TestDisplayTree : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    // Stages are locals of the test functions, so they are destroyed before the environment goes.
    void cleanup() { env.reset(); }

    void childOrderAndIndexes()
    {
        Stage stage;
        auto* parent = stage.addChild(new DisplayObject);
        auto* a = parent->addChild(new DisplayObject);
        auto* b = parent->addChild(new DisplayObject);
        // Inserting at 0 pushes the others up: the order is now c, a, b.
        auto* c = parent->addChildAt(new DisplayObject, 0);
        QCOMPARE(parent->numChildren(), 3);
        QCOMPARE(parent->getChildAt(0), c);
        QCOMPARE(parent->getChildIndex(b), 2);
        // The order becomes a, b, c.
        parent->bringToFront(c);
        QCOMPARE(parent->getChildIndex(c), 2);
        QCOMPARE(parent->getChildIndex(a), 0);
        // The index is the place after the move, which gives a, c, b.
        parent->setChildIndex(c, 1);
        QCOMPARE(parent->getChildAt(1), c);
        // Stacking follows the child list.
        QVERIFY(a->zValue() < c->zValue() && c->zValue() < b->zValue());
        QVERIFY(parent->contains(b));
        QVERIFY(stage.contains(b));
        QVERIFY(!b->contains(parent));
        QCOMPARE(b->parentObject(), parent);
    }

    void addingAChildOfAnotherParentMovesIt()
    {
        QStringList journal;
        Stage stage;
        auto* first = stage.addChild(new DisplayObject);
        auto* second = stage.addChild(new DisplayObject);
        auto* child = first->addChild(new DisplayObject);
        auto* tracked = child->addChild(new Journaled(QStringLiteral("t"), &journal));
        // No explicit removal comes first; addChild takes the child out of its old parent.
        second->addChild(child);
        QCOMPARE(first->numChildren(), 0);
        QCOMPARE(child->parentObject(), second);
        // Moving between two parents on the stage leaves and joins again.
        QCOMPARE(journal, QStringList({QStringLiteral("t+"), QStringLiteral("t-")}));
        // The journal has no second "t+", because a component that calls the base is not built
        // twice. This check shows that it did rejoin.
        QVERIFY(tracked->isOnStage());
    }

    void removeChildFreesLaterAndTakeChildHandsOver()
    {
        Stage stage;
        // A QPointer turns null when its object is destroyed, which makes the moment of deletion
        // visible.
        QPointer<DisplayObject> removed = stage.addChild(new DisplayObject);
        QPointer<DisplayObject> grandChild = removed->addChild(new DisplayObject);
        QVERIFY(stage.removeChild(removed));
        QVERIFY(removed); // still there until control returns to the loop
        QVERIFY(!removed->isOnStage());
        TestEnvironment::flushDeletes();
        // Deleting the removed object takes its children with it.
        QVERIFY(!removed);
        QVERIFY(!grandChild);

        auto* kept = stage.addChild(new DisplayObject);
        // The caller now owns the object. The flush that follows shows that no deletion was queued
        // for it, and the test has to delete it itself.
        QCOMPARE(stage.takeChild(kept), kept);
        TestEnvironment::flushDeletes();
        QCOMPARE(kept->parentObject(), nullptr);
        delete kept;
    }

    void aHeldChildGoesWithItsHolderUnlessTheTreeTookIt()
    {
        Stage stage;
        auto* holder = stage.addChild(new DisplayObject);
        QPointer<DisplayObject> neverAdded = holder->hold(new DisplayObject);
        QPointer<DisplayObject> addedElsewhere = holder->hold(new DisplayObject);
        auto* elsewhere = stage.addChild(new DisplayObject);
        elsewhere->addChild(addedElsewhere);

        QVERIFY(stage.removeChild(holder));
        TestEnvironment::flushDeletes();
        QVERIFY(!neverAdded);
        QVERIFY(addedElsewhere);
        QCOMPARE(addedElsewhere->parentObject(), elsewhere);
    }

    void deletingAChildDetachesIt()
    {
        Stage stage;
        auto* parent = stage.addChild(new DisplayObject);
        auto* child = parent->addChild(new DisplayObject);
        // The destructor takes the object out of its parent's child list, so no dangling entry
        // stays behind.
        delete child;
        QCOMPARE(parent->numChildren(), 0);
    }

    void joinTellsChildrenFirstAndLeaveTellsTheComponentFirst()
    {
        QStringList journal; // outlives the stage, whose teardown still reports
        Stage stage;
        auto* parent = new Journaled(QStringLiteral("p"), &journal);
        // The parent is not on a stage yet, so nothing is journaled until the parent itself is
        // added.
        parent->addChild(new Journaled(QStringLiteral("c"), &journal));
        stage.addChild(parent);
        QCOMPARE(journal, QStringList({QStringLiteral("c+"), QStringLiteral("p+")}));
        journal.clear();
        // The leave calls happen during removal, before the deferred deletion, so the journal can
        // be read at once.
        stage.removeChild(parent);
        QCOMPARE(journal, QStringList({QStringLiteral("p-"), QStringLiteral("c-")}));
    }

    void componentBuildsOnceWithOrWithoutTheBase_data()
    {
        QTest::addColumn<bool>("callBase");
        QTest::addColumn<int>("builds");
        QTest::newRow("calls the base") << true << 1;
        QTest::newRow("skips the base") << false << 1;
    }

    void componentBuildsOnceWithOrWithoutTheBase()
    {
        QFETCH(bool, callBase);
        QFETCH(int, builds);
        QStringList journal; // outlives the stage, whose teardown still reports
        Stage stage;
        auto* sprite = new Journaled(QStringLiteral("s"), &journal, callBase);
        stage.addChild(sprite);
        stage.takeChild(sprite);
        stage.addChild(sprite);
        QCOMPARE(sprite->builds, builds);
    }

    void leavingTheStageEndsTimedWorkOfEveryNode_data()
    {
        QTest::addColumn<bool>("onAChild");
        QTest::newRow("the component") << false;
        QTest::newRow("a plain child") << true;
    }

    void leavingTheStageEndsTimedWorkOfEveryNode()
    {
        QFETCH(bool, onAChild);
        QStringList journal; // outlives the stage, whose teardown still reports
        Stage stage;
        auto* sprite = stage.addChild(new Journaled(QStringLiteral("s"), &journal));
        DisplayObject* target =
            onAChild ? sprite->addChild(new DisplayObject)->addChild(new DisplayObject) : sprite;
        bool called = false;
        int frames = 0;
        Tween::to(target, 1, TweenVars().x(100));
        Tween::delayedCall(
            0.5, [&] { called = true; }, target);
        Clock::instance().frame.add([&] { ++frames; }, target);
        Clock::instance().advance(0.25);
        const int framesOnStage = frames;
        stage.takeChild(sprite);
        const double x = target->x();
        Clock::instance().advance(1);
        QCOMPARE(target->x(), x);
        QVERIFY(!called);
        QCOMPARE(frames, framesOnStage);
        QVERIFY(!Tween::isTweening(target));
        delete sprite;
    }

    void childPtrReadsNullOnceTheChildIsRemoved()
    {
        Stage stage;
        auto* parent = stage.addChild(new DisplayObject);
        ChildPtr<DisplayObject> removed = parent->addChild(new DisplayObject);
        ChildPtr<DisplayObject> taken = parent->addChild(new DisplayObject);
        ChildPtr<DisplayObject> freed = parent->addChild(new DisplayObject);
        parent->removeChild(removed);
        QVERIFY(!removed); // at once, before the deferred free
        DisplayObject* kept = parent->takeChild(taken);
        QCOMPARE(taken.get(), kept); // handed over, still alive
        delete freed.get();
        QVERIFY(!freed);
        delete kept;
        QVERIFY(!taken);
    }

    void sizeIsTheBoundsInTheParentsSpace()
    {
        Stage stage;
        auto* holder = stage.addChild(new DisplayObject);
        auto* a = holder->addChild(box(100, 50));
        auto* b = holder->addChild(box(20, 20));
        b->setPosition(150, 60);
        // Box b covers 150 to 170 across and 60 to 80 down, and a starts at 0, so the joint bounds
        // are 170 by 80.
        QCOMPARE(holder->width(), 170.0);
        QCOMPARE(holder->height(), 80.0);
        a->setScaleX(2);
        // The size includes the object's own scale, 100 times 2, and the holder's bounds grow with
        // it.
        QCOMPARE(a->width(), 200.0);
        b->setVisible(false);
        QCOMPARE(holder->width(), 200.0);
        holder->setWidth(100);
        // The unscaled content is 200 wide, so a width of 100 needs a scale of 0.5.
        QCOMPARE(holder->scaleX(), 0.5);
        QCOMPARE(holder->width(), 100.0);
    }

    void perspectiveProjectsTowardsTheStageCentre_data()
    {
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("rotationY");
        QTest::addColumn<QPointF>("local");
        QTest::addColumn<QPointF>("expected");
        const double f = DisplayObject::FOCAL_LENGTH;
        // At depth z a point moves towards the centre (640, 400) by f / (f + z).
        const double s = f / (f + 3000);
        QTest::newRow("flat") << 0.0 << 0.0 << QPointF(10, 10) << QPointF(110, 110);
        QTest::newRow("deep") << 3000.0 << 0.0 << QPointF(0, 0)
                              << QPointF(640 + (100 - 640) * s, 400 + (100 - 400) * s);
        const double near = f / (f - 300);
        QTest::newRow("closer") << -300.0 << 0.0 << QPointF(0, 0)
                                << QPointF(640 + (100 - 640) * near, 400 + (100 - 400) * near);
        // Turned 30 degrees, a point 100 px right of the origin lies 50 px deeper and 86.6 px right.
        const double t = M_PI / 6;
        const double d = f / (f + 100 * std::sin(t));
        QTest::newRow("turned") << 0.0 << 30.0 << QPointF(100, 0)
                                << QPointF(640 + (100 + 100 * std::cos(t) - 640) * d, 400 + (100 - 400) * d);
    }

    void perspectiveProjectsTowardsTheStageCentre()
    {
        QFETCH(double, z);
        QFETCH(double, rotationY);
        QFETCH(QPointF, local);
        QFETCH(QPointF, expected);
        Stage stage;
        auto* o = stage.addChild(box(10, 10));
        o->setPosition(100, 100);
        o->setZ(z);
        o->setRotationY(rotationY);
        const QPointF p = o->localToGlobal(local);
        QVERIFY2(std::abs(p.x() - expected.x()) < 1e-6 && std::abs(p.y() - expected.y()) < 1e-6,
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // Moving the component keeps the projection consistent.
        o->setX(200);
        // At any other depth a step of 100 px is itself scaled by the projection, so the plain
        // offset holds for the flat row alone.
        if (z == 0 && rotationY == 0)
            QCOMPARE(o->localToGlobal(local), expected + QPointF(100, 0));
    }

    void positiveVerticalRotationSendsTheRightEdgeBack()
    {
        Stage stage;
        auto* panel = stage.addChild(box(200, 100));
        panel->setPosition(300, 300);
        panel->setRotationY(30);
        const QPointF leftTop = panel->localToGlobal({0, 0}), leftBottom = panel->localToGlobal({0, 100});
        const QPointF rightTop = panel->localToGlobal({200, 0}),
                      rightBottom = panel->localToGlobal({200, 100});
        QVERIFY(rightBottom.y() - rightTop.y() < leftBottom.y() - leftTop.y());
    }

    void maskClipsDrawingAndInput()
    {
        Stage stage;
        auto* holder = stage.addChild(new DisplayObject);
        holder->addChild(box(200, 200, 0x00FF00));
        auto* mask = holder->addChild(box(50, 50));
        holder->setMask(mask);
        const QImage shot = stage.snapshot();
        // The mask is red and lies on top, yet green shows: it shapes the clip and is not drawn
        // itself.
        QCOMPARE(shot.pixelColor(25, 25), QColor(0, 255, 0));
        QCOMPARE(shot.pixelColor(100, 100), QColor(Qt::black));
        QVERIFY(holder->hitTarget({25, 25}) != nullptr);
        QCOMPARE(holder->hitTarget({100, 100}), nullptr);
        // The clipped part counts for the size, not the 200 px box beneath.
        QCOMPARE(holder->width(), 50.0);
    }

    void tintRecoloursAndKeepsTransparency()
    {
        Stage stage;
        auto* o = stage.addChild(box(20, 20, 0x336699));
        o->setTint(0xFF0000, 1.0);
        QImage shot = stage.snapshot();
        QCOMPARE(shot.pixelColor(10, 10), QColor(255, 0, 0));
        // Outside the box the background stays black, so the tint touches painted pixels alone.
        QCOMPARE(shot.pixelColor(30, 30), QColor(Qt::black));
        // An amount of 0 switches the tint off again, so the exposure is measured on the original
        // colour.
        o->setTint(0xFF0000, 0);
        o->setExposure(0.5);
        shot = stage.snapshot();
        const QColor c = shot.pixelColor(10, 10);
        // Half of 51 is 25 and half of 153 is 76; one step of rounding is allowed.
        QVERIFY(std::abs(c.red() - 0x33 / 2) <= 1 && std::abs(c.blue() - 0x99 / 2) <= 1);
    }

    void renderDrawsTheSubtreeUntransformed()
    {
        Stage stage;
        auto* holder = stage.addChild(new DisplayObject);
        holder->setPosition(500, 500);
        holder->setRotationY(40);
        holder->addChild(box(10, 10, 0x0000FF));
        auto* child = holder->addChild(box(10, 10, 0x00FF00));
        child->setPosition(10, 0);
        QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The holder's own position and rotation are left out, while the child's offset of 10 px
        // still applies.
        holder->render(&painter);
        painter.end();
        QCOMPARE(image.pixelColor(5, 5), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(15, 5), QColor(0, 255, 0));
    }
};

QTEST_MAIN(TestDisplayTree)
#include "tst_displaytree.moc"
