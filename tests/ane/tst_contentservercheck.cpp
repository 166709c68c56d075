#include "ane/DesktopBackend.h"
#include "ane/DeviceLog.h"
#include "ane/NativeExtension.h"
#include "app/Application.h"
#include "content/StartRecord.h"
#include "content/ZipUtil.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "support/ContentServer.h"
#include "support/TestEnvironment.h"
#include "support/ZipBuilder.h"
#include "tablet/android/shell/DownloadPayload.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QTcpServer>
#include <QtTest>

namespace {
/// The first status the bridge dispatches after a version check: its code and text.
struct Answer {
    QString code;
    QString text;
};

class AnswerRecorder {
public:
    AnswerRecorder()
    {
        NativeExtension* ane = NativeExtension::getInstance();
        ane->downloadSig.add(
            [this](const NativeExtensionEvent& e) {
                seen.push_back({e.type, e.path});
            },
            &_guard);
        ane->loadWithoutDownloadSig.add(
            [this](const NativeExtensionEvent& e) {
                seen.push_back({e.type, e.info});
            },
            &_guard);
        ane->errorSig.add(
            [this](const NativeExtensionEvent& e) {
                seen.push_back({e.type, e.errorMsg});
            },
            &_guard);
    }
    std::vector<Answer> seen;

private:
    QObject _guard;
};

QByteArray archiveFor(int version)
{
    return ZipBuilder()
        .file(QStringLiteral("cirra_assets/document.json"), QByteArray::number(version))
        .build();
}

/// A port on which nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

QString logText()
{
    return QString::fromUtf8(Storage::readFile(DeviceLog::filePath()));
}
} // namespace

