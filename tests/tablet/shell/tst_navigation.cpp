#include "abstracts/TextInputField.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "support/TestEnvironment.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/TimeOutController.h"
#include "tablet/android/shell/ViewIDs.h"

#include <QtTest>

class TestNavigation : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    static NavigationController* nav() { return NavigationController::getInstance(); }
    static TimeOutController* timeOut() { return TimeOutController::getInstance(); }

    static void setDelay(int seconds)
    {
        ConfigModel::getInstance()->getGlobalModel()->secondsOfGoBackTimeOutDelay = seconds;
    }
    static void advance(double seconds) { Clock::instance().advance(seconds); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        setDelay(5);
    }
    void cleanup() { env.reset(); }

    void showViewSetsTheIdBeforeAnnouncingIt()
    {
        QStringList seen;
        nav()->actionMenuSelectSig.add(
            [&](const QString& id) { seen << id + QLatin1Char('/') + nav()->getCurrentViewId(); });
        nav()->showView(ViewIDs::CIRRA_TV);
        nav()->showView(ViewIDs::CIRRA_TV);
        QCOMPARE(seen, QStringList({QStringLiteral("tv/tv"), QStringLiteral("tv/tv")}));
    }

    void subscribersRunInTheOrderTheySubscribed()
    {
        QStringList order;
        nav()->actionMenuSelectSig.add([&](const QString&) { order << QStringLiteral("home"); });
        nav()->actionMenuSelectSig.add([&](const QString&) { order << QStringLiteral("root"); });
        nav()->actionBackToHomeSig.add([&] { order << QStringLiteral("home-back"); });
        nav()->actionBackToHomeSig.add([&] { order << QStringLiteral("root-back"); });
        nav()->showView(ViewIDs::INTERNET_VIEW);
        nav()->backToHome();
        QCOMPARE(order, QStringList({QStringLiteral("home"), QStringLiteral("root"),
                                     QStringLiteral("home-back"), QStringLiteral("root-back")}));
    }

    void backToHomeLeavesTheIdToItsHandler()
    {
        nav()->setViewId(ViewIDs::CIRRA_MOBILE_APP);
        int announced = 0;
        nav()->actionMenuSelectSig.add([&](const QString&) { ++announced; });
        nav()->backToHome();
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::CIRRA_MOBILE_APP);
        QCOMPARE(announced, 0);
        nav()->actionBackToHomeSig.add([&] { nav()->setViewId(ViewIDs::HOME); });
        nav()->backToHome();
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::HOME);
    }

    void setViewIdAnnouncesNothing()
    {
        int announced = 0;
        nav()->actionMenuSelectSig.add([&](const QString&) { ++announced; });
        nav()->setViewId(ViewIDs::PROMO);
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::PROMO);
        QCOMPARE(announced, 0);
    }

    void timeOutFiresOnceAfterTheDelay()
    {
        Stage stage;
        int fired = 0;
        timeOut()->initTimeOutCounter(&stage, [&] { ++fired; });
        QVERIFY(timeOut()->isCounting());
        advance(4.9);
        QCOMPARE(fired, 0);
        advance(0.1);
        QCOMPARE(fired, 1);
        QVERIFY(!timeOut()->isCounting());
        // After firing, presses and time have no effect until it is started again.
        stage.tap({100, 100});
        advance(20);
        QCOMPARE(fired, 1);
    }

    void everyPressRestartsTheFullDelay()
    {
        Stage stage;
        auto* deaf = new DisplayObject;
        deaf->graphics().beginFill(0xFFFFFF);
        deaf->graphics().drawRect(0, 0, 200, 200);
        deaf->graphicsChanged();
        deaf->setMouseEnabled(false);
        stage.addChild(deaf);
        int fired = 0;
        timeOut()->initTimeOutCounter(&stage, [&] { ++fired; });
        advance(3);
        stage.pointerPress({50, 50});
        stage.pointerRelease({50, 50});
        advance(4.9);
        QCOMPARE(fired, 0);
        advance(0.1);
        QCOMPARE(fired, 1);
    }

    void aKeyOnAnAttachedKeyboardRestartsTheFullDelay_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::newRow("typing into a field") << true;
        QTest::newRow("no field has the focus") << false;
    }
    void aKeyOnAnAttachedKeyboardRestartsTheFullDelay()
    {
        QFETCH(bool, focused);
        Stage stage;
        StageView view(&stage);
        auto* field = new TextInputField(TextFormat().withSize(20), 200, 30);
        stage.addChild(field);
        if (focused)
            field->takeFocus();
        int fired = 0;
        timeOut()->initTimeOutCounter(&stage, [&] { ++fired; });
        advance(3);
        QTest::keyClick(&view, Qt::Key_A);
        QCOMPARE(field->text(), focused ? QStringLiteral("a") : QString());
        advance(4.9);
        QCOMPARE(fired, 0);
        advance(0.1);
        QCOMPARE(fired, 1);
    }

    void killStopsAndANewStartReadsTheDelayAgain()
    {
        Stage stage;
        timeOut()->killTimeOutCounter();
        int fired = 0;
        timeOut()->initTimeOutCounter(&stage, [&] { ++fired; });
        advance(2);
        timeOut()->killTimeOutCounter();
        QVERIFY(!timeOut()->isCounting());
        advance(10);
        QCOMPARE(fired, 0);

        setDelay(2);
        QString which;
        timeOut()->initTimeOutCounter(&stage, [&] { which = QStringLiteral("first"); });
        // A second start keeps the running timer and replaces the operation.
        timeOut()->initTimeOutCounter(&stage, [&] { which = QStringLiteral("second"); });
        advance(2);
        QCOMPARE(which, QStringLiteral("second"));
    }

    void withoutAPositiveDelayNothingCountsDown()
    {
        Stage stage;
        setDelay(0);
        int fired = 0;
        timeOut()->initTimeOutCounter(&stage, [&] { ++fired; });
        QVERIFY(!timeOut()->isCounting());
        advance(5);
        QCOMPARE(fired, 0);
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
