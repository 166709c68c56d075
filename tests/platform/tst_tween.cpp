#include "platform/Stage.h"
#include "platform/Tween.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestTween : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Stage> stage;
    // Points to the object that init puts on the stage. It is replaced for each test and is not
    // deleted here.
    DisplayObject* target = nullptr;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        stage = std::make_unique<Stage>();
        target = stage->addChild(new DisplayObject);
    }
    void cleanup()
    {
        stage.reset();
        env.reset();
    }

    void easings_data()
    {
        QTest::addColumn<void*>("ease");
        QTest::addColumn<double>("quarter");
        QTest::addColumn<double>("half");
        QTest::newRow("linear") << (void*)&Ease::linear << 0.25 << 0.5;
        QTest::newRow("quad in") << (void*)&Ease::quadIn << 0.0625 << 0.25;
        QTest::newRow("quad out") << (void*)&Ease::quadOut << 0.4375 << 0.75;
        QTest::newRow("quad in-out") << (void*)&Ease::quadInOut << 0.125 << 0.5;
        QTest::newRow("strong out") << (void*)&Ease::strongOut << 1 - std::pow(0.75, 5)
                                    << 1 - std::pow(0.5, 5);
        QTest::newRow("back out") << (void*)&Ease::backOut << 0.8174101 << 1.0876975;
    }

    void easings()
    {
        QFETCH(void*, ease);
        QFETCH(double, quarter);
        QFETCH(double, half);
        // A tween of x from 0 to 1000 over 1 s, sampled at 0.25 s and 0.5 s of the clock.
        Tween::to(target, 1, TweenVars().x(1000).ease(reinterpret_cast<Ease::Fn>(ease)));
        Clock::instance().advance(0.25);
        // On a range of 1000, a tolerance of 0.05 checks the curve to 0.00005. The end value must
        // be exact, with the tween already gone.
        QVERIFY2(std::abs(target->x() - 1000 * quarter) < 0.05, qPrintable(QString::number(target->x())));
        Clock::instance().advance(0.25);
        QVERIFY2(std::abs(target->x() - 1000 * half) < 0.05, qPrintable(QString::number(target->x())));
        Clock::instance().advance(0.5);
        QCOMPARE(target->x(), 1000.0);
        QVERIFY(!Tween::isTweening(target));
    }

    void delayAndCallbacks()
    {
        QStringList calls;
        target->setY(10);
        Tween::to(target, 0.5,
                  TweenVars()
                      .y(20)
                      .delay(0.3)
                      .ease(Ease::linear)
                      .onStart([&] { calls << QStringLiteral("start"); })
                      .onUpdate([&] { calls << QStringLiteral("update"); })
                      .onComplete([&] { calls << QStringLiteral("complete"); }));
        target->setY(50); // read when the delay ends, not when the tween is made
        Clock::instance().advance(0.25);
        QVERIFY(calls.isEmpty());
        QCOMPARE(target->y(), 50.0);
        Clock::instance().advance(0.3 + 0.25 - 0.25);
        QCOMPARE(calls.first(), QStringLiteral("start"));
        Clock::instance().advance(0.5);
        QCOMPARE(target->y(), 20.0);
        QCOMPARE(calls.last(), QStringLiteral("complete"));
        QCOMPARE(calls.count(QStringLiteral("complete")), 1);
    }

    void fromTweenAppliesAtOnceAndEndsAtTheCurrentValue()
    {
        target->setAlpha(1);
        // A from tween takes the current value, 1, as its end and jumps to the given one before
        // the clock moves. Half of its 0.4 s then gives 0.5.
        Tween::from(target, 0.4, TweenVars().alpha(0).ease(Ease::linear));
        QCOMPARE(target->alpha(), 0.0);
        Clock::instance().advance(0.2);
        QVERIFY(std::abs(target->alpha() - 0.5) < 1e-6);
        Clock::instance().advance(0.2);
        QCOMPARE(target->alpha(), 1.0);
    }

    void autoAlphaHidesAtZero()
    {
        Tween::to(target, 0.2, TweenVars().autoAlpha(0));
        Clock::instance().advance(0.1);
        // The target stays visible while it fades and is hidden only once it reaches 0. On the way
        // back it must be visible as soon as the fade has begun.
        QVERIFY(target->isVisible());
        Clock::instance().advance(0.1);
        QVERIFY(!target->isVisible());
        Tween::to(target, 0.2, TweenVars().autoAlpha(1));
        Clock::instance().advance(1.0 / 24);
        QVERIFY(target->isVisible());
    }

    void aNewTweenOverwritesOnlyTheSameProperties()
    {
        bool slideDone = false, firstFadeDone = false;
        Tween::to(target, 1,
                  TweenVars().x(100).alpha(0).ease(Ease::linear).onComplete([&] { slideDone = true; }));
        Tween::to(target, 0.5,
                  TweenVars().alpha(0.2).ease(Ease::linear).onComplete([&] { firstFadeDone = true; }));
        Clock::instance().advance(0.5);
        QVERIFY(std::abs(target->x() - 50) < 1e-6);
        QVERIFY(std::abs(target->alpha() - 0.2) < 1e-6);
        Clock::instance().advance(0.5);
        QCOMPARE(target->x(), 100.0);
        QVERIFY(std::abs(target->alpha() - 0.2) < 1e-6); // the slide no longer drives opacity
        QVERIFY(slideDone && firstFadeDone);

        // A tween whose every property is taken over ends without completing.
        bool overwrittenDone = false;
        Tween::to(target, 1, TweenVars().x(0).onComplete([&] { overwrittenDone = true; }));
        Clock::instance().advance(0.1);
        Tween::to(target, 0.2, TweenVars().x(300));
        Clock::instance().advance(2);
        QCOMPARE(target->x(), 300.0);
        QVERIFY(!overwrittenDone);
    }

    void killAndFinish()
    {
        bool done = false;
        Tween::to(target, 1, TweenVars().x(100).onComplete([&] { done = true; }));
        Clock::instance().advance(0.5);
        Tween::killTweensOf(target);
        // No ease was given, so the position halfway is read rather than worked out. Killing
        // leaves the target there and does not call onComplete.
        const double x = target->x();
        Clock::instance().advance(1);
        QCOMPARE(target->x(), x);
        QVERIFY(!done);

        Tween::to(target, 1, TweenVars().y(40).onComplete([&] { done = true; }));
        // Finishing needs no clock step: the end value is set and onComplete called before finish
        // returns.
        Tween::finish(target);
        QCOMPARE(target->y(), 40.0);
        QVERIFY(done);
    }

    void delayedCallsAreKilledByOwner()
    {
        int calls = 0;
        QObject owner;
        Tween::delayedCall(
            0.5, [&] { ++calls; }, &owner);
        Tween::delayedCall(0.5, [&] { calls += 10; });
        Tween::killDelayedCallsOf(&owner);
        Clock::instance().advance(1);
        QCOMPARE(calls, 10);
    }

    void workNamingTwoComponentsDiesWithEither_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("runs");
        QTest::newRow("both stay") << QString() << QString() << true;
        QTest::newRow("the guard is removed") << QStringLiteral("guard") << QStringLiteral("remove") << false;
        QTest::newRow("the guard is freed") << QStringLiteral("guard") << QStringLiteral("delete") << false;
        QTest::newRow("the target is removed")
            << QStringLiteral("target") << QStringLiteral("remove") << false;
        QTest::newRow("the target is freed") << QStringLiteral("target") << QStringLiteral("delete") << false;
    }

    void workNamingTwoComponentsDiesWithEither()
    {
        QFETCH(QString, which);
        QFETCH(QString, how);
        QFETCH(bool, runs);
        auto* other = stage->addChild(new DisplayObject);
        const int callsBefore = Clock::instance().pendingCount();
        int calls = 0, completes = 0;
        Tween::delayedCall(0.5, [&] { ++calls; }, {target, other});
        Tween::to(target, 0.5, TweenVars().x(10).guard(other).onComplete([&] { ++completes; }));
        DisplayObject* gone = which == QLatin1String("guard") ? other : which.isEmpty() ? nullptr : target;
        if (gone && how == QLatin1String("remove"))
            stage->removeChild(gone);
        else if (gone)
            delete gone;
        TestEnvironment::flushDeletes();
        Clock::instance().advance(1);
        QCOMPARE(calls, runs ? 1 : 0);
        QCOMPARE(completes, runs ? 1 : 0);
        QCOMPARE(Tween::activeCount(), 0);
        QCOMPARE(Clock::instance().pendingCount(), callsBefore);
        if (gone == target)
            target = nullptr;
    }

    void aTweenOnAComponentThatIsGoneIsRefusedWithALine()
    {
        const LogRecorder log;
        auto* doomed = stage->addChild(new DisplayObject);
        delete doomed;
        // Only the address is looked at: nothing is read through it.
        QCOMPARE(Tween::to(doomed, 0.5, TweenVars().x(10)), Tween::Handle(0));
        QCOMPARE(Tween::from(doomed, 0.5, TweenVars().x(10)), Tween::Handle(0));
        QCOMPARE(log.messages(QStringLiteral("Tween")).size(), 2);
        QCOMPARE(Tween::activeCount(), 0);
    }

    void tintExposureAndCustomValues()
    {
        double value = 0;
        Tween::to(target, 1,
                  TweenVars()
                      .tint(0xFF0000, 1)
                      .exposure(2)
                      .ease(Ease::linear)
                      .custom(
                          QStringLiteral("v"), [&] { return value; }, [&](double v) { value = v; }, 10));
        Clock::instance().advance(0.5);
        QVERIFY(std::abs(target->tintAmount() - 0.5) < 1e-6);
        QVERIFY(std::abs(target->exposure() - 1.5) < 1e-6);
        QVERIFY(std::abs(value - 5) < 1e-6);
        QCOMPARE(target->tintColor(), 0xFF0000u);
    }

    void aDestroyedTargetEndsItsTweens()
    {
        auto* doomed = stage->addChild(new DisplayObject);
        bool done = false;
        Tween::to(doomed, 0.5, TweenVars().x(10).onComplete([&] { done = true; }));
        // Deleting the target drops its tween without completing it. Were it still active, the
        // next clock step would write to an object that no longer exists.
        delete doomed;
        Clock::instance().advance(1);
        QVERIFY(!done);
        QCOMPARE(Tween::activeCount(), 0);
    }
};

QTEST_MAIN(TestTween)
#include "tst_tween.moc"
