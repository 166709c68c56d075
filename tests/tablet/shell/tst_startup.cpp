#include "ane/DesktopBackend.h"
#include "ane/DeviceLog.h"
#include "ane/NativeExtension.h"
#include "app/Application.h"
#include "platform/Clock.h"
#include "platform/Pointer.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "support/ConfigFixture.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"
#include "tablet/android/AppContext.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/shell/ErrorView.h"
#include "tablet/android/shell/RetryCountdown.h"
#include "tablet/android/shell/RootStartUp.h"
#include "tracking/TrackingManager.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
const QString TAG = QStringLiteral("Cirra_Tablet_Android: ");

QJsonObject readRecord(const TestEnvironment& env)
{
    return QJsonDocument::fromJson(
               Storage::readFile(QDir(env.dataDir()).filePath(QStringLiteral("version.json"))))
        .object();
}

void writeRecord(const TestEnvironment& env, const QJsonObject& record)
{
    QVERIFY(Storage::writeFile(QDir(env.dataDir()).filePath(QStringLiteral("version.json")),
                               QJsonDocument(record).toJson()));
}

/// The start-up's and the bridge's lines of the desktop backend's log file, without timestamps.
QStringList desktopLog()
{
    QStringList lines;
    const QString text = QString::fromUtf8(Storage::readFile(DeviceLog::filePath()));
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString entry = line.section(QLatin1Char(' '), 1);
        if (entry.startsWith(TAG) || entry.startsWith(QStringLiteral("NativeExtension: ")))
            lines << entry;
    }
    return lines;
}

std::vector<ErrorView*> errorViews(const DisplayObject* root)
{
    std::vector<ErrorView*> views;
    for (DisplayObject* child : root->children())
        if (auto* view = qobject_cast<ErrorView*>(child))
            views.push_back(view);
    return views;
}

QJsonArray queuedEvents()
{
    TrackingManager::flush();
    return QJsonDocument::fromJson(Storage::readFile(TrackingManager::queuePath()))
        .object()
        .value(QStringLiteral("events"))
        .toArray();
}

