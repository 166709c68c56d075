#include "ane/DeviceLog.h"
#include "ane/NativeExtension.h"
#include "app/Application.h"
#include "content/ContentVersions.h"
#include "content/InstalledContent.h"
#include "content/StartRecord.h"
#include "content/ZipUtil.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "support/ConfigFixture.h"
#include "support/ContentServer.h"
#include "support/HostileServer.h"
#include "support/PartialServer.h"
#include "support/SignalRecorder.h"
#include "support/SmallDisk.h"
#include "support/StageQueries.h"
#include "support/TestEnvironment.h"
#include "support/ZipBuilder.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/shell/ErrorView.h"
#include "tablet/android/shell/RetryCountdown.h"
#include "tablet/android/shell/RootStartUp.h"
#include "tablet/android/shell/ZippedAssetDownloadView.h"

#include <QDir>
#include <QJsonDocument>
#include <QtTest>

namespace {
/// A complete content package of `version`: the fixture's documents and a marker picture.
QByteArray package(int version, int padding = 0)
{
    const QString root = ConfigFixture::contentRoot() + QStringLiteral("/cirra_assets/");
    return ZipBuilder()
        .folder(QStringLiteral("cirra_assets/"))
        .file(QStringLiteral("cirra_assets/document.json"),
              Storage::readFile(root + QStringLiteral("document.json")))
        .file(QStringLiteral("cirra_assets/tracking_config.json"),
              Storage::readFile(root + QStringLiteral("tracking_config.json")))
        .file(QStringLiteral("cirra_assets/images/version.png"), QByteArray::number(version))
        .file(QStringLiteral("cirra_assets/videos/filler.mp4"), QByteArray(padding, 'v'))
        .build();
}

QStringList logLines()
{
    QStringList lines;
    for (const QString& line :
         QString::fromUtf8(Storage::readFile(DeviceLog::filePath())).split(QLatin1Char('\n')))
        lines << line.section(QLatin1Char(' '), 1);
    return lines;
}
} // namespace

