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
        QVERIFY2(s.load({QStringLiteral("--data-dir"), env->dataDir(), QStringLiteral("--quit-after=2"),
                         QStringLiteral("--windowed")},
                        &error),
                 qPrintable(error));
        QCOMPARE(s.number(QStringLiteral("screenshot-at")), 7.0);
        QCOMPARE(s.number(QStringLiteral("quit-after")), 2.0);
        QVERIFY(s.isOn(QStringLiteral("windowed")));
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

        writeFile(etc, "colour=red\n");
        s.clear();
        QVERIFY(!s.load({}, &error));
        QVERIFY2(error.contains(QStringLiteral("Unknown setting \"colour\"")) && error.contains(etc),
                 qPrintable(error));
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