class TestContentServerCheck : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ContentServer> server;
    static NativeExtension* ane() { return NativeExtension::getInstance(); }

    void install(int version, const QString& apkVersion = Application::version())
    {
        const QJsonObject record{{QStringLiteral("version"), version},
                                 {QStringLiteral("date"), QStringLiteral("2026-11-01")},
                                 {QStringLiteral("description"), QStringLiteral("Installed")},
                                 {QStringLiteral("apkVersion"), apkVersion}};
        QVERIFY(Storage::writeFile(Storage::privatePath(QStringLiteral("version.json")),
                                   QJsonDocument(record).toJson()));
    }

    void publish(const QList<int>& versions)
    {
        for (int v : versions)
            server->publish(v, archiveFor(v));
    }

    Answer check(const QUrl& manifest)
    {
        Settings::instance().set(QStringLiteral("content-server"), manifest.toString());
        AnswerRecorder recorder;
        ane()->checkVersion();
        [&] { QTRY_COMPARE(recorder.seen.size(), size_t(1)); }();
        return recorder.seen.empty() ? Answer{} : recorder.seen.front();
    }
    Answer check() { return check(server->manifestUrl()); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        ane()->setBackend(std::make_unique<DesktopBackend>());
        server = std::make_unique<ContentServer>();
    }

    void cleanup()
    {
        server.reset();
        env.reset();
    }

    void versionsBelowTheLatestClimbOneAtATime_data()
    {
        QTest::addColumn<int>("installed");
        QTest::addColumn<QList<int>>("published");
        QTest::addColumn<int>("next");
        QTest::newRow("nothing installed") << -1 << QList<int>{1, 2} << 1;
        QTest::newRow("current 3, latest 5") << 3 << QList<int>{1, 2, 3, 4, 5} << 4;
        QTest::newRow("a gap in the versions") << 3 << QList<int>{1, 2, 3, 5} << 5;
        QTest::newRow("listed out of order") << 1 << QList<int>{3, 1, 2} << 2;
    }

    void versionsBelowTheLatestClimbOneAtATime()
    {
        QFETCH(int, installed);
        QFETCH(QList<int>, published);
        QFETCH(int, next);
        if (installed >= 0)
            install(installed);
        publish(published);
        const Answer answer = check();
        QCOMPARE(answer.code, NativeExtensionEvent::DOWNLOAD);
        QCOMPARE(answer.text.split(QLatin1Char(',')).size(), 11);
        const DownloadPayload payload = DownloadPayload::parse(answer.text);
        QCOMPARE(payload.newVersion, next);
        QCOMPARE(payload.isNewInstall, installed < 0);
        QCOMPARE(payload.latestVersion, *std::max_element(published.begin(), published.end()));
        QCOMPARE(payload.currentVersion, std::max(installed, 0));
        QCOMPARE(payload.versions.lastUpdatedDate,
                 QStringLiteral("2026-12-%1").arg(next, 2, 10, QLatin1Char('0')));
        QCOMPARE(payload.versions.updateDescription, QStringLiteral("Version %1").arg(next));
        QCOMPARE(payload.versions.apkVersion, Application::version());
        QCOMPARE(payload.versions.latestApkVersion, QStringLiteral("9.9.9"));
        QCOMPARE(payload.versions.environment, QStringLiteral("test"));
        QVERIFY(!payload.isApkNew);

        const QUrl location(payload.assetsLocation);
        QCOMPARE(location.adjusted(QUrl::RemoveFragment), server->url(server->archiveName(next)));
        const ZipUtil::Expected expected = ZipUtil::expectedOf(location);
        const QByteArray archive = archiveFor(next);
        QCOMPARE(expected.size, std::optional<qint64>(archive.size()));
        QCOMPARE(expected.sha256, QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex());
    }

    void atOrAboveTheLatestLoadsWithoutDownload_data()
    {
        QTest::addColumn<int>("installed");
        QTest::newRow("at the latest") << 2;
        QTest::newRow("above the latest") << 7;
    }

    void atOrAboveTheLatestLoadsWithoutDownload()
    {
        QFETCH(int, installed);
        install(installed, QStringLiteral("0.9"));
        publish({1, 2});
        const Answer answer = check();
        QCOMPARE(answer.code, NativeExtensionEvent::LOAD_WITHOUT_DOWNLOAD);
        QCOMPARE(answer.text,
                 QStringLiteral("2026-11-01,Installed,%1,9.9.9,true,test").arg(Application::version()));
    }

    void aHeldBackVersionIsNotTakenAgain_data()
    {
        QTest::addColumn<QList<int>>("published");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("next");
        QTest::newRow("the held-back version is the latest")
            << QList<int>{1, 2} << NativeExtensionEvent::LOAD_WITHOUT_DOWNLOAD << 0;
        QTest::newRow("a later version is taken")
            << QList<int>{1, 2, 3} << NativeExtensionEvent::DOWNLOAD << 3;
    }

    // The crash-loop guard went back from version 2 to version 1.
    void aHeldBackVersionIsNotTakenAgain()
    {
        QFETCH(QList<int>, published);
        QFETCH(QString, code);
        QFETCH(int, next);
        install(1);
        QVERIFY(Storage::writeFile(StartRecord::path(), R"({"heldBack": 2})"));
        publish(published);
        const Answer answer = check();
        QCOMPARE(answer.code, code);
        if (code == NativeExtensionEvent::DOWNLOAD)
            QCOMPARE(DownloadPayload::parse(answer.text).newVersion, next);
        QVERIFY(logText().contains(QStringLiteral("content version 2 is held back")));
    }

    void aFirstInstallStaysOneWhileItClimbs()
    {
        publish({1, 2});
        QVERIFY(DownloadPayload::parse(check().text).isNewInstall);
        install(1);
        const DownloadPayload second = DownloadPayload::parse(check().text);
        QCOMPARE(second.newVersion, 2);
        QCOMPARE(second.currentVersion, 1);
        QVERIFY2(second.isNewInstall, "the content of version 1 came with this run");
    }

    void anUnusableServerKeepsTheInstalledContent_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("logged");
        QTest::newRow("unreachable") << QStringLiteral("unreachable") << QStringLiteral("cannot be reached");
        QTest::newRow("HTTP error") << QStringLiteral("http") << QStringLiteral("cannot be reached");
        QTest::newRow("not JSON") << QStringLiteral("{\"versions\": [") << QStringLiteral("cannot be used");
        QTest::newRow("no versions") << QStringLiteral("{\"versions\": []}") << QStringLiteral("lists no");
        QTest::newRow("a version without an archive") << QStringLiteral("{\"versions\": [{\"version\": 3}]}")
                                                      << QStringLiteral("no usable \"archive\"");
        QTest::newRow("a version that is no whole number")
            << QStringLiteral("{\"versions\": [{\"version\": 2.5, \"archive\": \"a.zip\"}]}")
            << QStringLiteral("\"version\" is not a whole number");
        QTest::newRow("a bad checksum")
            << QStringLiteral(
                   "{\"versions\": [{\"version\": 4, \"archive\": \"a.zip\", \"sha256\": \"abc\"}]}")
            << QStringLiteral("64 hex digits");
        QTest::newRow("a version listed twice")
            << QStringLiteral("{\"versions\": [{\"version\": 4, \"archive\": \"a.zip\"}, "
                              "{\"version\": 4, \"archive\": \"b.zip\"}]}")
            << QStringLiteral("listed twice");
        QTest::newRow("an http manifest naming a local file")
            << QStringLiteral("{\"versions\": [{\"version\": 4, \"archive\": \"file:///etc/passwd\"}]}")
            << QStringLiteral("not an http(s) location");
        QTest::newRow("a manifest over 1 MiB")
            << QStringLiteral("huge") << QStringLiteral("more than the 1.0 MB");
    }

    void anUnusableServerKeepsTheInstalledContent()
    {
        QFETCH(QString, fault);
        QFETCH(QString, logged);
        for (const bool contentInstalled : {true, false}) {
            env = std::make_unique<TestEnvironment>();
            ane()->setBackend(std::make_unique<DesktopBackend>());
            if (contentInstalled)
                install(3);
            QUrl manifest = server->manifestUrl();
            if (fault == QLatin1String("unreachable")) {
                manifest = QUrl(QStringLiteral("http://127.0.0.1:%1/manifest.json").arg(closedPort()));
            } else if (fault == QLatin1String("http")) {
                server->failWith(ContentServer::MANIFEST, 500);
            } else if (fault == QLatin1String("huge")) {
                server->put(ContentServer::MANIFEST, "{\"versions\": []" + QByteArray(1 << 20, ' ') + "}");
            } else {
                server->put(ContentServer::MANIFEST, fault.toUtf8());
            }
            const Answer answer = check(manifest);
            if (contentInstalled) {
                QCOMPARE(answer.code, NativeExtensionEvent::LOAD_WITHOUT_DOWNLOAD);
                QCOMPARE(
                    answer.text,
                    QStringLiteral("2026-11-01,Installed,%1,%1,false,desktop").arg(Application::version()));
                QVERIFY2(logText().contains(QStringLiteral("running on the installed content version 3")),
                         qPrintable(logText()));
            } else {
                QCOMPARE(answer.code, NativeExtensionEvent::ERROR);
                QVERIFY2(
                    answer.text.startsWith(QStringLiteral("No content is installed, and the content server")),
                    qPrintable(answer.text));
            }
            QVERIFY2(logText().contains(logged), qPrintable(logText()));
        }
    }

    void longTextsOfTheManifestAreCut()
    {
        server->publish(1, archiveFor(1),
                        {{QStringLiteral("date"), QString(5000, QLatin1Char('d'))},
                         {QStringLiteral("description"), QString(100'000, QLatin1Char('x'))}});
        const DownloadPayload payload = DownloadPayload::parse(check().text);
        QCOMPARE(payload.versions.lastUpdatedDate, QString(64, QLatin1Char('d')));
        QCOMPARE(payload.versions.updateDescription, QString(1024, QLatin1Char('x')));
    }

    void commasNeverShiftTheFields()
    {
        server->publish(1, archiveFor(1),
                        {{QStringLiteral("archive"), QStringLiteral("cirra,assets v1.zip")},
                         {QStringLiteral("date"), QStringLiteral("Dec 1, 2026")},
                         {QStringLiteral("description"), QStringLiteral("Faster, brighter, new offers")}});
        server->put(QStringLiteral("cirra,assets v1.zip"), archiveFor(1));
        server->manifestFields.insert(QStringLiteral("environment"), QStringLiteral("shop, floor 2"));
        server->writeManifest();
        const Answer answer = check();
        const QStringList fields = answer.text.split(QLatin1Char(','));
        QCOMPARE(fields.size(), 11);
        QCOMPARE(fields[3], QStringLiteral("Dec 1; 2026"));
        QCOMPARE(fields[4], QStringLiteral("Faster; brighter; new offers"));
        QCOMPARE(fields[10], QStringLiteral("shop; floor 2"));
        QCOMPARE(QUrl(fields[1]).fileName(), QStringLiteral("cirra,assets v1.zip"));
        QVERIFY(logText().contains(QStringLiteral("held a comma")));
    }

    void aManifestByFileUrlNamesLocalArchives()
    {
        QTemporaryDir dir;
        const QByteArray archive = archiveFor(1);
        QVERIFY(Storage::writeFile(dir.filePath(QStringLiteral("sub/v1.zip")), archive));
        QVERIFY(Storage::writeFile(dir.filePath(QStringLiteral("manifest.json")),
                                   R"({"versions": [{"version": 1, "archive": "sub/v1.zip"}]})"));
        const DownloadPayload payload = DownloadPayload::parse(
            check(QUrl::fromLocalFile(dir.filePath(QStringLiteral("manifest.json")))).text);
        QCOMPARE(QUrl(payload.assetsLocation).toLocalFile(), dir.filePath(QStringLiteral("sub/v1.zip")));
        QCOMPARE(payload.versions.latestApkVersion, Application::version());
        QCOMPARE(payload.versions.environment, QStringLiteral("desktop"));
    }

    void credentialsStayOutOfTheLog()
    {
        install(1);
        QUrl manifest = server->manifestUrl();
        manifest.setUserInfo(QStringLiteral("kiosk:s3cret"));
        server->failWith(ContentServer::MANIFEST, 500);
        QCOMPARE(check(manifest).code, NativeExtensionEvent::LOAD_WITHOUT_DOWNLOAD);
        QVERIFY(!logText().contains(QStringLiteral("s3cret")));
    }

    void theSampleContentIsTheDefaultServer()
    {
        Settings::instance().clear();
        QCOMPARE(QUrl(Settings::instance().value(QStringLiteral("content-server"))).toLocalFile(),
                 QStringLiteral(CIRRA_SAMPLE_CONTENT_DIR "/manifest.json"));
    }
};

QTEST_MAIN(TestContentServerCheck)
#include "tst_contentservercheck.moc"
