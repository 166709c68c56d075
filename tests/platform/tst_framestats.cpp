#include "platform/Clock.h"
#include "platform/FrameStats.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestFrameStats : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void eachStepClosesTheFrameBeforeItAndTheFileHoldsMarksAndFrames()
    {
        const QString file = env->dataDir() + QStringLiteral("/stats/frames.txt");
        FrameStats& stats = FrameStats::instance();
        stats.enable(file);
        const QObject owner;
        Clock::instance().frame.add(
            [] {
                QElapsedTimer busy;
                busy.start();
                while (busy.nsecsElapsed() < 2'000'000) {
                }
            },
            &owner);
        Clock::instance().advanceFrames(4);
        stats.mark(QStringLiteral("menu_ready"));
        QVERIFY(stats.write());

        QCOMPARE(stats.frameMillis().size(), size_t(3));
        for (double ms : stats.frameMillis())
            QVERIFY2(ms >= 2.0 && ms < 200, qPrintable(QString::number(ms)));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith(QLatin1String("# mark menu_ready ")));
        QVERIFY2(lines[0].endsWith(QLatin1String(" 3")), "a mark counts the frames closed before it");
        QVERIFY(lines[1].toDouble() >= 2.0);
    }

    void nestedWorkCountsOnce()
    {
        FrameStats& stats = FrameStats::instance();
        stats.enable(env->dataDir() + QStringLiteral("/nested.txt"));
        const QObject owner;
        Clock::instance().frame.add(
            [] {
                const FrameWorkScope inner;
                QElapsedTimer busy;
                busy.start();
                while (busy.nsecsElapsed() < 1'000'000) {
                }
            },
            &owner);
        Clock::instance().advanceFrames(3);
        QCOMPARE(stats.frameMillis().size(), size_t(2));
        QVERIFY(stats.frameMillis().back() < 50);
        QVERIFY(stats.frameMillis().back() >= 1.0);
    }
};

QTEST_MAIN(TestFrameStats)
#include "tst_framestats.moc"
