// The hidden about screen behind its corner sequence, the upgrade prompt and the OS gate
// that decides whether the prompt shows.

#include "ane/DeviceInfo.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "support/AnalyticsCollector.h"
#include "support/ConfigFixture.h"
#include "support/ShellFixture.h"
#include "support/SilentServer.h"
#include "support/StageQueries.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"
#include "tablet/android/HomePageView.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/home/HomePageFeatureVideoPlayer.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/promo/PromoBtn.h"
#include "tablet/android/shell/AboutView.h"
#include "tablet/android/shell/DeviceOSVersion.h"
#include "tablet/android/shell/UpgradeAppView.h"

#include <QDesktopServices>
#include <QTcpServer>
#include <QtTest>

namespace {
const QString TAG = QStringLiteral("Cirra_Tablet_Android: ");
const QString CAPABLE_OS = QStringLiteral("5.0");
const QPointF TOP_LEFT(25, 25);
const QPointF TOP_RIGHT(1255, 25);

// Date, description, application version, latest application version, updated, environment.
QString payload(const QString& apk, const QString& latest)
{
    return QStringLiteral("2026-12-01,Launch content,%1,%2,false,store").arg(apk, latest);
}

// The value shown beside `caption`; null while the row has none.
QString valueOf(const AboutView* about, const QString& caption)
{
    for (const AboutView::Row& row : about->rows())
        if (row.caption->text() == caption)
            return row.value ? row.value->text() : QString();
    return QStringLiteral("(no row)");
}
} // namespace

class TestAboutScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Stage> stage;
    StandInBackend* backend = nullptr;
    QList<QUrl> opened;

    Cirra_Vedezoror_Rarizedeza* startUp(const QString& os = QStringLiteral("4.1.2"),
                                        const QString& info = payload(QStringLiteral("1.0.0"),
                                                                      QStringLiteral("1.0.0")),
                                        const QJsonObject& document = ConfigFixture::document())
    {
        backend = StandInBackend::install();
        backend->deviceId = QStringLiteral("KIOSK-9");
        backend->deviceModel = QStringLiteral("Demo Tablet");
        backend->deviceOS = os;
        backend->localAssetVersion = 3;
        backend->versionAnswers = {{QStringLiteral("LOAD_WITHOUT_DOWNLOAD"), info}};
        return ShellFixture::start(*env, *stage, document);
    }

    Cirra_Vedezoror_Rarizedeza* startWithUpgrade(const QString& key, const QJsonValue& value)
    {
        return startUp(
            CAPABLE_OS, payload(QStringLiteral("1.0.0"), QStringLiteral("1.0.0")),
            ConfigFixture::edited(ConfigFixture::document(), QStringLiteral("global.") + key, value));
    }

