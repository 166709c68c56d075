#include "fps/fpsBox.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "support/TestEnvironment.h"
#include "tablet/android/page/GenericPromptMsg.h"
#include "tablet/android/page/TapCta.h"

#include <QtTest>

class TestPageWidgets : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    static QStringList lines(const fpsBox* box) { return box->text().split(QLatin1Char('\n')); }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    /// Runs one second of the clock with `extra` frames more than its own 24. The tick
    /// that ends a second comes before that step's frame, so the first second counts 23
    /// of the clock's frames and every later one 24.
    static void second(int extra)
    {
        for (int i = 0; i < extra; ++i)
            Clock::instance().frame.dispatch();
        Clock::instance().advance(1.0);
    }

    void fpsBoxShowsCountsAndARunningAverage()
    {
        Stage stage;
        auto* box = new fpsBox(&stage, QStringLiteral("1.2.3"));
        QCOMPARE(box->text(), QStringLiteral("-- FPS ---- AV"));
        stage.addChild(box);
        box->addInfo(QStringLiteral(" extra"));
        // Counts 24, 30, 24, 27 become one sample of 26.25; with 26, 31, 28 the next is
        // (26.25 + 26 + 31 + 28) / 4 = 27.8.
        const int extras[] = {1, 6, 0, 3, 2, 7, 4};
        const QStringList expected = {QStringLiteral("24 FPS 24 AV"), QStringLiteral("30 FPS 24 AV"),
                                      QStringLiteral("24 FPS 24 AV"), QStringLiteral("27 FPS 26 AV"),
                                      QStringLiteral("26 FPS 26 AV"), QStringLiteral("31 FPS 26 AV"),
                                      QStringLiteral("28 FPS 28 AV")};
        for (int i = 0; i < 7; ++i) {
            second(extras[i]);
            QCOMPARE(lines(box).at(0), expected[i] + QStringLiteral(" /24, res - 1280 x 800"));
        }
        QCOMPARE(lines(box).at(1), QStringLiteral("version: 1.2.3 extra"));
    }

    void fpsBoxRoundsHalvesUpAndLeavesOutTheSizeOffStage()
    {
        Stage stage;
        fpsBox box(&stage, QStringLiteral("9"));
        // 24, 24, 24, 26: a mean of 24.5.
        for (int extra : {1, 0, 0, 2})
            second(extra);
        QCOMPARE(lines(&box).at(0), QStringLiteral("26 FPS 25 AV /24"));
        QCOMPARE(lines(&box).at(1), QStringLiteral("version: 9"));
    }

    void tapCtaPopsWigglesAndGoesAtTheFirstPress()
    {
        Stage stage;
        auto* holder = stage.addChild(new DisplayObject);
        QPointer<TapCta> hint = new TapCta(QStringLiteral("Tap"));
        hint->setPosition(600, 300);
        holder->addChild(hint);
        QCOMPARE(hint->scaleX(), 0.0);
        Clock::instance().advance(0.3);
        QCOMPARE(hint->scaleX(), 1.0);
        DisplayObject* inner = hint->getChildAt(0);
        QCOMPARE(inner->rotationZ(), 0.0);
        const std::pair<double, double> poses[] = {{1.3, 10}, {1.7, -8}, {1.96, 10}, {2.36, 10}, {2.56, 0}};
        // The swing to -5 (from 1.96 s, 0.26 s long) is taken over at 2.16 s by the next one.
        double now = 0.3;
        for (const auto& [at, rotation] : poses) {
            Clock::instance().advance(at - now);
            now = at;
            QVERIFY2(qAbs(inner->rotationZ() - rotation) < 0.01, qPrintable(QString::number(at)));
        }
        QVERIFY(!Tween::isTweening(inner));
        // Any press, also one far from the hint, removes it.
        stage.pointerPress({10, 10});
        QVERIFY(!hint || !hint->parentObject());
        TestEnvironment::flushDeletes();
        QVERIFY(!hint);
    }

    void tapCtaAnimateOutRemovesAtOnce()
    {
        Stage stage;
        QPointer<TapCta> hint = new TapCta(QStringLiteral("Tap"));
        stage.addChild(hint);
        Clock::instance().advance(0.1);
        hint->animateOut();
        QVERIFY(!hint->parentObject());
        TestEnvironment::flushDeletes();
        QVERIFY(!hint);
        stage.pointerPress({10, 10});
    }

    void promptPlacesItsCopyNumberAndSecondCopy()
    {
        Stage stage;
        auto* prompt = new GenericPromptMsg(true);
        stage.addChild(prompt);
        QVERIFY(prompt->addSign->isVisible());
        QVERIFY(prompt->minusSign->isVisible());

        prompt->update(QStringLiteral("shows recording"), QStringLiteral("2"));
        QCOMPARE(prompt->numChildren(), 5); // circle, signs, copy, number
        prompt->update(QStringLiteral("Record up to"), QStringLiteral("4"), QStringLiteral("shows at once"));
        QCOMPARE(prompt->numChildren(), 6);
        QVERIFY(!prompt->addSign->isVisible());
        QVERIFY(!prompt->minusSign->isVisible());
        auto* copy = prompt->getChildAt(3);
        auto* second = prompt->getChildAt(5);
        QCOMPARE(second->x(), prompt->addSign->x());
        QCOMPARE(second->y(), copy->y());
        QVERIFY(copy->x() + copy->width() <= prompt->getChildAt(0)->x() - GenericPromptMsg::SIGN_GAP + 0.01);

        // Back to the count line: the copy under the circle, no second copy, signs still hidden.
        prompt->update(QStringLiteral("show recording"), QStringLiteral("1"));
        TestEnvironment::flushDeletes();
        QCOMPARE(prompt->numChildren(), 5);
        const DisplayObject* circle = prompt->getChildAt(0);
        const DisplayObject* under = prompt->getChildAt(3);
        QCOMPARE(under->y(), circle->y() + circle->height() + GenericPromptMsg::COPY_GAP);
        QVERIFY(!prompt->addSign->isVisible());
        prompt->showPlus();
        QVERIFY(prompt->addSign->isVisible());
        QVERIFY(!prompt->minusSign->isVisible());
    }

    void promptWithoutActionShowsNoSigns()
    {
        Stage stage;
        auto* prompt = new GenericPromptMsg(false);
        stage.addChild(prompt);
        prompt->update(QStringLiteral("copy"), QStringLiteral("3"));
        QVERIFY(!prompt->addSign->isVisible());
        QVERIFY(!prompt->minusSign->isVisible());
        prompt->showMinus();
        QVERIFY(prompt->minusSign->isVisible());
    }
};

QTEST_MAIN(TestPageWidgets)
#include "tst_pagewidgets.moc"