class TestContentUpdate : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<ContentServer> server;

    void install(int version)
    {
        ConfigFixture::install(*env, ConfigFixture::document());
        const QJsonObject record{{QStringLiteral("version"), version},
                                 {QStringLiteral("apkVersion"), Application::version()}};
        QVERIFY(Storage::writeFile(Storage::privatePath(QStringLiteral("version.json")),
                                   QJsonDocument(record).toJson()));
    }

    int recordedVersion() const
    {
        return QJsonDocument::fromJson(
                   Storage::readFile(Storage::privatePath(QStringLiteral("version.json"))))
            .object()
            .value(QStringLiteral("version"))
            .toInt(-1);
    }

    QString installedMarker() const
    {
        return QString::fromUtf8(Storage::readFile(
            QDir(env->storageRoot()).filePath(QStringLiteral("cirra_assets/images/version.png"))));
    }

    Cirra_Vedezoror_Rarizedeza* startUp()
    {
        auto* root = new Cirra_Vedezoror_Rarizedeza;
        stage->addChild(root);
        return root;
    }

    /// Starts up and records the status text each time a version is extracted.
    QStringList startUpToTheApp(Cirra_Vedezoror_Rarizedeza*& root)
    {
        QStringList texts;
        QObject guard;
        // Read once the extraction's handlers (the progress screen's among them) have run.
        ZipUtil::sigWriteToStorageComplete.add(
            [&] {
                QMetaObject::invokeMethod(
                    &guard, [&] { texts << root->assetsDownloadView()->statusText(); }, Qt::QueuedConnection);
            },
            &guard);
        root = startUp();
        [&] { QVERIFY(TestEnvironment::stepUntil([&] { return root->background() != nullptr; })); }();
        return texts;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        stage = std::make_unique<Stage>();
        server = std::make_unique<ContentServer>();
        Settings::instance().set(QStringLiteral("content-server"), server->manifestUrl().toString());
    }

    void cleanup()
    {
        stage.reset();
        server.reset();
        env.reset();
    }

    void aNewInstallClimbsToTheLatestAndStartsTheApp()
    {
        server->publish(1, package(1));
        server->publish(2, package(2));
        Cirra_Vedezoror_Rarizedeza* root = nullptr;
        const QStringList texts = startUpToTheApp(root);
        const QString welcome = ZippedAssetDownloadView::WELCOME_TEXT + QStringLiteral("finished.");
        QCOMPARE(texts,
                 (QStringList{welcome,
                              welcome + QStringLiteral("\nDownloading content version: 2... finished.")}));
        QCOMPARE(server->requests(ContentServer::MANIFEST), 2);
        QCOMPARE(recordedVersion(), 2);
        QCOMPARE(installedMarker(), QStringLiteral("2"));
        QCOMPARE(ConfigModel::getInstance()->getGlobalModel()->assetVersion, 2);
        QCOMPARE(ConfigModel::getInstance()->getGlobalModel()->lastUpdatedDate, QStringLiteral("2026-12-02"));
        QVERIFY(!root->assetsDownloadView());
        const QStringList lines = logLines();
        QCOMPARE(lines.filter(QStringLiteral("not up to date, download next latest version")).size(), 1);
        QVERIFY2(lines.filter(QStringLiteral("track new ASSETS update")).isEmpty(),
                 "a first install is no update");
    }

    void theVersionLoop_data()
    {
        QTest::addColumn<int>("installed");
        QTest::addColumn<int>("latest");
        QTest::addColumn<int>("checks");
        QTest::addColumn<QString>("text");
        QTest::newRow("latest equal to the download: one pass")
            << 4 << 5 << 1
            << QStringLiteral("Current content version: 4, latest content version: 5. \n"
                              "Downloading content version: 5... finished.");
        QTest::newRow("current 3, latest 5")
            << 3 << 5 << 2
            << QStringLiteral("Current content version: 3, latest content version: 5. \n"
                              "Downloading content version: 4... finished.\n"
                              "Downloading content version: 5... finished.");
        QTest::newRow("downloaded 3, latest 5: two more checks")
            << 2 << 5 << 3
            << QStringLiteral("Current content version: 2, latest content version: 5. \n"
                              "Downloading content version: 3... finished.\n"
                              "Downloading content version: 4... finished.\n"
                              "Downloading content version: 5... finished.");
    }

    void theVersionLoop()
    {
        QFETCH(int, installed);
        QFETCH(int, latest);
        QFETCH(int, checks);
        QFETCH(QString, text);
        install(installed);
        for (int v = 1; v <= latest; ++v)
            server->publish(v, package(v));
        Cirra_Vedezoror_Rarizedeza* root = nullptr;
        const QStringList texts = startUpToTheApp(root);
        QVERIFY(!texts.isEmpty());
        QCOMPARE(texts.last(), text);
        QCOMPARE(server->requests(ContentServer::MANIFEST), checks);
        for (int v = 1; v <= latest; ++v)
            QCOMPARE(server->requests(server->archiveName(v)), v > installed ? 1 : 0);
        QCOMPARE(recordedVersion(), latest);
        QCOMPARE(installedMarker(), QString::number(latest));
        QCOMPARE(ConfigModel::getInstance()->getGlobalModel()->assetVersion, latest);
        QCOMPARE(logLines().filter(QStringLiteral("track new ASSETS update")).size(), 1);
    }

    void aFailedDownloadStopsOnTheFailureText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("checksum differs") << QStringLiteral("checksum");
        QTest::newRow("server fails mid-download") << QStringLiteral("drop");
    }

    void aFailedDownloadStopsOnTheFailureText()
    {
        QFETCH(QString, kind);
        const QByteArray archive = package(1, 200 * 1024);
        PartialServer dropping(archive, archive.size() / 2, PartialServer::Ending::Close);
        if (kind == QLatin1String("checksum"))
            server->publish(1, archive, {{QStringLiteral("sha256"), QString(64, QLatin1Char('0'))}});
        else
            server->publish(1, archive, {{QStringLiteral("archive"), dropping.url().toString()}});
        auto* root = startUp();
        SignalRecorder<const QString&> stopped(root->stoppedSig);
        QTRY_COMPARE(stopped.count(), 1);
        ZippedAssetDownloadView* view = root->assetsDownloadView();
        QVERIFY(view);
        QVERIFY(view->isFailureShown());
        QVERIFY(!root->background());
        QCOMPARE(recordedVersion(), -1);
        QVERIFY(!QFileInfo::exists(QDir(env->storageRoot()).filePath(QStringLiteral("cirra_assets"))));
        QCOMPARE(server->requests(ContentServer::MANIFEST), 1);
    }

    // The guard at the root's starts: an update that reaches the home menu is kept; a start
    // that finds three earlier ones missed it on the new version goes back to the last good one.
    void theCrashLoopGuardRunsAtEachStart()
    {
        server->publish(1, package(1));
        Cirra_Vedezoror_Rarizedeza* root = nullptr;
        startUpToTheApp(root);
        server->publish(2, package(2));
        stage = std::make_unique<Stage>();
        startUpToTheApp(root);
        QCOMPARE(installedMarker(), QStringLiteral("2"));
        QVERIFY(TestEnvironment::stepUntil([] { return !QFileInfo::exists(StartRecord::path()); }));
        // As three starts that crashed before the home menu leave it.
        const QString current = ContentVersions(env->storageRoot()).current();
        QVERIFY(Storage::writeFile(
            StartRecord::path(),
            QJsonDocument(QJsonObject{{QStringLiteral("version"), current}, {QStringLiteral("starts"), 3}})
                .toJson()));
        stage = std::make_unique<Stage>();
        startUpToTheApp(root);
        QCOMPARE(installedMarker(), QStringLiteral("1"));
        QCOMPARE(recordedVersion(), 1);
        QVERIFY(!logLines().filter(QStringLiteral("StartRecord: 3 starts in a row")).isEmpty());
        QVERIFY(!root->assetsDownloadView());
        QCOMPARE(server->requests(server->archiveName(2)), 1);
    }

    // A full private folder never blanks the kiosk. Full before the update, the kiosk runs
    // on what it has without downloading. Filled during the download, the new version is
    // not switched in (its trial could not be recorded, so the crash-loop guard would be
    // off). Filled right after the switch, the kiosk runs on the new version, whose stamp
    // says what it is: the next start does not download it again. The last good version
    // is kept to fall back on.
    void aFullPrivateFolderNeverBlanksTheKiosk_data()
    {
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("runsOn");
        QTest::addColumn<int>("downloads");
        QTest::addColumn<QString>("logged");
        QTest::newRow("full before the update")
            << QStringLiteral("before") << QStringLiteral("1") << 0
            << QStringLiteral("the private folder cannot take the version record");
        QTest::newRow("filled during the download") << QStringLiteral("download") << QStringLiteral("1") << 1
                                                    << QStringLiteral("the start record cannot be written");
        QTest::newRow("filled right after the switch")
            << QStringLiteral("switch") << QStringLiteral("2") << 1
            << QStringLiteral("the installed content's stamp holds version 2");
    }

    void aFullPrivateFolderNeverBlanksTheKiosk()
    {
        QFETCH(QString, filled);
        QFETCH(QString, runsOn);
        QFETCH(int, downloads);
        QFETCH(QString, logged);
        const bool fullBeforeTheUpdate = filled != QLatin1String("switch");
        SmallDisk disk(1 << 20);
        SMALL_DISK_OR_SKIP(disk);
        // A disk of its own for the log, so that what the app says stays readable.
        SmallDisk logs(4 << 20, QFileInfo(DeviceLog::filePath()).path().replace(env->dataDir(), disk.path()));
        SMALL_DISK_OR_SKIP(logs);
        Settings::instance().set(QStringLiteral("data-dir"), disk.path());
        server->publish(1, package(1));
        Cirra_Vedezoror_Rarizedeza* root = nullptr;
        startUpToTheApp(root);
        const ContentVersions versions(env->storageRoot());
        const QString first = versions.current();

        server->publish(2, package(2));
        QObject guard;
        if (filled == QLatin1String("before"))
            disk.fill();
        else if (filled == QLatin1String("download"))
            ZipUtil::sigZipLoaded.add([&] { disk.fill(); }, &guard);
        else
            ZipUtil::sigWriteToStorageComplete.add([&] { disk.fill(); }, &guard);
        for (int start = 0; start < 2; ++start) {
            stage = std::make_unique<Stage>();
            startUpToTheApp(root);
            ZipUtil::sigZipLoaded.removeGuarded(&guard);
            ZipUtil::sigWriteToStorageComplete.removeGuarded(&guard);
            QCOMPARE(installedMarker(), runsOn);
            QVERIFY(childrenOf<ErrorView>(root).isEmpty());
            QCOMPARE(InstalledContent::read([](const QString&) {}).version, runsOn.toInt());
            QCOMPARE(versions.current() == first, fullBeforeTheUpdate);
            QCOMPARE(versions.previous(), fullBeforeTheUpdate ? QString() : first);
        }
        QVERIFY2(!logLines().filter(logged).isEmpty(), qPrintable(logged));
        QCOMPARE(server->requests(server->archiveName(2)), downloads);
    }

    void aFirstInstallWhoseDownloadFailedTriesAgain()
    {
        const QByteArray archive = package(1);
        server->publish(1, archive);
        server->put(server->archiveName(1), QByteArray(archive.size(), 'x'));
        auto* root = startUp();
        QTRY_VERIFY(root->assetsDownloadView() && root->assetsDownloadView()->isFailureShown());
        ZippedAssetDownloadView* failed = root->assetsDownloadView();
        auto* countdown = qobject_cast<RetryCountdown*>(failed->getChildAt(failed->numChildren() - 1));
        QVERIFY(countdown);
        QCOMPARE(countdown->text(), QStringLiteral("Trying again in 0:30."));
        // The server has the package right by the time the kiosk asks again.
        server->put(server->archiveName(1), archive);
        Clock::instance().advance(Cirra_Vedezoror_Rarizedeza::FIRST_RETRY_SECONDS + 0.5);
        QVERIFY(TestEnvironment::stepUntil([&] { return root->background() != nullptr; }));
        QCOMPARE(recordedVersion(), 1);
        QCOMPARE(server->requests(ContentServer::MANIFEST), 2);
    }

    void aFailedUpdateOverInstalledContentShowsItsTextThenRunsOnTheContent()
    {
        install(1);
        server->publish(1, package(1));
        server->publish(2, package(2), {{QStringLiteral("sha256"), QString(64, QLatin1Char('0'))}});
        auto* root = startUp();
        SignalRecorder<const QString&> stopped(root->stoppedSig);
        QTRY_VERIFY(root->assetsDownloadView() && root->assetsDownloadView()->isFailureShown());
        Clock::instance().advance(Cirra_Vedezoror_Rarizedeza::FAILED_UPDATE_SHOWN_SECONDS - 0.1);
        QVERIFY(!root->background());
        Clock::instance().advance(0.2);
        QTRY_VERIFY(root->background());
        QVERIFY(!root->assetsDownloadView());
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(recordedVersion(), 1);
        QVERIFY(logLines().filter(QStringLiteral("track new ASSETS update")).isEmpty());
    }

    // Size and checksum match, but the app could not read the new documents: the package is
    // refused like a damaged one and the kiosk stays on the version it has.
    void aPackageWhoseDocumentsTheAppRefusesIsNotInstalled_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("document not JSON") << QStringLiteral("document.json") << QByteArray("{\"global\": [")
                                           << QStringLiteral("not valid JSON");
        QTest::newRow("document the reader refuses") << QStringLiteral("document.json") << QByteArray("{}")
                                                     << QStringLiteral("document.json is refused");
        QTest::newRow("tracking without its object")
            << QStringLiteral("tracking_config.json") << QByteArray("{\"tracking\": 3}")
            << QStringLiteral("no \"tracking\" object");
    }

    void aPackageWhoseDocumentsTheAppRefusesIsNotInstalled()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, content);
        QFETCH(QString, refusal);
        install(1);
        const QByteArray installedDocument = Storage::readFile(ConfigFixture::installedPath(*env, entry));
        const QString root = ConfigFixture::contentRoot() + QStringLiteral("/cirra_assets/");
        ZipBuilder bad;
        for (const QString& name : {QStringLiteral("document.json"), QStringLiteral("tracking_config.json")})
            bad.file(QStringLiteral("cirra_assets/") + name,
                     name == entry ? content : Storage::readFile(root + name));
        server->publish(2, bad.file(QStringLiteral("cirra_assets/images/version.png"), "2").build());
        auto* root_ = startUp();
        QTRY_VERIFY(root_->assetsDownloadView() && root_->assetsDownloadView()->isFailureShown());
        QVERIFY2(!logLines().filter(refusal).isEmpty(),
                 qPrintable(logLines().filter(QStringLiteral("ZipUtil")).join(u'\n')));
        QCOMPARE(Storage::readFile(ConfigFixture::installedPath(*env, entry)), installedDocument);
        QVERIFY(!QFileInfo::exists(ConfigFixture::installedPath(*env, QStringLiteral("images/version.png"))));
        QCOMPARE(recordedVersion(), 1);
        Clock::instance().advance(Cirra_Vedezoror_Rarizedeza::FAILED_UPDATE_SHOWN_SECONDS + 0.1);
        QTRY_VERIFY(root_->background());
    }

    // A slow update never holds a kiosk that has content: once the grace is over the
    // installed content starts, and the update goes on behind it. What it downloads is
    // checked as ever and goes in at the next start, without a second download; one that
    // fails only says so in the log; one whose app ends first stops with it.
    void aSlowUpdateGoesOnBehindTheInstalledContent_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("the archive arrives whole") << QStringLiteral("whole");
        QTest::newRow("the archive differs") << QStringLiteral("differs");
        QTest::newRow("the app ends first") << QStringLiteral("ended");
    }

    void aSlowUpdateGoesOnBehindTheInstalledContent()
    {
        QFETCH(QString, ending);
        const double grace = RootStartUp::UPDATE_GRACE_SECONDS;
        Settings::instance().set(QStringLiteral("update-grace"), QString::number(grace));
        server->publish(1, package(1));
        Cirra_Vedezoror_Rarizedeza* root = nullptr;
        startUpToTheApp(root);
        const ContentVersions versions(env->storageRoot());
        const QString first = versions.current();

        const QByteArray archive = package(2, 64 * 1024);
        HostileServer dripping(HostileServer::Mode::Drip, archive.size());
        dripping.setBody(archive);
        QJsonObject entry{{QStringLiteral("archive"), dripping.url().toString()}};
        if (ending == QLatin1String("differs"))
            entry.insert(QStringLiteral("sha256"), QString(64, QLatin1Char('0')));
        server->publish(2, archive, entry);
        stage = std::make_unique<Stage>();
        root = startUp();
        const double graceEnds = Clock::instance().now() + grace;
        QVERIFY(TestEnvironment::stepUntil([&] { return dripping.answering() == 1; }));
        // One byte every 2 s: never idle long enough to time out.
        while (Clock::instance().now() + 2 < graceEnds) {
            dripping.drip();
            Clock::instance().advance(2);
        }
        dripping.drip();
        Clock::instance().advance(graceEnds - 0.1 - Clock::instance().now());
        QVERIFY(root->assetsDownloadView());
        QVERIFY(!root->background());
        Clock::instance().advance(0.2);
        // At once, not after the download's own time-outs.
        QTRY_VERIFY(root->background());
        QVERIFY(!root->assetsDownloadView());
        QCOMPARE(installedMarker(), QStringLiteral("1"));
        QCOMPARE(ConfigModel::getInstance()->getGlobalModel()->assetVersion, 1);
        QVERIFY2(ConfigModel::getInstance()->getGlobalModel()->lastUpdatedDate !=
                     QStringLiteral("2026-12-02"),
                 "the about screen tells the installed version's date");
        QVERIFY(!logLines().filter(QStringLiteral("the update goes on in the background")).isEmpty());
        QCOMPARE(dripping.answering(), 1);

        QString why;
        if (ending == QLatin1String("ended")) {
            stage.reset();
            QTRY_COMPARE(dripping.answering(), 0);
        }
        dripping.drip(int(archive.size()));
        if (ending == QLatin1String("whole")) {
            QVERIFY(TestEnvironment::stepUntil([&] {
                return !logLines()
                            .filter(QStringLiteral("content version 2 is downloaded and checked"))
                            .isEmpty();
            }));
            QVERIFY2(!versions.staged(&why).isEmpty(), qPrintable(why));
        } else if (ending == QLatin1String("differs")) {
            QVERIFY(TestEnvironment::stepUntil(
                [&] { return !logLines().filter(QStringLiteral("in the background failed")).isEmpty(); }));
            QVERIFY(childrenOf<ErrorView>(root).isEmpty());
            QVERIFY(root->background());
        }
        // Nothing went in under the running app.
        QCOMPARE(installedMarker(), QStringLiteral("1"));
        QCOMPARE(recordedVersion(), 1);
        QCOMPARE(versions.current(), first);
        if (ending != QLatin1String("whole")) {
            QVERIFY(versions.staged(&why).isEmpty());
            QCOMPARE(why, QString());
            QCOMPARE(QDir(versions.pathOf(QString()))
                         .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks),
                     QStringList{first});
            return;
        }

        stage = std::make_unique<Stage>();
        startUpToTheApp(root);
        QCOMPARE(installedMarker(), QStringLiteral("2"));
        QCOMPARE(recordedVersion(), 2);
        QCOMPARE(ConfigModel::getInstance()->getGlobalModel()->assetVersion, 2);
        QCOMPARE(ConfigModel::getInstance()->getGlobalModel()->lastUpdatedDate, QStringLiteral("2026-12-02"));
        QCOMPARE(versions.previous(), first);
        QCOMPARE(dripping.connections(), 1);
        QVERIFY(!root->assetsDownloadView());
        QCOMPARE(logLines().filter(QStringLiteral("track new ASSETS update")).size(), 1);
    }

    // A climb whose next version is slow runs on the version that went in, and takes the
    // slow one in the background: what the app shows and tracks is the version it runs on.
    void aClimbWhoseNextVersionIsSlowRunsOnTheLastOneIn()
    {
        // Long enough that the quick version surely goes in first, however loaded the machine.
        const double grace = 30;
        Settings::instance().set(QStringLiteral("update-grace"), QString::number(grace));
        // The slow download stays silent over the whole grace: it must not end for that.
        Settings::instance().set(QStringLiteral("http-timeout"), QString::number(4 * grace));
        install(1);
        server->publish(1, package(1));
        server->publish(2, package(2));
        const QByteArray archive = package(3);
        HostileServer dripping(HostileServer::Mode::Drip, archive.size());
        dripping.setBody(archive);
        server->publish(3, archive, {{QStringLiteral("archive"), dripping.url().toString()}});
        auto* root = startUp();
        const double graceEnds = Clock::instance().now() + grace;
        QVERIFY(TestEnvironment::stepUntil([&] { return dripping.answering() == 1; }));
        QCOMPARE(recordedVersion(), 2);
        QVERIFY(root->assetsDownloadView());
        Clock::instance().advance(graceEnds + 0.1 - Clock::instance().now());
        QTRY_VERIFY(root->background());
        QCOMPARE(installedMarker(), QStringLiteral("2"));
        QCOMPARE(ConfigModel::getInstance()->getGlobalModel()->assetVersion, 2);
        QCOMPARE(ConfigModel::getInstance()->getGlobalModel()->lastUpdatedDate, QStringLiteral("2026-12-02"));
        QVERIFY(!logLines().filter(QStringLiteral("track new ASSETS update")).isEmpty());

        dripping.drip(int(archive.size()));
        QVERIFY(TestEnvironment::stepUntil([&] {
            return !logLines()
                        .filter(QStringLiteral("content version 3 is downloaded and checked"))
                        .isEmpty();
        }));
        QCOMPARE(installedMarker(), QStringLiteral("2"));
        stage = std::make_unique<Stage>();
        startUpToTheApp(root);
        QCOMPARE(installedMarker(), QStringLiteral("3"));
        QCOMPARE(recordedVersion(), 3);
        QCOMPARE(dripping.connections(), 1);
    }

    // An update that ends within the grace shows its new content at once, as ever.
    void aQuickUpdateShowsItsContentAtOnce()
    {
        Settings::instance().set(QStringLiteral("update-grace"),
                                 QString::number(RootStartUp::UPDATE_GRACE_SECONDS));
        server->publish(1, package(1));
        Cirra_Vedezoror_Rarizedeza* root = nullptr;
        startUpToTheApp(root);
        server->publish(2, package(2));
        stage = std::make_unique<Stage>();
        SignalRecorder<> written(ZipUtil::sigWriteToStorageComplete);
        const double started = Clock::instance().now();
        root = startUp();
        // Over the loopback the new version is in long before the grace would end.
        QTRY_COMPARE(written.count(), 1);
        QVERIFY(TestEnvironment::stepUntil([&] { return root->background() != nullptr; }));
        QVERIFY(Clock::instance().now() - started < RootStartUp::UPDATE_GRACE_SECONDS);
        QCOMPARE(installedMarker(), QStringLiteral("2"));
        QCOMPARE(recordedVersion(), 2);
        QString why;
        QVERIFY(ContentVersions(env->storageRoot()).staged(&why).isEmpty());
        QVERIFY(logLines().filter(QStringLiteral("the update goes on in the background")).isEmpty());
    }

    void updateOnlyEndsBeforeTheDocuments()
    {
        server->publish(1, package(1));
        auto* root = new Cirra_Vedezoror_Rarizedeza(Cirra_Vedezoror_Rarizedeza::StartMode::UpdateOnly);
        SignalRecorder<> ready(root->contentReadySig);
        stage->addChild(root);
        QVERIFY(TestEnvironment::stepUntil([&] { return ready.count() == 1; }));
        QCOMPARE(recordedVersion(), 1);
        QVERIFY(!root->background());
        QVERIFY(logLines().filter(QStringLiteral("loadConfig")).isEmpty());
    }
};

QTEST_MAIN(TestContentUpdate)
#include "tst_contentupdate.moc"
