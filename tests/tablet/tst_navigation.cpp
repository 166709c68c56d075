#include "support/TestEnvironment.h"
#include "tablet/android/controllers/NavigationController.h"
#include "tablet/android/models/ViewIDs.h"

#include <QtTest>

class TestNavigation : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    NavigationController* nav = NavigationController::getInstance();

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        nav->actionMenuSelectSig.removeAll();
        nav->actionBackToHomeSig.removeAll();
        nav->setViewId(QString());
    }
    void cleanup() { env.reset(); }

    void showViewSetsTheIdBeforeAnnouncingIt()
    {
        QStringList seen;
        // Notes the id that was passed beside the id held at that moment. "tv/tv" means that the
        // new id was already in place when subscribers heard of it.
        nav->actionMenuSelectSig.add([&](const QString& id) { seen << id + QLatin1Char('/') + nav->getCurrentViewId(); });
        nav->showView(ViewIDs::CIRRA_TV);
        // Showing the view that is already current is announced again; repeats aren't swallowed.
        nav->showView(ViewIDs::CIRRA_TV);
        QCOMPARE(seen, QStringList({QStringLiteral("tv/tv"), QStringLiteral("tv/tv")}));
    }

    void subscribersRunInTheOrderTheySubscribed()
    {
        QStringList order;
        // Handlers may rely on this order, for instance one that needs the work of an earlier
        // subscriber to be done.
        nav->actionMenuSelectSig.add([&](const QString&) { order << QStringLiteral("home"); });
        nav->actionMenuSelectSig.add([&](const QString&) { order << QStringLiteral("root"); });
        nav->actionBackToHomeSig.add([&] { order << QStringLiteral("home-back"); });
        nav->actionBackToHomeSig.add([&] { order << QStringLiteral("root-back"); });
        nav->showView(ViewIDs::INTERNET_VIEW);
        nav->backToHome();
        QCOMPARE(order, QStringList({QStringLiteral("home"), QStringLiteral("root"), QStringLiteral("home-back"),
                                     QStringLiteral("root-back")}));
    }

    void backToHomeLeavesTheIdToItsHandler()
    {
        nav->setViewId(ViewIDs::CIRRA_MOBILE_APP);
        int announced = 0;
        nav->actionMenuSelectSig.add([&](const QString&) { ++announced; });
        // With no handler the id stays as it was, because going back merely sends a signal. The
        // second call reaches the handler added below, and that handler changes the id.
        nav->backToHome();
        QCOMPARE(nav->getCurrentViewId(), ViewIDs::CIRRA_MOBILE_APP);
        QCOMPARE(announced, 0);
        nav->actionBackToHomeSig.add([&] { nav->setViewId(ViewIDs::HOME); });
        nav->backToHome();
        QCOMPARE(nav->getCurrentViewId(), ViewIDs::HOME);
    }

    void setViewIdAnnouncesNothing()
    {
        int announced = 0;
        nav->actionMenuSelectSig.add([&](const QString&) { ++announced; });
        // For callers that need to change the id without setting off navigation.
        nav->setViewId(ViewIDs::PROMO);
        QCOMPARE(nav->getCurrentViewId(), ViewIDs::PROMO);
        QCOMPARE(announced, 0);
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