public slots:
    void openedByBrowser(const QUrl& url) { opened.append(url); }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openedByBrowser");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openedByBrowser");
    }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        stage = std::make_unique<Stage>();
        opened.clear();
    }
    void cleanup()
    {
        stage.reset();
        env.reset();
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void theCornerSequenceShowsTheScreen_data()
    {
        QTest::addColumn<QList<QPointF>>("presses");
        QTest::addColumn<bool>("shown");
        QTest::newRow("top-left, top-right") << QList<QPointF>{TOP_LEFT, TOP_RIGHT} << true;
        QTest::newRow("top-right, top-left, top-right")
            << QList<QPointF>{TOP_RIGHT, TOP_LEFT, TOP_RIGHT} << true;
        QTest::newRow("top-left twice, top-right") << QList<QPointF>{TOP_LEFT, TOP_LEFT, TOP_RIGHT} << true;
        QTest::newRow("top-right alone") << QList<QPointF>{TOP_RIGHT} << false;
        QTest::newRow("top-right, top-left") << QList<QPointF>{TOP_RIGHT, TOP_LEFT} << false;
        QTest::newRow("elsewhere, then top-right")
            << QList<QPointF>{TOP_LEFT, QPointF(640, 25), TOP_RIGHT} << true;
    }

    void theCornerSequenceShowsTheScreen()
    {
        QFETCH(QList<QPointF>, presses);
        QFETCH(bool, shown);
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        AboutView* about = root->aboutView();
        QVERIFY(root->getChildIndex(about) > root->getChildIndex(root->legalLabel()));
        for (const QPointF& p : presses)
            stage->tap(p);
        QCOMPARE(about->isShown(), shown);
        const QImage picture = stage->snapshot();
        QCOMPARE(picture.pixelColor(640, 700) == QColor(0x333333), shown);
        if (!shown)
            return;
        QCOMPARE(root->getChildIndex(about), root->numChildren() - 1);
        QVERIFY(!about->topLeftCorner()->isVisible() && !about->topRightCorner()->isVisible());
        QCOMPARE(about->closeBtn()->pos(), QPointF(1280 - 20 - about->closeBtn()->width(), 20));
    }

    // Closed, the sequence starts over from the top-left corner.
    void closingStartsTheSequenceOver()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        AboutView* about = root->aboutView();
        stage->tap(TOP_LEFT);
        stage->tap(TOP_RIGHT);
        stage->pointerPress(centre(about->closeBtn()));
        QVERIFY(!about->isShown());
        stage->pointerRelease(centre(about->closeBtn()));
        stage->tap(TOP_RIGHT);
        QVERIFY(!about->isShown());
        stage->tap(TOP_LEFT);
        stage->tap(TOP_RIGHT);
        QVERIFY(about->isShown());
    }

    // Hidden, it draws nothing and only the corner squares take presses: the home screen
    // beneath stays usable.
    void hiddenItLeavesTheHomeScreenUsable()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        AboutView* about = root->aboutView();
        QVERIFY(!about->contains(stage->hitTarget(QPointF(640, 400))));
        QVERIFY(!about->contains(stage->hitTarget(QPointF(60, 25))));
        QCOMPARE(stage->hitTarget(TOP_LEFT), about->topLeftCorner());
        stage->tap(centre(root->promoBtn()));
        QVERIFY(root->promoView());
    }

    void theRowsShowTheValuesOfStartUp()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        AboutView* about = root->aboutView();
        QStringList captions;
        for (const AboutView::Row& row : about->rows())
            captions << row.caption->text();
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("Environment: "), QStringLiteral("IMEI/MEID: "),
                              QStringLiteral("Application Version: "), QStringLiteral("Content Version: "),
                              QStringLiteral("Last Updated: "), QStringLiteral("Description:"),
                              QStringLiteral("Device Model:"), QStringLiteral("OS:"),
                              QStringLiteral("Resolution:"), QStringLiteral("Internet: ")}));
        QCOMPARE(valueOf(about, QStringLiteral("Environment: ")), QStringLiteral("store"));
        QCOMPARE(valueOf(about, QStringLiteral("IMEI/MEID: ")), QStringLiteral("KIOSK-9"));
        QCOMPARE(valueOf(about, QStringLiteral("Content Version: ")), QStringLiteral("3"));
        QCOMPARE(valueOf(about, QStringLiteral("Last Updated: ")), QStringLiteral("2026-12-01"));
        QCOMPARE(valueOf(about, QStringLiteral("Description:")), QStringLiteral("Launch content"));
        QCOMPARE(valueOf(about, QStringLiteral("Device Model:")), QStringLiteral("Demo Tablet"));
        QCOMPARE(valueOf(about, QStringLiteral("OS:")), QStringLiteral("4.1.2"));
        QCOMPARE(valueOf(about, QStringLiteral("Resolution:")), QStringLiteral("1280x800"));

        // Stacked top to bottom, each value 5 px right of its caption.
        double y = about->rows().front().caption->y();
        for (const AboutView::Row& row : about->rows()) {
            QCOMPARE(row.caption->y(), y);
            if (row.value)
                QCOMPARE(row.value->x(), row.caption->x() + row.caption->width() + 5);
            y += std::max(row.caption->height(), row.value ? row.value->height() : 0.0);
        }
    }

    void theApplicationVersionShowsWhetherItIsOutdated_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("red");
        QTest::newRow("equal") << payload(QStringLiteral("1.0.0"), QStringLiteral("1.0.0"))
                               << QStringLiteral("1.0.0") << false;
        QTest::newRow("differing") << payload(QStringLiteral("1.0.0"), QStringLiteral("1.2.0"))
                                   << QStringLiteral("1.0.0 (Outdated. Latest version is 1.2.0)") << true;
        // Without a payload no latest version is known: nothing to be outdated against.
        QTest::newRow("no payload") << QString() << QString() << false;
    }

    void theApplicationVersionShowsWhetherItIsOutdated()
    {
        QFETCH(QString, info);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        Cirra_Vedezoror_Rarizedeza* root = startUp(QStringLiteral("4.1.2"), info);
        const QString apk = ConfigModel::getInstance()->getGlobalModel()->apkVersion;
        AboutView* about = root->aboutView();
        QCOMPARE(valueOf(about, QStringLiteral("Application Version: ")), shown.isEmpty() ? apk : shown);
        const AboutView::Row& row = about->rows().at(2);
        QCOMPARE(row.value->tintAmount() > 0, red);
        if (red)
            QCOMPARE(row.value->tintColor(), 0xFF0000u);
    }

    // No content installed and none reported by the bridge.
    void anUnknownContentVersionShowsAsMinusOne()
    {
        backend = StandInBackend::install();
        backend->localAssetVersion = -1;
        backend->versionAnswers = {{QStringLiteral("LOAD_WITHOUT_DOWNLOAD"), QString()}};
        Cirra_Vedezoror_Rarizedeza* root = ShellFixture::start(*env, *stage, ConfigFixture::document());
        QCOMPARE(valueOf(root->aboutView(), QStringLiteral("Content Version: ")), QStringLiteral("-1"));
        QCOMPARE(valueOf(root->aboutView(), QStringLiteral("Last Updated: ")), QStringLiteral("-"));
    }

    // On the desktop the id is derived for the app; the machine's own id is never shown.
    void theDeviceIdIsTheOneTheAppReports()
    {
        Cirra_Vedezoror_Rarizedeza* root = ShellFixture::start(*env, *stage, ConfigFixture::document());
        const QString shown = valueOf(root->aboutView(), QStringLiteral("IMEI/MEID: "));
        QCOMPARE(shown, ConfigModel::getInstance()->deviceId());
        const QByteArray machineId = QSysInfo::machineUniqueId();
        if (!machineId.isEmpty()) {
            QCOMPARE(shown, DeviceInfo::deviceId());
            QVERIFY(!shown.toLatin1().contains(machineId) && !machineId.contains(shown.toLatin1()));
        }
    }

    void theInternetRowWaitsForTheCheck_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("shown");
        QTest::newRow("reachable") << QStringLiteral("reachable") << QStringLiteral("ON");
        QTest::newRow("refused") << QStringLiteral("refused") << QStringLiteral("OFF");
        QTest::newRow("silent") << QStringLiteral("silent") << QStringLiteral("OFF");
    }

    void theInternetRowWaitsForTheCheck()
    {
        QFETCH(QString, probe);
        QFETCH(QString, shown);
        AnalyticsCollector collector;
        QVERIFY(collector.listen());
        SilentServer silent;
        QUrl url = probe == u"reachable" ? collector.trackingUrl() : silent.url();
        if (probe == u"refused") {
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost);
            url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
        }
        Settings::instance().set(QStringLiteral("probe-url"), url.toString());
        Settings::instance().set(QStringLiteral("http-timeout"), QStringLiteral("4"));
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        AboutView* about = root->aboutView();
        if (probe == u"silent") {
            // Start-up took 1.6 s of the clock; the check gives up at 4 s.
            QTRY_COMPARE(silent.connections(), 1);
            Clock::instance().advance(2.2);
            QVERIFY(!about->rows().back().value);
            Clock::instance().advance(0.3);
        }
        QTRY_VERIFY(about->rows().back().value);
        QCOMPARE(valueOf(about, AboutView::INTERNET_CAPTION), shown);
    }

    void theOSVersionReads_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("capable");
        QTest::newRow("4.2") << QStringLiteral("4.2") << 4 << 2 << true;
        QTest::newRow("4.4.2") << QStringLiteral("4.4.2") << 4 << 4 << true;
        QTest::newRow("5.0") << QStringLiteral("5.0") << 5 << 0 << true;
        QTest::newRow("6") << QStringLiteral("6") << 6 << 0 << true;
        QTest::newRow("4.1.2") << QStringLiteral("4.1.2") << 4 << 1 << false;
        QTest::newRow("4.0.4") << QStringLiteral("4.0.4") << 4 << 0 << false;
        QTest::newRow("empty") << QString() << 0 << 0 << false;
        QTest::newRow("not a number") << QStringLiteral("Lollipop.x") << 0 << 0 << false;
    }

    // Through the root screen: the four log lines and the prompt on a capable system.
    void theOSVersionReads()
    {
        QFETCH(QString, os);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, capable);
        const DeviceOSVersion version = DeviceOSVersion::parse(os);
        QCOMPARE(version.major, major);
        QCOMPARE(version.minor, minor);
        QCOMPARE(version.isCapable(), capable);

        Cirra_Vedezoror_Rarizedeza* root = startUp(os);
        const QStringList lines =
            backend->logLines.filter(QRegularExpression(QStringLiteral("DEVICE|isOSCapable")));
        QCOMPARE(lines, (QStringList{TAG + QStringLiteral("DEVICE OS IS = ") + os,
                                     TAG + QStringLiteral("DEVICE MAJOR IS = %1").arg(major),
                                     TAG + QStringLiteral("DEVICE MINOR IS = %1").arg(minor),
                                     TAG + QStringLiteral("isOSCapable = ") +
                                         (capable ? QStringLiteral("true") : QStringLiteral("false"))}));
        QCOMPARE(bool(root->upgradeView()), capable);
        if (capable)
            QCOMPARE(root->getChildIndex(root->upgradeView()), root->getChildIndex(root->aboutView()) + 1);
    }

    void anEmptyMessageNeverShowsThePrompt()
    {
        Cirra_Vedezoror_Rarizedeza* root = startWithUpgrade(QStringLiteral("upgradeMessage"), QString());
        QVERIFY(!root->upgradeView());
    }

    void thePromptLaysOutItsPanel_data()
    {
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("button alone") << false;
        QTest::newRow("button and picture") << true;
    }

    void thePromptLaysOutItsPanel()
    {
        QFETCH(bool, withIcon);
        Cirra_Vedezoror_Rarizedeza* root =
            withIcon ? startUp(CAPABLE_OS) : startWithUpgrade(QStringLiteral("upgradeNewAppIcon"), QString());
        UpgradeAppView* prompt = root->upgradeView();
        QCOMPARE(prompt->panel()->getBounds(), QRectF(128, 60, 1024, 680));
        QCOMPARE(prompt->message()->pos(), QPointF(168, 100));
        QCOMPARE(prompt->message()->width(), 1024.0 - 150);
        QCOMPARE(prompt->message()->text(), QStringLiteral("A new version of the app is available."));
        QCOMPARE(prompt->closeBtn()->pos(), QPointF(1152 - 10 - prompt->closeBtn()->width(), 70));
        UpgradeAppViewBtn* btn = prompt->upgradeBtn();
        QCOMPARE(btn->x(), 168.0);
        QCOMPARE(btn->y() + btn->height(), 740.0 - 30);
        QCOMPARE(bool(prompt->newAppIcon()), withIcon);
        if (withIcon) {
            PictureLoader* icon = prompt->newAppIcon();
            QCOMPARE(icon->x(), btn->x() + btn->width() + 10);
            QCOMPARE(icon->y() + icon->height() / 2, btn->y() + btn->height() / 2);
        }
        // The dark layer takes the presses meant for the home screen; the videos play on.
        stage->tap(centre(root->promoBtn()));
        QVERIFY(!root->promoView());
        QVERIFY(root->home()->backgroundVideo()->isPlaying());
    }

    // The button opens the address on its press, the picture on a tap; each dims while held.
    void theButtonAndThePictureOpenTheUpgradeAddress()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp(CAPABLE_OS);
        UpgradeAppView* prompt = root->upgradeView();
        const QUrl address(QStringLiteral("https://example.com/upgrade"));
        UpgradeAppViewBtn* btn = prompt->upgradeBtn();
        stage->pointerPress(centre(btn));
        QCOMPARE(opened, QList<QUrl>{address});
        QCOMPARE(btn->alpha(), 0.5);
        stage->pointerRelease(QPointF(640, 20));
        QCOMPARE(btn->alpha(), 1.0);

        PictureLoader* icon = prompt->newAppIcon();
        stage->pointerPress(centre(icon));
        QCOMPARE(icon->alpha(), 0.5);
        QCOMPARE(opened.size(), 1);
        stage->pointerRelease(centre(icon));
        QCOMPARE(icon->alpha(), 1.0);
        QCOMPARE(opened, (QList<QUrl>{address, address}));
    }

    void anAddressTheBrowserWouldRefuseShowsNoButton_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd");
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)");
        QTest::newRow("no host") << QStringLiteral("https:upgrade");
    }

    void anAddressTheBrowserWouldRefuseShowsNoButton()
    {
        QFETCH(QString, url);
        Cirra_Vedezoror_Rarizedeza* root = startWithUpgrade(QStringLiteral("upgradeUrl"), url);
        UpgradeAppView* prompt = root->upgradeView();
        QVERIFY(!prompt->upgradeBtn() && !prompt->newAppIcon());
        QVERIFY(backend->logLines.contains(UpgradeAppView::TAG +
                                           QStringLiteral(": upgrade address refused, no upgrade "
                                                          "button: \"%1\" is not an http or "
                                                          "https address")
                                               .arg(url)));
        stage->tap(QPointF(640, 400));
        QVERIFY(opened.isEmpty());
    }

    // Without its picture the prompt has no button; its close button still removes it.
    void closingRemovesThePromptEvenWithoutItsPicture()
    {
        Cirra_Vedezoror_Rarizedeza* root =
            startWithUpgrade(QStringLiteral("upgradeNewAppIcon"), QStringLiteral("missing.png"));
        QPointer<UpgradeAppView> prompt = root->upgradeView();
        QVERIFY(!prompt->upgradeBtn());
        stage->pointerPress(centre(prompt->closeBtn()));
        QVERIFY(!root->upgradeView());
        stage->pointerRelease(QPointF(640, 400));
        TestEnvironment::flushDeletes();
        QVERIFY(!prompt);
        stage->tap(centre(root->promoBtn()));
        QVERIFY(root->promoView());
    }

    void theOpenPathShowsTheScreen()
    {
        Settings::instance().set(QStringLiteral("open"), QStringLiteral("about"));
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        QVERIFY(root->aboutView()->isShown());
        QCOMPARE(root->getChildIndex(root->aboutView()), root->numChildren() - 1);
    }
};

QTEST_MAIN(TestAboutScreen)
#include "tst_aboutscreen.moc"