bool anyLineContains(const QStringList& lines, const QString& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); });
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Stage> stage;

    Cirra_Vedezoror_Rarizedeza* startUp()
    {
        auto* root = new Cirra_Vedezoror_Rarizedeza;
        stage->addChild(root);
        StandInBackend::deliverStatuses();
        return root;
    }

    void installContent(int version, const QString& apkVersion = Application::version())
    {
        ConfigFixture::install(*env, ConfigFixture::document());
        writeRecord(*env, {{QStringLiteral("version"), version},
                           {QStringLiteral("date"), QStringLiteral("2024-05-01")},
                           {QStringLiteral("description"), QStringLiteral("Spring")},
                           {QStringLiteral("apkVersion"), apkVersion}});
    }

    GlobalModel& global() { return *ConfigModel::getInstance()->getGlobalModel(); }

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
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void startsUpOnInstalledContentAndEndsOnTheBackground()
    {
        installContent(3);
        Settings::instance().set(QStringLiteral("device-id"), QStringLiteral("KIOSK-7"));
        auto* root = new Cirra_Vedezoror_Rarizedeza;
        stage->addChild(root);
        QVERIFY2(!anyLineContains(desktopLog(), QStringLiteral("loadConfig")),
                 "the answer comes after the call");
        StandInBackend::deliverStatuses();

        const QString v = Application::version();
        const QString payload = QStringLiteral("2024-05-01,Spring,%1,%1,false,desktop").arg(v);
        QCOMPARE(desktopLog(),
                 (QStringList{
                     TAG + QStringLiteral("deviceId: KIOSK-7"),
                     TAG + QStringLiteral("apkVersion: ") + v,
                     TAG + QStringLiteral("stage size: 1280x800"),
                     QStringLiteral("NativeExtension: LOAD_WITHOUT_DOWNLOAD: ") + payload,
                     TAG + QStringLiteral("onAssetLoadOnly data: ") + payload,
                     TAG + QStringLiteral("did not update asset, get local version from native"),
                     TAG + QStringLiteral("loadConfig: ") + ConfigModel::getInstance()->assetsPath() +
                         QStringLiteral("document.json"),
                     TAG + QStringLiteral("storeID = StoreId"),
                     TAG + QStringLiteral("initviews"),
                     TAG + QStringLiteral("DEVICE OS IS = 4.1.2"),
                     TAG + QStringLiteral("DEVICE MAJOR IS = 4"),
                     TAG + QStringLiteral("DEVICE MINOR IS = 1"),
                     TAG + QStringLiteral("isOSCapable = false"),
                 }));
        ConfigModel* config = ConfigModel::getInstance();
        QCOMPARE(config->deviceId(), QStringLiteral("KIOSK-7"));
        QCOMPARE(global().assetVersion, 3);
        QCOMPARE(global().lastUpdatedDate, QStringLiteral("2024-05-01"));
        QCOMPARE(global().environment, QStringLiteral("desktop"));
        QCOMPARE(config->getTvModel()->title, QStringLiteral("TV"));
        QVERIFY(errorViews(root).empty());
        QVERIFY(root->background());
        QCOMPARE(root->background()->getBounds(), QRectF(0, 0, 1280, 800));
        QCOMPARE(readRecord(*env).value(QStringLiteral("apkVersion")).toString(), v);
        QVERIFY(!Pointer::isHidden());
    }

    void anErrorAnswerShowsTheBridgeMessageAndStops()
    {
        auto* root = startUp();
        const auto views = errorViews(root);
        QCOMPARE(views.size(), size_t(1));
        QCOMPARE(views[0]->message(), DesktopBackend::NO_CONTENT_MESSAGE);
        QCOMPARE(views[0]->label()->text(), DesktopBackend::NO_CONTENT_MESSAGE);
        QCOMPARE(views[0]->label()->defaultTextFormat().color, std::optional<quint32>(0xFFFFFF));
        QCOMPARE(views[0]->label()->defaultTextFormat().size, std::optional<double>(20));
        QCOMPARE(root->numChildren(), 1);
        QVERIFY(!root->background());
        QVERIFY(!anyLineContains(desktopLog(), QStringLiteral("loadConfig")));
        // Centred on black, covering the whole screen.
        const QRectF label = views[0]->label()->getBounds();
        QVERIFY(qAbs(label.center().x() - 640) < 1 && qAbs(label.center().y() - 400) < 1);
        QCOMPARE(stage->snapshot().pixelColor(5, 5), QColor(Qt::black));
        // Above it, larger, the sentence for whoever stands in front of the display.
        const StyledLabel* notice = views[0]->noticeLabel();
        QCOMPARE(notice->text(), ErrorView::UPDATING_NOTICE);
        QVERIFY(*notice->defaultTextFormat().size > *views[0]->label()->defaultTextFormat().size);
        const QRectF noticeBounds = notice->getBounds();
        QVERIFY(qAbs(noticeBounds.center().x() - 640) < 1);
        QCOMPARE(noticeBounds.bottom() + ErrorView::NOTICE_GAP, label.top());
        QVERIFY(noticeBounds.top() > 0);
    }

    void theErrorScreenShowsTheMessageAsItStands_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("markup stays text") << QStringLiteral("Server said <b>no</b> & left") << false;
        QTest::newRow("two lines") << QStringLiteral("first line\nsecond line") << false;
        QTest::newRow("long") << QStringLiteral("The content server could not be reached. ").repeated(6)
                              << true;
    }

    void theErrorScreenShowsTheMessageAsItStands()
    {
        QFETCH(QString, message);
        QFETCH(bool, wraps);
        StandInBackend* backend = StandInBackend::install();
        backend->versionAnswers = {{QStringLiteral("ERROR"), message}};
        const auto views = errorViews(startUp());
        QCOMPARE(views.size(), size_t(1));
        const AboutViewLabel* label = views[0]->label();
        QCOMPARE(label->text(), message);
        QVERIFY(label->width() <= ErrorView::MAX_TEXT_WIDTH + 0.5);
        QCOMPARE(label->wordWrap(), wraps);
        QVERIFY(qAbs(label->getBounds().center().x() - 640) < 1);
    }

    void aSecondErrorAddsNothing()
    {
        StandInBackend* backend = StandInBackend::install();
        backend->versionAnswers = {{QStringLiteral("ERROR"), QStringLiteral("first")}};
        auto* root = startUp();
        backend->post(QStringLiteral("ERROR"), QStringLiteral("second"));
        StandInBackend::deliverStatuses();
        const auto views = errorViews(root);
        QCOMPARE(views.size(), size_t(1));
        QCOMPARE(views[0]->message(), QStringLiteral("first"));
        QVERIFY(backend->logLines.contains(TAG + QStringLiteral("error: first")));
    }

    // With nothing installed the kiosk asks again by itself, ever less often, and shows when.
    void withoutContentTheCheckIsTriedAgainLater()
    {
        const QList<double> delays{30, 60, 120, 240, 480, 900, 900};
        StandInBackend* backend = StandInBackend::install();
        for (qsizetype i = 0; i <= delays.size(); ++i)
            backend->versionAnswers.append(
                {QStringLiteral("ERROR"), QStringLiteral("unreachable %1").arg(i)});
        auto* root = startUp();
        for (qsizetype i = 0; i < delays.size(); ++i) {
            const auto views = errorViews(root);
            QCOMPARE(views.size(), size_t(1));
            QCOMPARE(views[0]->message(), QStringLiteral("unreachable %1").arg(i));
            auto* countdown =
                qobject_cast<RetryCountdown*>(views[0]->getChildAt(views[0]->numChildren() - 1));
            QVERIFY(countdown);
            const int whole = int(delays[i]);
            QCOMPARE(countdown->text(), QStringLiteral("Trying again in %1:%2.")
                                            .arg(whole / 60)
                                            .arg(whole % 60, 2, 10, QLatin1Char('0')));
            const int checks = int(backend->callNames().count(QStringLiteral("checkVersion")));
            Clock::instance().advance(delays[i] - 0.5);
            StandInBackend::deliverStatuses();
            QCOMPARE(countdown->text(), QStringLiteral("Trying again in 0:01."));
            QCOMPARE(backend->callNames().count(QStringLiteral("checkVersion")), checks);
            Clock::instance().advance(1);
            StandInBackend::deliverStatuses();
            QCOMPARE(backend->callNames().count(QStringLiteral("checkVersion")), checks + 1);
        }
        QCOMPARE(errorViews(root).size(), size_t(1));
        QCOMPARE(backend->callNames().count(QStringLiteral("startShutDownService")), 1);
    }

    void aRetriedCheckThatFindsContentStartsTheApp()
    {
        StandInBackend* backend = StandInBackend::install();
        backend->versionAnswers = {{QStringLiteral("ERROR"), QStringLiteral("unreachable")},
                                   {QStringLiteral("LOAD_WITHOUT_DOWNLOAD"), QString()}};
        auto* root = startUp();
        QCOMPARE(errorViews(root).size(), size_t(1));
        // Content copied in by hand meanwhile.
        ConfigFixture::install(*env, ConfigFixture::document());
        Clock::instance().advance(Cirra_Vedezoror_Rarizedeza::FIRST_RETRY_SECONDS + 0.5);
        StandInBackend::deliverStatuses();
        QVERIFY(errorViews(root).empty());
        QVERIFY(root->background());
    }

    // A version check that has not answered when the grace ends holds no kiosk that has
    // content it can start on: it starts, and the answer that comes later starts nothing a
    // second time. Without such content there is nothing to start.
    void aVersionCheckAnsweredAfterTheGrace_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("logged");
        QTest::newRow("content installed")
            << QStringLiteral("good") << QStringLiteral("goes on in the background");
        QTest::newRow("content the app cannot read")
            << QStringLiteral("unreadable")
            << QStringLiteral("the installed content cannot be used (document.json");
        QTest::newRow("nothing installed") << QStringLiteral("none") << QString();
    }

    void aVersionCheckAnsweredAfterTheGrace()
    {
        QFETCH(QString, installed);
        QFETCH(QString, logged);
        Settings::instance().set(QStringLiteral("update-grace"),
                                 QString::number(RootStartUp::UPDATE_GRACE_SECONDS));
        StandInBackend* backend = StandInBackend::install();
        if (installed == QLatin1String("good"))
            ConfigFixture::install(*env, ConfigFixture::document());
        if (installed == QLatin1String("unreadable"))
            ConfigFixture::install(*env, QJsonObject());
        auto* root = startUp();
        Clock::instance().advance(RootStartUp::UPDATE_GRACE_SECONDS - 0.1);
        QVERIFY(!root->background());
        Clock::instance().advance(0.2);
        const bool starts = installed == QLatin1String("good");
        QCOMPARE(root->background() != nullptr, starts);
        QCOMPARE(backend->logLines.filter(QStringLiteral("loadConfig: ")).size(), starts ? 1 : 0);
        if (!logged.isEmpty())
            QCOMPARE(backend->logLines.filter(logged).size(), 1);
        if (!starts)
            return;
        backend->post(QStringLiteral("LOAD_WITHOUT_DOWNLOAD"), QString());
        StandInBackend::deliverStatuses();
        QVERIFY(root->background());
        QCOMPARE(backend->logLines.filter(QStringLiteral("loadConfig: ")).size(), 1);
        QCOMPARE(backend->logLines.filter(QStringLiteral("answered without a download")).size(), 1);
    }

    void anErrorAfterStartUpShowsOnTopOnce()
    {
        StandInBackend* backend = StandInBackend::install();
        backend->versionAnswers = {{QStringLiteral("LOAD_WITHOUT_DOWNLOAD"), QString()}};
        ConfigFixture::install(*env, ConfigFixture::document());
        auto* root = startUp();
        QVERIFY(root->background());
        backend->post(QStringLiteral("ERROR"), QStringLiteral("late"));
        backend->post(QStringLiteral("ERROR"), QStringLiteral("later"));
        StandInBackend::deliverStatuses();
        const auto views = errorViews(root);
        QCOMPARE(views.size(), size_t(1));
        QCOMPARE(views[0]->message(), QStringLiteral("late"));
        QCOMPARE(root->getChildAt(root->numChildren() - 1), views[0]);
        // Content is installed: the error stays and nothing is tried again.
        QVERIFY(!qobject_cast<RetryCountdown*>(views[0]->getChildAt(views[0]->numChildren() - 1)));
    }

    void anApplicationUpdateRewritesTheVersionRecord()
    {
        installContent(4, QStringLiteral("0.9"));
        startUp();
        const QJsonObject expected{{QStringLiteral("version"), 4},
                                   {QStringLiteral("date"), QStringLiteral("2024-05-01")},
                                   {QStringLiteral("description"), QStringLiteral("Spring")},
                                   {QStringLiteral("apkVersion"), Application::version()}};
        QCOMPARE(readRecord(*env), expected);
        QVERIFY(anyLineContains(desktopLog(), QStringLiteral("NativeExtension: savedVersion: 4")));
        QVERIFY(desktopLog().contains(TAG + QStringLiteral("track new APK update")));
        const QJsonArray events = queuedEvents();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0][QStringLiteral("category")].toString(), QStringLiteral("APK Update"));
        QCOMPARE(events[0][QStringLiteral("action")].toString(), Application::version());
        QCOMPARE(events[0][QStringLiteral("label")].toString(), Application::version());

        // The next start finds the record up to date and leaves it alone.
        stage.reset();
        const AppContext nextStart;
        stage = std::make_unique<Stage>();
        QVERIFY(Storage::writeFile(DeviceLog::filePath(), ""));
        startUp();
        QVERIFY(anyLineContains(desktopLog(), QStringLiteral(",false,desktop")));
        QVERIFY(!anyLineContains(desktopLog(), QStringLiteral("savedVersion")));
        QVERIFY(!anyLineContains(desktopLog(), QStringLiteral("track new APK update")));
        QCOMPARE(readRecord(*env), expected);
        QCOMPARE(queuedEvents().size(), 1);
        stage.reset();
    }

    void theRecordIsRewrittenOnlyForAnUpdatedApplication_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("saved");
        QTest::newRow("true") << QStringLiteral("true") << true;
        QTest::newRow("false") << QStringLiteral("false") << false;
        QTest::newRow("TRUE") << QStringLiteral("TRUE") << false;
    }

    void theRecordIsRewrittenOnlyForAnUpdatedApplication()
    {
        QFETCH(QString, flag);
        QFETCH(bool, saved);
        StandInBackend* backend = StandInBackend::install();
        backend->localAssetVersion = 6;
        backend->versionAnswers = {{QStringLiteral("LOAD_WITHOUT_DOWNLOAD"),
                                    QStringLiteral("May 1,New shows,2.0.0,2.0.0,%1,LIVE").arg(flag)}};
        ConfigFixture::install(*env, ConfigFixture::document());
        startUp();
        QCOMPARE(backend->callNames().contains(QStringLiteral("saveJson")), saved);
        if (!saved)
            return;
        const auto save = *std::find_if(backend->calls.begin(), backend->calls.end(),
                                        [](const auto& c) { return c.first == QLatin1String("saveJson"); });
        QCOMPARE(save.second.value(0).toString(), QStringLiteral("version.json"));
        QCOMPARE(QJsonDocument::fromJson(save.second.value(1).toString().toUtf8()).object(),
                 (QJsonObject{{QStringLiteral("version"), 6},
                              {QStringLiteral("date"), QStringLiteral("May 1")},
                              {QStringLiteral("description"), QStringLiteral("New shows")},
                              {QStringLiteral("apkVersion"), QStringLiteral("2.0.0")}}));
    }

    void aMissingPayloadKeepsTheDefaults()
    {
        StandInBackend* backend = StandInBackend::install();
        backend->localAssetVersion = 2;
        backend->versionAnswers = {{QStringLiteral("LOAD_WITHOUT_DOWNLOAD"), QString()}};
        ConfigFixture::install(*env, ConfigFixture::document());
        auto* root = startUp();
        QCOMPARE(global().lastUpdatedDate, QStringLiteral("-"));
        QCOMPARE(global().updateDescription, QStringLiteral("-"));
        QCOMPARE(global().environment, QStringLiteral("-"));
        QCOMPARE(global().apkVersion, Application::version());
        QCOMPARE(global().assetVersion, 2);
        QVERIFY(!anyLineContains(backend->logLines, QStringLiteral("onAssetLoadOnly")));
        QVERIFY(!backend->callNames().contains(QStringLiteral("saveJson")));
        QVERIFY(root->background());
    }

    void theBridgeIsAskedInOrder()
    {
        StandInBackend* backend = StandInBackend::install();
        startUp();
        QStringList asked = backend->callNames();
        asked.removeAll(QStringLiteral("logcat"));
        QCOMPARE(asked, (QStringList{QStringLiteral("getDeviceId"), QStringLiteral("startShutDownService"),
                                     QStringLiteral("checkVersion")}));
    }

    void theBridgeDeviceIdReplacesTheDefaultUnlessEmpty_data()
    {
        QTest::addColumn<QString>("bridgeId");
        QTest::addColumn<QString>("deviceId");
        QTest::newRow("empty") << QString() << QStringLiteral("development machine");
        QTest::newRow("given") << QStringLiteral("IMEI-35-209900-176148-1")
                               << QStringLiteral("IMEI-35-209900-176148-1");
    }

    void theBridgeDeviceIdReplacesTheDefaultUnlessEmpty()
    {
        QFETCH(QString, bridgeId);
        QFETCH(QString, deviceId);
        StandInBackend* backend = StandInBackend::install();
        backend->deviceId = bridgeId;
        startUp();
        QCOMPARE(ConfigModel::getInstance()->deviceId(), deviceId);
        QCOMPARE(backend->logLines.value(0), TAG + QStringLiteral("deviceId: ") + bridgeId);
    }

    void aDownloadStoresItsFieldsAndHandsOverTheLocation()
    {
        StandInBackend* backend = StandInBackend::install();
        backend->versionAnswers = {
            {QStringLiteral("DOWNLOAD"),
             QStringLiteral("5,http://content.test/5.zip,true,May 1,New,6,4,1.1,1.2,true,LIVE")}};
        startUp();
        QVERIFY(backend->logLines.contains(TAG + QStringLiteral("_isApkNew:  true")));
        QVERIFY(backend->logLines.contains(TAG + QStringLiteral("assetsLoc: http://content.test/5.zip")));
        QCOMPARE(global().apkVersion, QStringLiteral("1.1"));
        QCOMPARE(global().latestApkVersion, QStringLiteral("1.2"));
        QCOMPARE(global().lastUpdatedDate, QStringLiteral("May 1"));
        QCOMPARE(global().environment, QStringLiteral("LIVE"));
    }

    void aBrokenDocumentShowsTheFault_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("fault");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("the file does not exist");
        QTest::newRow("a folder") << QByteArray("folder") << QStringLiteral("Could not read");
        QTest::newRow("not JSON") << QByteArray(R"({"global": {)") << QStringLiteral("it is not valid JSON");
        QTest::newRow("not an object")
            << QByteArray("[1, 2]") << QStringLiteral("it does not hold a JSON object");
        QTest::newRow("required object missing")
            << QJsonDocument(
                   ConfigFixture::edited(ConfigFixture::document(), QStringLiteral("sections.promo")))
                   .toJson()
            << QStringLiteral("the required object \"sections.promo\" is missing");
    }

    void aBrokenDocumentShowsTheFault()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, fault);
        installContent(3);
        const QString file = ConfigFixture::installedPath(*env, QStringLiteral("document.json"));
        QFile::remove(file);
        if (document == "folder")
            QDir().mkpath(file);
        else if (!document.isNull())
            ConfigFixture::install(*env, document);
        auto* root = startUp();
        const auto views = errorViews(root);
        QCOMPARE(views.size(), size_t(1));
        const QString message = views[0]->message();
        QVERIFY2(message.contains(QStringLiteral("document.json")) && message.contains(fault),
                 qPrintable(message));
        QVERIFY(message.contains(file));
        const QStringList log = desktopLog();
        QVERIFY(log.contains(TAG + QStringLiteral("error: ") +
                             QString(message).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
        QVERIFY(!anyLineContains(log, QStringLiteral("storeID")));
        QVERIFY(!anyLineContains(log, QStringLiteral("initviews")));
        QVERIFY(!root->background());
        QCOMPARE(views[0]->noticeLabel()->text(), ErrorView::BROKEN_CONTENT_NOTICE);
    }

    void aBrokenTrackingConfigurationShowsTheFault_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("fault");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("could not be read");
        QTest::newRow("not JSON") << QByteArray("{") << QStringLiteral("is not valid JSON");
        QTest::newRow("no tracking object")
            << QByteArray("{}") << QStringLiteral("has no \"tracking\" object");
    }

    void aBrokenTrackingConfigurationShowsTheFault()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, fault);
        installContent(3);
        const QString file = ConfigFixture::installedPath(*env, TrackingManager::CONFIG_FILE);
        QFile::remove(file);
        if (!config.isNull())
            QVERIFY(Storage::writeFile(file, config));
        auto* root = startUp();
        const auto views = errorViews(root);
        QCOMPARE(views.size(), size_t(1));
        QVERIFY2(views[0]->message().contains(QStringLiteral("tracking configuration")) &&
                     views[0]->message().contains(fault),
                 qPrintable(views[0]->message()));
        QCOMPARE(views[0]->noticeLabel()->text(), ErrorView::BROKEN_CONTENT_NOTICE);
        QVERIFY(!anyLineContains(desktopLog(), QStringLiteral("initviews")));
        QVERIFY(!root->background());
    }

    void hideMouseHidesThePointerForTheRun_data()
    {
        QTest::addColumn<QJsonValue>("hideMouse");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("true") << QJsonValue(true) << true;
        QTest::newRow("false") << QJsonValue(false) << false;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
    }

    void hideMouseHidesThePointerForTheRun()
    {
        QFETCH(QJsonValue, hideMouse);
        QFETCH(bool, hidden);
        installContent(1);
        ConfigFixture::install(*env, ConfigFixture::edited(ConfigFixture::document(),
                                                           QStringLiteral("global.hide_mouse"), hideMouse));
        startUp();
        QCOMPARE(Pointer::isHidden(), hidden);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
