#include "platform/Clock.h"
#include "platform/Signal.h"
#include "platform/Timer.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestSignalClock : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void dispatchCarriesTypedArguments()
    {
        Signal<int, QString> sig;
        QString seen;
        sig.add([&](int n, const QString& s) { seen = s + QString::number(n); });
        sig.dispatch(7, QStringLiteral("x"));
        QCOMPARE(seen, QStringLiteral("x7"));
    }

    void addOnceRunsOnce()
    {
        Signal<> sig;
        int n = 0;
        sig.addOnce([&] { ++n; });
        sig.dispatch();
        sig.dispatch();
        QCOMPARE(n, 1);
        QCOMPARE(sig.numListeners(), 0);
    }

    void changesDuringDispatch()
    {
        Signal<> sig;
        QStringList order;
        Signal<>::Id second = 0;
        sig.add([&] {
            order << QStringLiteral("a");
            sig.remove(second);                                // not yet run: skipped
            sig.add([&] { order << QStringLiteral("late"); }); // runs from the next dispatch
        });
        second = sig.add([&] { order << QStringLiteral("b"); });
        sig.dispatch();
        QCOMPARE(order, QStringList({QStringLiteral("a")}));
        order.clear();
        sig.dispatch();
        // The first handler ran again and added another "late", which in turn waits for a third
        // dispatch. Removing an id that is already gone does no harm.
        QCOMPARE(order, QStringList({QStringLiteral("a"), QStringLiteral("late")}));
    }

    void aHandlerMayRemoveItselfAndFreeTheSignal()
    {
        auto* sig = new Signal<>;
        int after = 0;
        Signal<>::Id self = 0;
        self = sig->add([&] {
            // The handler still reads its captured sig after removing itself, so removal must not
            // destroy a running handler. dispatch() in turn must stop without touching the freed
            // signal, and the second handler does not run.
            sig->remove(self);
            delete sig;
        });
        sig->add([&] { ++after; });
        sig->dispatch();
        QCOMPARE(after, 0);
    }

    void guardedHandlersGoWithTheirGuard()
    {
        Signal<> sig;
        int n = 0;
        auto* guard = new QObject;
        sig.add([&] { ++n; }, guard);
        sig.dispatch();
        delete guard;
        sig.dispatch();
        QCOMPARE(n, 1);
        QCOMPARE(sig.numListeners(), 0);
    }

    void delayedCallsRunInDueOrder()
    {
        QStringList order;
        auto& clock = Clock::instance();
        clock.callLater(0.5, [&] { order << QStringLiteral("b"); });
        clock.callLater(0.2, [&] {
            order << QStringLiteral("a");
            // Scheduled at 0.2 with no delay, a2 is due before b at 0.5. It keeps its place
            // because the clock stands at the due time of the running call, not at the end of the
            // advance.
            clock.callLater(0, [&] { order << QStringLiteral("a2"); });
        });
        const auto cancelled = clock.callLater(0.3, [&] { order << QStringLiteral("x"); });
        clock.cancel(cancelled);
        clock.advance(0.1);
        QVERIFY(order.isEmpty());
        // 0.1 + 0.5 = 0.6 s covers the due times of all the calls.
        clock.advance(0.5);
        QCOMPARE(order, QStringList({QStringLiteral("a"), QStringLiteral("a2"), QStringLiteral("b")}));
    }

    void twoDelayedCallsDueInTheSameFrame_data()
    {
        QTest::addColumn<QString>("firstDoes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing") << QString()
                                 << QStringList{QStringLiteral("early"), QStringLiteral("late"),
                                                QStringLiteral("frame")};
        QTest::newRow("cancels the other")
            << QStringLiteral("cancel") << QStringList{QStringLiteral("early"), QStringLiteral("frame")};
        QTest::newRow("frees the other's guard")
            << QStringLiteral("free") << QStringList{QStringLiteral("early"), QStringLiteral("frame")};
    }

    void twoDelayedCallsDueInTheSameFrame()
    {
        QFETCH(QString, firstDoes);
        QFETCH(QStringList, expected);
        auto& clock = Clock::instance();
        QStringList order;
        const QObject frameOwner;
        clock.frame.add([&] { order << QStringLiteral("frame"); }, &frameOwner);
        auto* guard = new QObject;
        // Both fall within the first frame step; the later one is scheduled first.
        const auto late = clock.callLater(
            0.03, [&] { order << QStringLiteral("late"); }, guard);
        clock.callLater(0.01, [&] {
            order << QStringLiteral("early");
            if (firstDoes == QLatin1String("cancel"))
                clock.cancel(late);
            else if (firstDoes == QLatin1String("free"))
                delete guard;
        });
        clock.advanceFrames(1);
        QCOMPARE(order, expected);
        clock.advanceFrames(2);
        QCOMPARE(order.count(QStringLiteral("early")) + order.count(QStringLiteral("late")),
                 int(expected.size()) - 1);
        if (firstDoes != QLatin1String("free"))
            delete guard;
    }

    void framesComeTwentyFourTimesASecond()
    {
        int frames = 0;
        const QObject owner;
        Clock::instance().frame.add([&] { ++frames; }, &owner);
        Clock::instance().advance(1);
        QCOMPARE(frames, 24);
    }

    void timerRepeatsFromEachTick()
    {
        Timer timer(2.0, 3);
        int ticks = 0, completes = 0;
        timer.tick.add([&] { ++ticks; });
        timer.complete.add([&] { ++completes; });
        timer.start();
        Clock::instance().advance(1.9);
        QCOMPARE(ticks, 0);
        Clock::instance().advance(0.2);
        QCOMPARE(ticks, 1);
        timer.stop();
        Clock::instance().advance(5);
        QCOMPARE(ticks, 1);
        // Restarted at 7.1 s, the timer is next due at 9.1, so 9.0 brings no tick.
        timer.start(); // the interval runs from the restart
        Clock::instance().advance(1.9);
        QCOMPARE(ticks, 1);
        Clock::instance().advance(10);
        // Ticks at 9.1 and 11.1 s join the one before the stop. The count of 3 survives stop();
        // had it begun anew, there would be 4.
        QCOMPARE(ticks, 3);
        QCOMPARE(completes, 1);
        QVERIFY(!timer.running());
    }

    void aTimerMayBeFreedInItsOwnTick()
    {
        auto* timer = new Timer(1.0, 1);
        timer->tick.add([&] { delete timer; });
        timer->start();
        Clock::instance().advance(2);
        // Getting this far is the test: after its tick the timer must not touch its own members.
        QVERIFY(true);
    }
};

QTEST_MAIN(TestSignalClock)
#include "tst_signal_clock.moc"
