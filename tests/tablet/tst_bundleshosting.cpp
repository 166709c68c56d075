// The root screen hosts the bundles overlay: opening it from home and from each page with
// the bundles-tap tracking, closing it, and the inactivity time-out.

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "support/BundlesFixture.h"
#include "support/ConfigFixture.h"
#include "support/StageQueries.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"
#include "tablet/android/HomePageView.h"
#include "tablet/android/address/AddressCheckPageView.h"
#include "tablet/android/bundles/components/BundlesAvailabilityBtn.h"
#include "tablet/android/bundles/models/BundlesTapTable.h"
#include "tablet/android/bundles/views/BundlesView.h"
#include "tablet/android/bundles/views/BundlesViewTermsAndConditionView.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/OnScreenKeyboard.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/page/BottomNav.h"
#include "tablet/android/page/BottomNavBtn.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/TimeOutController.h"
#include "tablet/android/shell/ViewIDs.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
using Keys = std::optional<BundlesTapTable::Keys>;
} // namespace

class TestBundlesHosting : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Stage> stage;
    static NavigationController* nav() { return NavigationController::getInstance(); }

    Cirra_Vedezoror_Rarizedeza* startUp()
    {
        const QJsonObject document = ConfigFixture::edited(
            ConfigFixture::document(), QStringLiteral("sections.bundles"), BundlesFixture::section());
        ConfigFixture::install(*env, document);
        Storage::writeFile(ConfigFixture::installedPath(*env, QStringLiteral("tracking_config.json")),
                           QJsonDocument(BundlesFixture::tracking()).toJson());
        BundlesFixture::writePictures();
        auto* root = new Cirra_Vedezoror_Rarizedeza;
        stage->addChild(root);
        StandInBackend::deliverStatuses();
        advance(1.6);
        return root;
    }

    BundlesView* tapBundles(Cirra_Vedezoror_Rarizedeza* root)
    {
        stage->tap(centre(root->bundlesBtn()));
        return root->bundlesView();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        stage = std::make_unique<Stage>();
    }
    void cleanup()
    {
        stage.reset();
        env.reset();
    }

    void tapTable_data()
    {
        QTest::addColumn<bool>("page");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("interaction");
        QTest::addColumn<QString>("viewId");
        QTest::addColumn<Keys>("keys");
        const auto k = [](const char* c, const char* a) {
            return Keys(BundlesTapTable::Keys{QLatin1String(c), QLatin1String(a)});
        };
        QTest::newRow("home") << false << QString() << QString() << QStringLiteral("home")
                              << k("home", "home");
        QTest::newRow("promo") << false << QString() << QString() << QStringLiteral("promo") << Keys();
        for (const char* id : {"record_multiple_shows", "keep_entire_series", "multiroom_viewing"})
            QTest::addRow("tv %s", id) << true << QStringLiteral("tv") << QString::fromLatin1(id)
                                       << QStringLiteral("tv") << k("tv", id);
        for (const char* id : {"live_streaming", "record_shows", "remote_control"})
            QTest::addRow("mobile %s", id) << true << QStringLiteral("mobile_app") << QString::fromLatin1(id)
                                           << QStringLiteral("mobile_app") << k("mobile_app", id);
        for (const char* id : {"faster_wifi", "parental_control", "guest_wifi"})
            QTest::addRow("wifi %s", id)
                << true << QStringLiteral("internet_powerful_wifi") << QString::fromLatin1(id)
                << QStringLiteral("internet") << k("internet", id);
        QTest::newRow("faster uploads, any demo")
            << true << QStringLiteral("internet_faster_uploads") << QString() << QStringLiteral("internet")
            << k("internet", "internet_faster_uploads");
        QTest::newRow("multiple devices")
            << true << QStringLiteral("internet_multiple_devices") << QStringLiteral("x")
            << QStringLiteral("internet") << k("internet", "internet_multiple_devices");
        QTest::newRow("tv without a demo")
            << true << QStringLiteral("tv") << QString() << QStringLiteral("tv") << Keys();
        QTest::newRow("wifi, another demo")
            << true << QStringLiteral("internet_powerful_wifi") << QStringLiteral("record_shows")
            << QStringLiteral("internet") << Keys();
    }
    void tapTable()
    {
        QFETCH(bool, page);
        QFETCH(QString, detail);
        QFETCH(QString, interaction);
        QFETCH(QString, viewId);
        QFETCH(Keys, keys);
        QCOMPARE(BundlesTapTable::lookUp(page, detail, interaction, viewId), keys);
    }

    void opensFromHomeAndClosesBack()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        BundlesView* view = tapBundles(root);
        QVERIFY(view);
        QCOMPARE(root->getChildIndex(view), root->numChildren() - 1);
        QVERIFY(!root->bundlesBtn()->isVisible());
        QVERIFY(!stage->inputEnabled());
        QCOMPARE(HomeFixture::events().last(), QStringLiteral("home/home/bundles_channels"));
        advance(0.85);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::HOME);
        stage->tap(centre(view->backButton()));
        QVERIFY(!stage->inputEnabled());
        QVERIFY(root->bundlesBtn()->isVisible());
        advance(0.35);
        QVERIFY(!root->bundlesView());
        QVERIFY(stage->inputEnabled());
        QCOMPARE(HomeFixture::events().last(), QStringLiteral("bundles_channels/bundles/back"));
    }

    // A page's detail and demonstration decide the tap's keys.
    void tracksTheTapByThePageOnScreen_data()
    {
        QTest::addColumn<QString>("viewId");
        QTest::addColumn<QString>("interaction");
        QTest::addColumn<QString>("event");
        QTest::newRow("tv demo") << ViewIDs::CIRRA_TV << QStringLiteral("keep_entire_series")
                                 << QStringLiteral("tv/keep_entire_series/bundles_channels");
        QTest::newRow("tv, no demo yet") << ViewIDs::CIRRA_TV << QString() << QString();
        QTest::newRow("internet uploads")
            << ViewIDs::INTERNET_VIEW << QString()
            << QStringLiteral("internet/internet_faster_uploads/bundles_channels");
    }
    void tracksTheTapByThePageOnScreen()
    {
        QFETCH(QString, viewId);
        QFETCH(QString, interaction);
        QFETCH(QString, event);
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        nav()->showView(viewId);
        advance(1.5);
        AbstractPageView* page = root->home()->currentPage();
        QVERIFY(page);
        page->currentDetailsModel()->currentInteractionId = interaction;
        const QStringList before = HomeFixture::events();
        QVERIFY(tapBundles(root));
        const QStringList after = HomeFixture::events().mid(before.size());
        QCOMPARE(after, event.isEmpty() ? QStringList() : QStringList{event});
    }

    void pathsOpenTheOverlayAsTapsWould_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("subView");
        QTest::addColumn<bool>("termsUp");
        QTest::newRow("bundles") << QStringLiteral("bundles") << QStringLiteral("BundlesOffersGridView")
                                 << false;
        QTest::newRow("channel overview")
            << QStringLiteral("bundles/channel_overview") << QStringLiteral("ChannelsOverviewView") << false;
        QTest::newRow("custom tv") << QStringLiteral("bundles/custom_tv") << QStringLiteral("CustomTvView")
                                   << false;
        QTest::newRow("terms") << QStringLiteral("bundles/terms") << QStringLiteral("BundlesOffersGridView")
                               << true;
        QTest::newRow("unknown") << QStringLiteral("bundles/nowhere") << QString() << false;
    }
    void pathsOpenTheOverlayAsTapsWould()
    {
        QFETCH(QString, path);
        QFETCH(QString, subView);
        QFETCH(bool, termsUp);
        Settings::instance().set(QStringLiteral("open"), path);
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        for (int i = 0; i < 3; ++i) {
            BundlesFixture::deliverLoads();
            advance(0.5);
        }
        BundlesView* view = root->bundlesView();
        if (subView.isEmpty()) {
            QVERIFY(!view);
            return;
        }
        QVERIFY(view);
        QCOMPARE(root->getChildIndex(view), root->numChildren() - 1);
        QCOMPARE(view->currentSubView()->objectName(), subView);
        QCOMPARE(view->termsPanel()->isUp(), termsUp);
        QVERIFY(HomeFixture::events().contains(QStringLiteral("home/home/bundles_channels")));
        QVERIFY(stage->inputEnabled());
    }

    void promotionHandOverTracksNothingHere()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        const QStringList before = HomeFixture::events();
        root->openBundlesView(false);
        QVERIFY(root->bundlesView());
        QCOMPARE(HomeFixture::events(), before);
        root->openBundlesView();
        QCOMPARE(HomeFixture::events(), before);
    }

    // Closing 0.6 s after a switch, while the new sub-view's pictures are still on their way.
    void closesSoonAfterASwitch()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        BundlesView* view = tapBundles(root);
        advance(1);
        BundlesFixture::deliverLoads();
        QList<BottomNavBtn*> buttons;
        for (DisplayObject* c : view->bottomNav()->children())
            if (auto* b = qobject_cast<BottomNavBtn*>(c))
                buttons << b;
        stage->tap(centre(buttons.at(2)));
        advance(0.6);
        stage->tap(centre(view->backButton()));
        advance(0.35);
        BundlesFixture::deliverLoads();
        HomeFixture::flushDeletes();
        QVERIFY(!root->bundlesView());
        QVERIFY(stage->inputEnabled());
        advance(1);
        QVERIFY(stage->inputEnabled());
    }

    // Over a page, the time-out closes the overlay and takes the page home.
    void timeOutClosesTheOverlayAndGoesHome()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        nav()->showView(ViewIDs::CIRRA_TV);
        advance(1.5);
        QVERIFY(tapBundles(root));
        advance(1);
        QVERIFY(TimeOutController::getInstance()->isCounting());
        advance(ConfigModel::getInstance()->getGlobalModel()->secondsOfGoBackTimeOutDelay + 0.5);
        QVERIFY(!root->bundlesView());
        advance(5);
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::HOME);
        QVERIFY(!root->home()->currentPage());
        // One event for the one time-out: the overlay's, with the sub-view it left.
        QCOMPARE(HomeFixture::events().filter(QStringLiteral("time_out")),
                 QStringList{QStringLiteral("bundles_channels/bundles/time_out")});
    }

    // On the address check, the time-out clears the form at once (before the overlay has
    // faded), takes the keyboard away and closes the overlay; the next visit starts afresh.
    void timeOutOnTheAddressCheckClearsTheForm()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        BundlesView* view = tapBundles(root);
        advance(1);
        QVERIFY(view->select(QStringLiteral("can_i_get_cirra")));
        advance(1);
        auto* page = qobject_cast<AddressCheckPageView*>(view->currentSubView());
        QVERIFY(page);
        stage->keyInput(0, QStringLiteral("12 Main St"));
        QCOMPARE(page->streetField()->text(), QStringLiteral("12 Main St"));
        const OnScreenKeyboard* keyboard = nullptr;
        for (DisplayObject* child : root->children())
            keyboard = keyboard ? keyboard : qobject_cast<OnScreenKeyboard*>(child);
        QVERIFY(keyboard && keyboard->isShown());
        // Frame by frame until the form is cleared: the overlay is still there then.
        const double limit = ConfigModel::getInstance()->getGlobalModel()->secondsOfGoBackTimeOutDelay + 1;
        for (double t = 0; t < limit && page->streetField()->text() != QStringLiteral("Street address");
             t += 1.0 / 24)
            advance(1.0 / 24);
        QCOMPARE(page->streetField()->text(), QStringLiteral("Street address"));
        QVERIFY(root->bundlesView());
        QVERIFY(!keyboard->isShown());
        advance(1);
        QVERIFY(!root->bundlesView());
        view = tapBundles(root);
        advance(1);
        QVERIFY(view->select(QStringLiteral("can_i_get_cirra")));
        page = qobject_cast<AddressCheckPageView*>(view->currentSubView());
        QCOMPARE(page->streetField()->text(), QStringLiteral("Street address"));
    }
};

QTEST_MAIN(TestBundlesHosting)
#include "tst_bundleshosting.moc"
