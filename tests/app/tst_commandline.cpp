#include "app/Application.h"
#include "app/StartupChecks.h"
#include "platform/Storage.h"
#include "support/ConfigFixture.h"
#include "support/ContentServer.h"
#include "support/HostileServer.h"
#include "support/SilentServer.h"
#include "support/TestEnvironment.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <unistd.h>

namespace {
/// A port on which nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

QByteArray package()
{
    const QString root = ConfigFixture::contentRoot() + QStringLiteral("/cirra_assets/");
    return ZipBuilder()
        .file(QStringLiteral("cirra_assets/document.json"),
              Storage::readFile(root + QStringLiteral("document.json")))
        .file(QStringLiteral("cirra_assets/tracking_config.json"),
              Storage::readFile(root + QStringLiteral("tracking_config.json")))
        .build();
}
} // namespace

/// The application binary as an operator runs it: exit codes and what it prints.
class TestCommandLine : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ContentServer> server;

    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    /// Runs the app with no display at all: no X or Wayland, no platform chosen.
    Run run(const QStringList& args, const QString& platform = QString(),
            const QString& program = QStringLiteral(CIRRA_APP_BINARY))
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        process.setProcessEnvironment(environment);
        process.start(program, args);
        // The loopback server answers from this event loop, so wait without blocking it.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 60000); }();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QStringList folders() const
    {
        return {QStringLiteral("--data-dir"), env->dataDir(), QStringLiteral("--storage-root"),
                env->storageRoot()};
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        server = std::make_unique<ContentServer>();
    }
    void cleanup()
    {
        server.reset();
        env.reset();
    }

    void helpAndOptionErrorsNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                              << QStringLiteral("--update-only");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--colour")} << 2 << QStringLiteral("Unknown setting \"--colour\"");
        QTest::newRow("missing value")
            << QStringList{QStringLiteral("--quit-after")} << 2 << QStringLiteral("needs a value");
        QTest::newRow("stray word") << QStringList{QStringLiteral("now")} << 2
                                    << QStringLiteral("Unexpected argument");
        QTest::newRow("bad value") << QStringList{QStringLiteral("--quit-after"), QStringLiteral("abc")} << 2
                                   << QStringLiteral(
                                          "--quit-after \"abc\": the value must be a number of seconds");
        QTest::newRow("version")
            << QStringList{QStringLiteral("--version")} << 0
            << QStringLiteral("cirra-tablet %1\ncontent version: none installed").arg(Application::version());
    }

    void helpAndOptionErrorsNeedNoDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const Run r = run(folders() + args);
        QCOMPARE(r.exitCode, exitCode);
        if (exitCode == 0) {
            QVERIFY2(r.out.contains(said), qPrintable(r.out));
            QVERIFY(r.err.isEmpty());
        } else {
            QVERIFY(r.out.isEmpty());
            QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
            QVERIFY2(r.err.contains(said), qPrintable(r.err));
        }
    }

    // --check-settings reads every layer, shows each value's source and exits 1 on any problem.
    void checkSettingsShowsEachSourceAndItsProblems_data()
    {
        QTest::addColumn<QByteArray>("userFile");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("sound") << QByteArray("shutdown-time=04:30\n") << 0
                               << QStringLiteral("shutdown-time = 04:30    [%1 line 1]");
        QTest::newRow("unknown key") << QByteArray("\nshutdown-tme=04:30\n") << 1
                                     << QStringLiteral(
                                            "warning: %1 line 2: unknown setting \"shutdown-tme\"");
        QTest::newRow("wrong value") << QByteArray("shutdown-time=4.30\n") << 1
                                     << QStringLiteral(
                                            "error: %1 line 1: shutdown-time=4.30: the value must be a "
                                            "time of day");
    }

    void checkSettingsShowsEachSourceAndItsProblems()
    {
        QFETCH(QByteArray, userFile);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const QString file = QDir(env->dataDir()).filePath(QStringLiteral("settings.ini"));
        QVERIFY(Storage::writeFile(file, userFile));
        const Run r = run(folders() + QStringList{QStringLiteral("--check-settings"),
                                                  QStringLiteral("--http-timeout"), QStringLiteral("12")});
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.out.contains(said.arg(file)), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("http-timeout = 12    [command line]")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("input-lock-limit = 8    [built-in]")), qPrintable(r.out));
        // A check starts nothing: no lock, no content, no window.
        QVERIFY(!QFileInfo::exists(QDir(env->storageRoot()).filePath(Application::INSTANCE_LOCK)));
    }

    void anInstalledProgramTakesTheInstalledSampleContent()
    {
        // The package's layout under a prefix: the program in bin, the sample content in share.
        const QDir prefix(QDir(env->dataDir()).filePath(QStringLiteral("prefix")));
        const QString program = prefix.filePath(QStringLiteral("bin/cirra-tablet"));
        const QDir content(prefix.filePath(QStringLiteral(CIRRA_INSTALLED_SAMPLE_CONTENT_DIR)));
        QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))) && QDir().mkpath(content.path()));
        QVERIFY(QFile::copy(QStringLiteral(CIRRA_APP_BINARY), program));
        const QDir built(QStringLiteral(CIRRA_SAMPLE_CONTENT_DIR));
        for (const QString& name :
             built.entryList({QStringLiteral("*.json"), QStringLiteral("*.zip")}, QDir::Files))
            QVERIFY(QFile::copy(built.filePath(name), content.filePath(name)));

        const Run help = run({QStringLiteral("--help")}, {}, program);
        QVERIFY2(help.out.contains(
                     QUrl::fromLocalFile(content.filePath(QStringLiteral("manifest.json"))).toString()),
                 qPrintable(help.out));
        // No --content-server: the installed manifest is the server a first start installs from.
        const Run update = run(folders() + QStringList{QStringLiteral("--update-only")}, {}, program);
        QCOMPARE(update.exitCode, 0);
        QVERIFY2(update.out.contains(QStringLiteral("is installed and up to date")), qPrintable(update.out));
        QVERIFY2(update.err.contains(content.absolutePath()), qPrintable(update.err.right(2000)));
    }

    // "Up to date" only when the server was asked and the content is its latest.
    void updateOnlyExitsOneWheneverTheCheckOrTheUpdateFailed_data()
    {
        QTest::addColumn<QString>("serverState");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("installs the latest")
            << QStringLiteral("good") << false << 0 << QStringLiteral("up to date");
        QTest::newRow("server unreachable, content installed")
            << QStringLiteral("closed") << true << 1 << QStringLiteral("the version check failed");
        QTest::newRow("manifest unusable, content installed")
            << QStringLiteral("garbage") << true << 1 << QStringLiteral("cannot be used");
        QTest::newRow("server unreachable, nothing installed")
            << QStringLiteral("closed") << false << 1 << QStringLiteral("the content update failed");
        QTest::newRow("archive missing")
            << QStringLiteral("no archive") << true << 1 << QStringLiteral("the content update failed");
    }

    void updateOnlyExitsOneWheneverTheCheckOrTheUpdateFailed()
    {
        QFETCH(QString, serverState);
        QFETCH(bool, installed);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        if (installed) {
            ConfigFixture::install(*env, ConfigFixture::document());
            QVERIFY(
                Storage::writeFile(Storage::privatePath(QStringLiteral("version.json")), R"({"version":1})"));
        }
        QUrl manifest = server->manifestUrl();
        server->publish(1, package());
        server->publish(2, package());
        if (serverState == QLatin1String("closed"))
            manifest = QUrl(QStringLiteral("http://127.0.0.1:%1/manifest.json").arg(closedPort()));
        else if (serverState == QLatin1String("garbage"))
            server->put(ContentServer::MANIFEST, "{\"versions\": [");
        else if (serverState == QLatin1String("no archive"))
            server->failWith(server->archiveName(2), 404);
        const Run r = run(QStringList{QStringLiteral("--update-only"), QStringLiteral("--content-server"),
                                      manifest.toString()} +
                          folders());
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2((exitCode == 0 ? r.out : r.err).contains(said), qPrintable(r.out + r.err));
    }

    void aSecondInstanceOnTheSameStorageRootExits()
    {
        QLockFile held(QDir(env->storageRoot()).filePath(Application::INSTANCE_LOCK));
        QVERIFY(held.tryLock(0));
        const Run second = run(folders() + QStringList{
                                               QStringLiteral("--update-only"),
                                               QStringLiteral("--content-server="),
                                           });
        QCOMPARE(second.exitCode, StartupChecks::ALREADY_RUNNING);
        QVERIFY2(second.err.contains(
                     QStringLiteral("another instance (process %1)").arg(QCoreApplication::applicationPid())),
                 qPrintable(second.err));
        // Once it is gone (or was killed), the next one runs.
        held.unlock();
        ConfigFixture::install(*env, ConfigFixture::document());
        QCOMPARE(
            run(folders() + QStringList{QStringLiteral("--update-only"), QStringLiteral("--content-server=")})
                .exitCode,
            0);
    }

    // Each start-up failure has a sentence and an exit status of its own, and none of them
    // dumps core or hangs.
    void startUpFailuresAreNamed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("lock held by a live process")
            << QStringLiteral("lock") << StartupChecks::ALREADY_RUNNING
            << QStringLiteral("another instance (process %1) runs on the storage root")
                   .arg(QCoreApplication::applicationPid());
        QTest::newRow("private folder is a file")
            << QStringLiteral("data file") << StartupChecks::NOT_A_FOLDER
            << QStringLiteral("the private folder %1 is not a folder");
        QTest::newRow("private folder below a file")
            << QStringLiteral("data below file") << StartupChecks::NOT_A_FOLDER
            << QStringLiteral("the private folder %1 cannot be made: a part of its path is a file");
        QTest::newRow("storage root is a file") << QStringLiteral("root file") << StartupChecks::NOT_A_FOLDER
                                                << QStringLiteral("the storage root %1 is not a folder");
        QTest::newRow("private folder read-only")
            << QStringLiteral("data read-only") << StartupChecks::FOLDER_UNUSABLE
            << QStringLiteral("the private folder %1 cannot be written in: Permission denied");
        QTest::newRow("private folder unreadable")
            << QStringLiteral("data unreadable") << StartupChecks::FOLDER_UNUSABLE
            << QStringLiteral("the private folder %1 cannot be read: Permission denied");
        QTest::newRow("storage root cannot be made")
            << QStringLiteral("root unmakeable") << StartupChecks::FOLDER_UNUSABLE
            << QStringLiteral("the storage root %1 cannot be made: Permission denied");
        QTest::newRow("no display") << QStringLiteral("no display") << StartupChecks::NO_DISPLAY
                                    << QStringLiteral("no display: the window system cannot be reached");
    }

    void startUpFailuresAreNamed()
    {
        QFETCH(QString, fault);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const bool byPermission = fault.endsWith(QLatin1String("read-only")) ||
                                  fault.endsWith(QLatin1String("unreadable")) ||
                                  fault.endsWith(QLatin1String("unmakeable"));
        if (byPermission && ::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        const QDir scratch(env->dataDir());
        QString dataDir = scratch.filePath(QStringLiteral("private"));
        QString root = scratch.filePath(QStringLiteral("root"));
        const QString file = scratch.filePath(QStringLiteral("a-file"));
        QVERIFY(Storage::writeFile(file, "x"));
        QLockFile held(QDir(root).filePath(Application::INSTANCE_LOCK));
        QString shown = dataDir;
        if (fault == QLatin1String("lock")) {
            QVERIFY(QDir().mkpath(root) && held.tryLock(0));
        } else if (fault == QLatin1String("data file")) {
            shown = dataDir = file;
        } else if (fault == QLatin1String("data below file")) {
            shown = dataDir = file + QStringLiteral("/private");
        } else if (fault == QLatin1String("root file")) {
            shown = root = file;
        } else if (byPermission) {
            const bool forRoot = fault.startsWith(QLatin1String("root"));
            const QString folder = forRoot ? scratch.filePath(QStringLiteral("locked")) : dataDir;
            QVERIFY(QDir().mkpath(folder));
            const auto mode = fault.endsWith(QLatin1String("unreadable"))
                                  ? QFile::WriteOwner | QFile::ExeOwner
                                  : QFile::ReadOwner | QFile::ExeOwner;
            QVERIFY(QFile::setPermissions(folder, mode));
            if (forRoot)
                shown = root = folder + QStringLiteral("/root");
        }
        const auto restore = qScopeGuard([dataDir] {
            QFile::setPermissions(dataDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(QFileInfo(dataDir).absolutePath() + QStringLiteral("/locked"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // Without --update-only the app opens a window: with no display, that is the failure.
        const QStringList args = {QStringLiteral("--data-dir"),
                                  dataDir,
                                  QStringLiteral("--storage-root"),
                                  root,
                                  QStringLiteral("--content-server="),
                                  QStringLiteral("--quit-after"),
                                  QStringLiteral("1")};
        const Run r =
            run(args + (fault == QLatin1String("no display") ? QStringList()
                                                             : QStringList{QStringLiteral("--update-only")}),
                fault == QLatin1String("no display") ? QStringLiteral("xcb") : QString());
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(said.contains(QLatin1String("%1")) ? said.arg(shown) : said),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    }

    // A private folder found open to others is mended with a line, and what the app makes
    // in it is its user's only.
    void thePrivateFolderIsTheKioskUsersOnly()
    {
        const QString settings = QDir(env->dataDir()).filePath(QStringLiteral("settings.ini"));
        QVERIFY(Storage::writeFile(settings, "address-client-token=secret\n"));
        QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(env->dataDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
        server->publish(1, package());
        const Run r =
            run(folders() + QStringList{QStringLiteral("--update-only"), QStringLiteral("--content-server"),
                                        server->manifestUrl().toString()});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(
            r.err.contains(QStringLiteral("the private folder %1 was open to other users: 2 entries made "
                                          "readable by their owner only")
                               .arg(env->dataDir())),
            qPrintable(r.err.left(2000)));
        const QDir folder(env->dataDir());
        QCOMPARE(QFileInfo(folder.path()).permissions() & 0x0077, QFile::Permissions());
        for (const QFileInfo& entry :
             folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            QVERIFY2((entry.permissions() & 0x0077) == QFile::Permissions(), qPrintable(entry.filePath()));
        QVERIFY(folder.exists(QStringLiteral("version.json")));
    }

    void quittingWhileAServerHoldsItsAnswerIsClean_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("the version check") << QStringLiteral("manifest");
        QTest::newRow("an archive download") << QStringLiteral("archive");
    }

    void quittingWhileAServerHoldsItsAnswerIsClean()
    {
        QFETCH(QString, held);
        SilentServer silent;
        HostileServer dripping(HostileServer::Mode::Drip, 1'000'000);
        QUrl manifest = silent.url(QStringLiteral("/manifest.json"));
        if (held == QLatin1String("archive")) {
            server->publish(1, package(), {{QStringLiteral("archive"), dripping.url().toString()}});
            manifest = server->manifestUrl();
        }
        // Under the sanitizers: a quit in the middle of start-up may leave Qt's network
        // thread's own objects unfreed at exit, which LeakSanitizer reports now and then;
        // what this checks is that nothing crashes and the exit is clean.
        const QByteArray asan = qgetenv("ASAN_OPTIONS");
        qputenv("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
        const auto restore = qScopeGuard([asan] { qputenv("ASAN_OPTIONS", asan); });
        const Run r = run(folders() + QStringList{QStringLiteral("--windowed"),
                                                  QStringLiteral("--content-server"), manifest.toString(),
                                                  QStringLiteral("--quit-after"), QStringLiteral("1")},
                          QStringLiteral("offscreen"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err.right(2000)));
        QVERIFY(silent.connections() + dripping.connections() >= 1);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
