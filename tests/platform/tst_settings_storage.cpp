#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class TestSettingsStorage : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    static void writeFile(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // An extraction's worker logs too: its lines reach the writer on the main thread, in order.
    void linesFromAWorkerThreadReachTheMainThread()
    {
        QList<QPair<QString, bool>> seen;
        const Log::Writer previous = Log::setWriter([&](const QString&, const QString& message) {
            seen.append({message, QThread::currentThread() == QCoreApplication::instance()->thread()});
        });
        std::thread worker([] {
            for (int i = 0; i < 3; ++i)
                Log::write(QStringLiteral("Worker"), QString::number(i));
        });
        worker.join();
        QVERIFY(seen.isEmpty());
        QCoreApplication::processEvents();
        Log::setWriter(previous);
        QCOMPARE(seen,
                 (QList<QPair<QString, bool>>{
                     {QStringLiteral("0"), true}, {QStringLiteral("1"), true}, {QStringLiteral("2"), true}}));
    }

    void commandLineOverridesTheSettingsFile()
    {
        QFile file(QDir(env->dataDir()).filePath(QStringLiteral("settings.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("screenshot-at=7\nquit-after=9\n");
        file.close();
        Settings& s = Settings::instance();
        s.clear();
        QString error;
        // The arguments show both ways to pass a value, as the next argument and after an equals
        // sign, and a switch that needs none.
        QVERIFY2(s.load({QStringLiteral("--data-dir"), env->dataDir(), QStringLiteral("--quit-after=2"),
                         QStringLiteral("--windowed")},
                        &error),
                 qPrintable(error));
        QCOMPARE(s.number(QStringLiteral("screenshot-at")), 7.0);
        QCOMPARE(s.number(QStringLiteral("quit-after")), 2.0);
        QVERIFY(s.isOn(QStringLiteral("windowed")));
        // Set in neither place, so the built-in default shows.
        QCOMPARE(s.value(QStringLiteral("http-timeout")), QStringLiteral("30"));
    }

    void theMachinesFileGivesWayToTheUsersFile()
    {
        const QString etc = QDir(env->dataDir()).filePath(QStringLiteral("etc/settings.ini"));
        const QString userDir = QDir(env->dataDir()).filePath(QStringLiteral("kiosk"));
        QDir().mkpath(QFileInfo(etc).absolutePath());
        QDir().mkpath(userDir);
        writeFile(etc, "data-dir=" + userDir.toUtf8() + "\nscreenshot-at=5\nquit-after=6\n");
        writeFile(QDir(userDir).filePath(QStringLiteral("settings.ini")), "quit-after=7\n");
        Settings& s = Settings::instance();
        s.clear();
        s.setSystemFile(etc);
        QString error;
        QVERIFY2(s.load({QStringLiteral("--screenshot"), QStringLiteral("/tmp/a.png")}, &error),
                 qPrintable(error));
        QCOMPARE(s.value(QStringLiteral("data-dir")), userDir);
        QCOMPARE(s.number(QStringLiteral("screenshot-at")), 5.0);
        QCOMPARE(s.number(QStringLiteral("quit-after")), 7.0);
        QCOMPARE(s.value(QStringLiteral("screenshot")), QStringLiteral("/tmp/a.png"));

        QCOMPARE(s.source(QStringLiteral("quit-after")),
                 QDir(userDir).filePath(QStringLiteral("settings.ini")) + QStringLiteral(" line 1"));
        QCOMPARE(s.source(QStringLiteral("screenshot-at")), etc + QStringLiteral(" line 2"));
        QCOMPARE(s.source(QStringLiteral("screenshot")), QStringLiteral("command line"));
        QCOMPARE(s.source(QStringLiteral("http-timeout")), QStringLiteral("built-in"));
    }

    // A value outside its setting's kind is refused, naming the option and what it takes.
    void badValuesOnTheCommandLineAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        auto row = [](const char* name, const QString& option, const QString& value, const QString& message) {
            QTest::newRow(name) << QStringList{option, value}
                                << option + QStringLiteral(" \"") + value +
                                       QStringLiteral("\": the value must be ") + message;
        };
        row("not a number", QStringLiteral("--quit-after"), QStringLiteral("abc"),
            QStringLiteral("a number of seconds from 0 to 2592000"));
        row("below the range", QStringLiteral("--http-timeout"), QStringLiteral("-5"),
            QStringLiteral("a number of seconds from 1 to 3600"));
        row("zero where it must be positive", QStringLiteral("--input-lock-limit"), QStringLiteral("-1"),
            QStringLiteral("a number of seconds from 1 to 3600"));
        row("not whole", QStringLiteral("--max-archive-size"), QStringLiteral("1.5"),
            QStringLiteral("a whole number of megabytes from 1 to 1048576"));
        row("above the range", QStringLiteral("--shutdown-window"), QStringLiteral("1441"),
            QStringLiteral("a whole number of minutes from 0 to 1440"));
        row("not one of the names", QStringLiteral("--renderer"), QStringLiteral("vulkan"),
            QStringLiteral("raster or opengl"));
        row("not a time of day", QStringLiteral("--shutdown-time"), QStringLiteral("25:00"),
            QStringLiteral("a time of day HH:MM"));
        row("another scheme", QStringLiteral("--content-server"), QStringLiteral("ftp://host/manifest.json"),
            QStringLiteral("an absolute http/https/file address, or empty"));
        row("a relative address", QStringLiteral("--analytics-url"), QStringLiteral("matomo.php"),
            QStringLiteral("an absolute http/https address"));
        row("not dotted numbers", QStringLiteral("--device-os"), QStringLiteral("twelve"),
            QStringLiteral("dotted whole numbers"));
        row("a tap without its time", QStringLiteral("--taps"), QStringLiteral("10,10"),
            QStringLiteral("taps x,y@seconds"));
        QTest::newRow("a switch given a word")
            << QStringList{QStringLiteral("--windowed=maybe")}
            << QStringLiteral("--windowed \"maybe\": the value must be true or false");
        QTest::newRow("empty where a number is needed")
            << QStringList{QStringLiteral("--http-timeout=")}
            << QStringLiteral("--http-timeout \"\": the value must be");
    }

    void badValuesOnTheCommandLineAreRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        Settings& s = Settings::instance();
        QString error;
        QVERIFY(!s.load(args, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(s.errors().size(), 1);
        // A refused value is never taken in its place.
        const QString key = args.value(0).mid(2).section(QLatin1Char('='), 0, 0);
        QCOMPARE(s.source(key), QStringLiteral("built-in"));
    }

    // In a file: a wrong value in a known key is refused with the file, line and key; an
    // unknown key, a stray line and a file that cannot be read are warnings that name it.
    void settingsFilesAreCheckedLineByLine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("said");
        QTest::newRow("wrong value") << QStringLiteral("file")
                                     << QByteArray("; a comment\n\nshutdown-window=abc\n") << false
                                     << QStringLiteral(
                                            "%1 line 3: shutdown-window=abc: the value must be a whole "
                                            "number of minutes from 0 to 1440.");
        QTest::newRow("unknown key") << QStringLiteral("file")
                                     << QByteArray("shutdown-tme=03:00\nquit-after=4\n") << true
                                     << QStringLiteral("%1 line 1: unknown setting \"shutdown-tme\" ignored");
        QTest::newRow("a key in another section")
            << QStringLiteral("file") << QByteArray("[kiosk]\nquit-after=4\n") << true
            << QStringLiteral("%1 line 2: unknown setting \"kiosk/quit-after\" ignored");
        QTest::newRow("no key=value line")
            << QStringLiteral("file") << QByteArray("[General]\nwindowed\n") << true
            << QStringLiteral("%1 line 2: \"windowed\" is no key=value line");
        QTest::newRow("a FIFO") << QStringLiteral("fifo") << QByteArray() << true
                                << QStringLiteral(
                                       "Could not read %1: it is not a regular file; none of its settings "
                                       "are used.");
        QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray() << true
                                  << QStringLiteral("Could not read %1: it is not a regular file");
        QTest::newRow("unreadable") << QStringLiteral("unreadable") << QByteArray("quit-after=4\n") << true
                                    << QStringLiteral(
                                           "Could not read %1: Permission denied; none of its settings");
    }

    void settingsFilesAreCheckedLineByLine()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, text);
        QFETCH(bool, loads);
        QFETCH(QString, said);
        if (kind == QLatin1String("unreadable") && ::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        const QString file = QDir(env->dataDir()).filePath(QStringLiteral("settings.ini"));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(file));
        else
            writeFile(file, text);
        if (kind == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        Settings& s = Settings::instance();
        QString error;
        QCOMPARE(s.load({QStringLiteral("--data-dir"), env->dataDir()}, &error), loads);
        const QStringList& lines = loads ? s.warnings() : s.errors();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(said.arg(file)), qPrintable(lines.first()));
        if (loads && kind == QLatin1String("file") && text.contains("quit-after"))
            QCOMPARE(s.number(QStringLiteral("quit-after")), text.startsWith("[kiosk]") ? 0.0 : 4.0);
    }

    void badCommandLinesAreRefusedClearly_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown") << QStringList{QStringLiteral("--colour")}
                                 << QStringLiteral("Unknown setting");
        QTest::newRow("no value") << QStringList{QStringLiteral("--quit-after")}
                                  << QStringLiteral("needs a value");
        QTest::newRow("stray") << QStringList{QStringLiteral("x")} << QStringLiteral("Unexpected argument");
    }

    void badCommandLinesAreRefusedClearly()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QString error;
        QVERIFY(!Settings::instance().load(args, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void wholeFileWriteReplacesAtomically()
    {
        const QString path = QDir(env->storageRoot()).filePath(QStringLiteral("a/b/file.json"));
        QVERIFY(Storage::writeFile(path, "first"));
        QVERIFY(Storage::writeFile(path, "second!"));
        QCOMPARE(Storage::readFile(path), QByteArray("second!"));
        QCOMPARE(Storage::size(path), 7);
        QVERIFY(Storage::exists(path));
        // No temporary file stays behind.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("file.json")});
        QString error;
        QVERIFY(Storage::readFile(path + QStringLiteral(".missing"), &error).isNull());
        QVERIFY(error.contains(QStringLiteral("Could not read")));
        QCOMPARE(Storage::size(path + QStringLiteral(".missing")), -1);
        QVERIFY(Storage::readFile(path).size() > 0);
        QVERIFY(Storage::writeFile(path, QByteArray()));
        QVERIFY(!Storage::readFile(path).isNull());
    }

    void keyValueStorePersists()
    {
        {
            // The inner scope destroys this store before the second one opens, so the value must
            // have been kept outside the object.
            KeyValueStore store(QStringLiteral("com.tavro.belmora.cirra.tablet"));
            QVERIFY(!store.contains(QStringLiteral("storeId")));
            store.setValue(QStringLiteral("storeId"), QStringLiteral("S-042"));
        }
        KeyValueStore again(QStringLiteral("com.tavro.belmora.cirra.tablet"));
        QCOMPARE(again.value(QStringLiteral("storeId")).toString(), QStringLiteral("S-042"));
        QVERIFY(again.fileName().startsWith(env->dataDir()));
    }

    // A disk that fills in the middle of a write (a file size limit stands in for it and
    // holds for root too) must leave the previous file, whole, and say so.
    void aWriteCutShortKeepsThePreviousFile()
    {
        const QString path = QDir(env->dataDir()).filePath(QStringLiteral("record.json"));
        QVERIFY(Storage::writeFile(path, "previous"));
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit full = before;
        full.rlim_cur = 4;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        QString error;
        const bool written = Storage::writeFile(path, "the next, longer text", &error);
        ::setrlimit(RLIMIT_FSIZE, &before);
        QVERIFY(!written);
        QVERIFY2(error.startsWith(QStringLiteral("Could not write")), qPrintable(error));
        QCOMPARE(Storage::readFile(path), QByteArray("previous"));
        QCOMPARE(QDir(env->dataDir()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("record.json")});
    }

    // Group and other permissions come off everything in the private folder; what a link
    // points to is left alone.
    void thePrivateFolderIsMadePrivate()
    {
        const QDir folder(QDir(env->dataDir()).filePath(QStringLiteral("private")));
        const QString outside = QDir(env->dataDir()).filePath(QStringLiteral("outside.txt"));
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("logs"))));
        writeFile(folder.filePath(QStringLiteral("settings.ini")), "address-client-token=x\n");
        writeFile(folder.filePath(QStringLiteral("logs/app.log")), "line\n");
        writeFile(folder.filePath(QStringLiteral("version.json")), "{}");
        writeFile(outside, "not ours");
        QVERIFY(QFile::link(outside, folder.filePath(QStringLiteral("link"))));
        auto mode = [](const QString& path) {
            struct stat info {};
            ::stat(QFile::encodeName(path).constData(), &info);
            return int(info.st_mode & 07777);
        };
        auto setMode = [](const QString& path, int m) {
            ::chmod(QFile::encodeName(path).constData(), mode_t(m));
        };
        setMode(folder.path(), 0755);
        setMode(folder.filePath(QStringLiteral("logs")), 0775);
        setMode(folder.filePath(QStringLiteral("settings.ini")), 0644);
        setMode(folder.filePath(QStringLiteral("logs/app.log")), 0666);
        setMode(folder.filePath(QStringLiteral("version.json")), 0600);
        setMode(outside, 0644);

        QString error;
        QCOMPARE(Storage::makePrivate(folder.path(), &error), 4);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(mode(folder.path()), 0700);
        QCOMPARE(mode(folder.filePath(QStringLiteral("logs"))), 0700);
        QCOMPARE(mode(folder.filePath(QStringLiteral("settings.ini"))), 0600);
        QCOMPARE(mode(folder.filePath(QStringLiteral("logs/app.log"))), 0600);
        QCOMPARE(mode(folder.filePath(QStringLiteral("version.json"))), 0600);
        QCOMPARE(mode(outside), 0644);
        // Once private, nothing more to mend.
        QCOMPARE(Storage::makePrivate(folder.path()), 0);
    }

    void onlyBoundedRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fault");
        QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
        QTest::newRow("link to /dev/zero") << QStringLiteral("zero") << QStringLiteral("not a regular file");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("not a regular file");
        QTest::newRow("over the limit")
            << QStringLiteral("large") << QStringLiteral("more than the 16 allowed");
        QTest::newRow("at the limit") << QStringLiteral("exact") << QString();
        QTest::newRow("empty") << QStringLiteral("empty") << QString();
    }

    void onlyBoundedRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fault);
        const QString path = QDir(env->dataDir()).filePath(QStringLiteral("file"));
        const QByteArray name = QFile::encodeName(path);
        QByteArray content;
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else
            content = QByteArray(kind == QLatin1String("large")   ? 17
                                 : kind == QLatin1String("exact") ? 16
                                                                  : 0,
                                 'x');
        if (!content.isNull())
            QVERIFY(Storage::writeFile(path, content));
        QString error;
        const QByteArray read = Storage::readFile(path, &error, 16);
        if (fault.isEmpty()) {
            QCOMPARE(read, content);
            QVERIFY(!read.isNull());
        } else {
            QVERIFY(read.isNull());
            QVERIFY2(error.contains(fault), qPrintable(error));
        }
    }
};

QTEST_MAIN(TestSettingsStorage)
#include "tst_settings_storage.moc"
