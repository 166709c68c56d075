#include "ane/NativeExtension.h"
#include "fps/fpsBox.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "support/ConfigFixture.h"
#include "support/StageQueries.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"
#include "tablet/android/HomePageView.h"
#include "tablet/android/bundles/components/BundlesAvailabilityBtn.h"
#include "tablet/android/bundles/models/BundlesViewModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

QJsonArray queued(const char* kind)
{
    TrackingManager::flush();
    return QJsonDocument::fromJson(Storage::readFile(TrackingManager::queuePath()))
        .object()
        .value(QLatin1String(kind))
        .toArray();
}

} // namespace

class TestRootScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Stage> stage;
    static NavigationController* nav() { return NavigationController::getInstance(); }

    Cirra_Vedezoror_Rarizedeza* startUp(bool showFps = false)
    {
        QJsonObject document =
            ConfigFixture::edited(ConfigFixture::document(), QStringLiteral("global.showFPS"), showFps);
        ConfigFixture::install(*env, document);
        auto* root = new Cirra_Vedezoror_Rarizedeza;
        stage->addChild(root);
        StandInBackend::deliverStatuses();
        return root;
    }

    // On the home page the button's bottom edge is 45 above the lower edge of the 800 high stage.
    // On the other pages tested here it is 45 from the top or 65 from the bottom.
    double homeY(const Cirra_Vedezoror_Rarizedeza* root) { return 800 - root->bundlesBtn()->height() - 45; }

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

    void buildsTheStackAndTracksTheHomePage()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        QVERIFY(root->home());
        // Higher child indexes are drawn on top: the home page lies directly over the background,
        // then come the bundles button and the legal label.
        QCOMPARE(root->getChildIndex(root->home()), root->getChildIndex(root->background()) + 1);
        QVERIFY(root->getChildIndex(root->bundlesBtn()) > root->getChildIndex(root->home()));
        QVERIFY(root->getChildIndex(root->legalLabel()) > root->getChildIndex(root->bundlesBtn()));
        QVERIFY(!root->frameRateBox());
        BundlesAvailabilityBtn* bundles = root->bundlesBtn();
        QCOMPARE(bundles->x(), 1280 - bundles->width() - 50);
        QCOMPARE(bundles->y(), homeY(root));
        LegalLabel* legal = root->legalLabel();
        QCOMPARE(legal->x(), (1280 - legal->width()) / 2);
        QCOMPARE(legal->y() + legal->height(), 800.0 - 15);
        const QJsonArray pages = queued("pageViews");
        QVERIFY(!pages.isEmpty());
        QCOMPARE(pages.last().toObject().value(QStringLiteral("pageURL")).toString(),
                 TrackModel::getInstance()->pageNames[u"home_screen"]);
    }

    void theBackgroundFadesInOnceTheMenuIsBuilt()
    {
        // The menu builds as the home screen joins, inside start-up: the fade has begun.
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        QVERIFY(root->background()->isVisible());
        QCOMPARE(root->background()->alpha(), 0.0);
        // Halfway through the 0.3 s the fade is given here, the value must lie strictly between
        // the ends, which tells a fade from a jump.
        advance(0.15);
        QVERIFY(root->background()->alpha() > 0 && root->background()->alpha() < 1);
        advance(0.15);
        QCOMPARE(root->background()->alpha(), 1.0);
    }

    // Reading the document leaves the channel rows undrawn (it holds up the start); they
    // are drawn a few a frame once the menu is up, all of them before it takes taps.
    void theChannelRowsAreDrawnAheadOnceTheMenuIsUp()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        QVERIFY(root->home());
        const ChannelOverviewModel* overview = nullptr;
        for (const auto& detail : ConfigModel::getInstance()->getBundlesModel()->vDetails)
            if (auto* found = dynamic_cast<const ChannelOverviewModel*>(detail.get()))
                overview = found;
        QVERIFY(overview);
        const auto drawn = [overview] {
            return std::ranges::count_if(overview->vChannels, &ChannelModel::isRowDrawn);
        };
        QVERIFY(overview->vChannels.size() >
                size_t(Cirra_Vedezoror_Rarizedeza::RootLayout::CHANNEL_ROWS_PER_FRAME));
        QVERIFY(drawn() < qsizetype(overview->vChannels.size()));
        advance(1.6);
        QCOMPARE(drawn(), qsizetype(overview->vChannels.size()));
        for (const ChannelModel& channel : overview->vChannels)
            QCOMPARE(channel.rowBitmap().height(), 52);
    }

    void theBundlesButtonMovesWithThePage_data()
    {
        QTest::addColumn<QString>("viewId");
        QTest::addColumn<bool>("top");
        QTest::newRow("internet") << ViewIDs::INTERNET_VIEW << true;
        QTest::newRow("tv") << ViewIDs::CIRRA_TV << false;
        QTest::newRow("mobile app") << ViewIDs::CIRRA_MOBILE_APP << false;
    }

    void theBundlesButtonMovesWithThePage()
    {
        QFETCH(QString, viewId);
        QFETCH(bool, top);
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        advance(1.6);
        BundlesAvailabilityBtn* bundles = root->bundlesBtn();
        nav()->showView(viewId);
        QCOMPARE(bundles->x(), 1280 - bundles->width() - 50);
        QCOMPARE(bundles->y(), top ? 45.0 : 800 - bundles->height() - 65);
        advance(0.2);
        QCOMPARE(root->legalLabel()->alpha(), 0.0);

        advance(1);
        nav()->backToHome();
        QCOMPARE(bundles->alpha(), 0.0);
        QCOMPARE(bundles->y(), homeY(root));
        advance(0.45);
        QCOMPARE(root->legalLabel()->alpha(), 1.0);
        QVERIFY(bundles->alpha() < 1);
        advance(0.45);
        QCOMPARE(bundles->alpha(), 1.0);
    }

    void anOpenPathReachesEveryListenerOfNavigation()
    {
        // The path opens once the whole root screen listens, as a tap would: the legal line
        // fades, the bundles button moves, and the home page view is tracked before the page.
        Settings::instance().set(QStringLiteral("open"), ViewIDs::INTERNET_VIEW);
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::INTERNET_VIEW);
        QCOMPARE(root->bundlesBtn()->y(), 45.0);
        advance(0.2);
        QCOMPARE(root->legalLabel()->alpha(), 0.0);
        const QJsonArray pages = queued("pageViews");
        QCOMPARE(pages.first().toObject().value(QStringLiteral("pageURL")).toString(),
                 TrackModel::getInstance()->pageNames[u"home_screen"]);
    }

    void theFrameRateOverlayShowsTheVersion()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp(true);
        fpsBox* box = root->frameRateBox();
        QVERIFY(box);
        QCOMPARE(box->pos(), QPointF(0, 20));
        // One full second must pass first, because the box has no version line until its first
        // count is in.
        advance(1);
        QCOMPARE(box->text().split(QLatin1Char('\n')).at(1),
                 QStringLiteral("version: ") + ConfigModel::getInstance()->getGlobalModel()->apkVersion);
    }
};

QTEST_MAIN(TestRootScreen)
#include "tst_rootscreen.moc"
