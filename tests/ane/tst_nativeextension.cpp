#include "ane/DesktopBackend.h"
#include "ane/DeviceInfo.h"
#include "ane/DeviceLog.h"
#include "ane/NativeExtension.h"
#include "ane/ShutDownService.h"
#include "app/Application.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QtTest>

#include <cmath>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
/// Every status the bridge dispatches, as "type: text".
class StatusRecorder {
public:
    StatusRecorder()
    {
        NativeExtension* ane = NativeExtension::getInstance();
        ane->downloadSig.add(
            [this](const NativeExtensionEvent& e) { seen << e.type + QStringLiteral(": ") + e.path; },
            &_guard);
        ane->loadWithoutDownloadSig.add(
            [this](const NativeExtensionEvent& e) { seen << e.type + QStringLiteral(": ") + e.info; },
            &_guard);
        ane->versionSaveSuccessSig.add(
            [this](const NativeExtensionEvent& e) { seen << e.type + QStringLiteral(": ") + e.savedVersion; },
            &_guard);
        ane->errorSig.add(
            [this](const NativeExtensionEvent& e) { seen << e.type + QStringLiteral(": ") + e.errorMsg; },
            &_guard);
    }
    QStringList seen;

private:
    QObject _guard;
};

void writeRecord(const TestEnvironment& env, const QJsonObject& record)
{
    QVERIFY(Storage::writeFile(QDir(env.dataDir()).filePath(QStringLiteral("version.json")),
                               QJsonDocument(record).toJson()));
}

QString logFileText()
{
    return QString::fromUtf8(Storage::readFile(DeviceLog::filePath()));
}
} // namespace

class TestNativeExtension : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    static NativeExtension* ane() { return NativeExtension::getInstance(); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        ane()->setBackend(std::make_unique<DesktopBackend>());
    }
    void cleanup() { env.reset(); }

    void theDesktopBackendIsSupported() { QVERIFY(ane()->isSupported()); }

    void checkVersionAnswersOnceAfterTheCallHasReturned()
    {
        writeRecord(*env, {{QStringLiteral("version"), 3},
                           {QStringLiteral("date"), QStringLiteral("2024-05-01")},
                           {QStringLiteral("description"), QStringLiteral("Spring")},
                           {QStringLiteral("apkVersion"), Application::version()}});
        StatusRecorder recorder;
        ane()->checkVersion();
        QVERIFY(recorder.seen.isEmpty());
        StandInBackend::deliverStatuses();
        StandInBackend::deliverStatuses();
        QCOMPARE(recorder.seen,
                 QStringList{QStringLiteral("load_without_download: 2024-05-01,Spring,%1,%1,false,desktop")
                                 .arg(Application::version())});
    }

    void checkVersionAnswersFromWhatIsInstalled_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<bool>("documentCopiedByHand");
        QTest::addColumn<QString>("contentServer");
        QTest::addColumn<QString>("answer");
        const QString v = Application::version();
        QTest::newRow("nothing installed") << QJsonObject() << false << QString()
                                           << QStringLiteral("error: ") + DesktopBackend::NO_CONTENT_MESSAGE;
        QTest::newRow("content copied by hand")
            << QJsonObject() << true << QString()
            << QStringLiteral("load_without_download: -,-,%1,%1,false,desktop").arg(v);
        QTest::newRow("record of an older application")
            << QJsonObject{{QStringLiteral("version"), 2},
                           {QStringLiteral("date"), QStringLiteral("May 1, 2024")},
                           {QStringLiteral("description"), QStringLiteral("New")},
                           {QStringLiteral("apkVersion"), QStringLiteral("0.9")}}
            << false << QString()
            << QStringLiteral("load_without_download: May 1; 2024,New,%1,%1,true,desktop").arg(v);
        QTest::newRow("a content server with nothing installed")
            << QJsonObject() << false << QStringLiteral("http://kiosk:secret@127.0.0.1:1/")
            << QStringLiteral("error: No content is installed, and the content server cannot be reached "
                              "(http://127.0.0.1:1/ failed: Connection refused).");
        QTest::newRow("a content server does not hide the installed content")
            << QJsonObject{{QStringLiteral("version"), 2}, {QStringLiteral("apkVersion"), v}} << false
            << QStringLiteral("http://127.0.0.1:1/")
            << QStringLiteral("load_without_download: -,-,%1,%1,false,desktop").arg(v);
    }

    void checkVersionAnswersFromWhatIsInstalled()
    {
        QFETCH(QJsonObject, record);
        QFETCH(bool, documentCopiedByHand);
        QFETCH(QString, contentServer);
        QFETCH(QString, answer);
        if (!record.isEmpty())
            writeRecord(*env, record);
        if (documentCopiedByHand)
            QVERIFY(Storage::writeFile(
                QDir(env->storageRoot()).filePath(QStringLiteral("cirra_assets/document.json")), "{}"));
        if (!contentServer.isEmpty())
            Settings::instance().set(QStringLiteral("content-server"), contentServer);
        StatusRecorder recorder;
        ane()->checkVersion();
        QTRY_COMPARE(recorder.seen, QStringList{answer});
    }

    void localAssetVersionComesFromTheRecord()
    {
        QCOMPARE(ane()->getLocalAssetVersion(), 0);
        writeRecord(*env, {{QStringLiteral("version"), 7}});
        QCOMPARE(ane()->getLocalAssetVersion(), 7);
    }

    void aBrokenRecordWithoutContentCountsAsNoRecord()
    {
        QVERIFY(
            Storage::writeFile(QDir(env->dataDir()).filePath(QStringLiteral("version.json")), "{not json"));
        QCOMPARE(ane()->getLocalAssetVersion(), 0);
        StatusRecorder recorder;
        ane()->checkVersion();
        StandInBackend::deliverStatuses();
        QCOMPARE(recorder.seen, QStringList{QStringLiteral("error: ") + DesktopBackend::NO_CONTENT_MESSAGE});
        QVERIFY(logFileText().contains(QStringLiteral("cannot be used")));
    }

    // A record lost to a full disk or a crash must never read as version 0, which would
    // install version 1 over newer content again and again.
    void aLostRecordIsRebuiltFromTheInstalledContent_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("stamp");
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("recordAfter");
        const QByteArray none = "<none>";
        const QByteArray v2 = R"({"version":2,"date":"d2","description":"two","apkVersion":"1.0.0"})";
        const QByteArray v3 = R"({"version":3})";
        const int unknown = InstalledContent::UNKNOWN_VERSION;
        QTest::newRow("empty record, stamp") << QByteArray("") << v2 << 2 << v2;
        QTest::newRow("broken record, stamp") << QByteArray("{\"version\":") << v2 << 2 << v2;
        QTest::newRow("no record, stamp") << none << v2 << 2 << v2;
        QTest::newRow("record without a version, stamp") << QByteArray("{}") << v2 << 2 << v2;
        QTest::newRow("negative version, stamp") << QByteArray(R"({"version":-4})") << v2 << 2 << v2;
        // The stamp goes in with the content before the switch; a record that says
        // otherwise is one a kill or a full private folder kept from being rewritten.
        QTest::newRow("the stamp wins over a record that differs") << v3 << v2 << 2 << v2;
        QTest::newRow("a good record, a broken stamp") << v3 << QByteArray("[") << 3 << v3;
        QTest::newRow("empty record, no stamp") << QByteArray("") << none << unknown << QByteArray("");
        QTest::newRow("broken record, broken stamp")
            << QByteArray("{") << QByteArray("[") << unknown << QByteArray("{");
        QTest::newRow("no record, no stamp: copied by hand") << none << none << 0 << none;
        QTest::newRow("a FIFO in the record's place, stamp") << QByteArray("<fifo>") << v2 << 2 << v2;
    }

    void aLostRecordIsRebuiltFromTheInstalledContent()
    {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, stamp);
        QFETCH(int, version);
        QFETCH(QByteArray, recordAfter);
        QVERIFY(Storage::writeFile(
            QDir(env->storageRoot()).filePath(QStringLiteral("cirra_assets/document.json")), "{}"));
        const QString recordPath = InstalledContent::recordPath();
        if (record == "<fifo>") {
            QDir().mkpath(env->dataDir());
            QCOMPARE(::mkfifo(QFile::encodeName(recordPath).constData(), 0600), 0);
            // The rebuilt record replaces the FIFO.
        } else if (record != "<none>") {
            QVERIFY(Storage::writeFile(recordPath, record));
        }
        if (stamp != "<none>")
            QVERIFY(Storage::writeFile(InstalledContent::stampPath(), stamp));
        QStringList lines;
        const InstalledContent content = InstalledContent::read([&](const QString& l) { lines << l; });
        QVERIFY(content.present);
        QCOMPARE(content.version, version);
        QCOMPARE(ane()->getLocalAssetVersion(), std::max(version, 0));
        if (recordAfter == "<none>")
            QVERIFY(!Storage::exists(recordPath));
        else
            QCOMPARE(Storage::readFile(recordPath), recordAfter);
        if (record != recordAfter || version == InstalledContent::UNKNOWN_VERSION)
            QVERIFY2(!lines.isEmpty(), "what was wrong or rebuilt is logged");
    }

    void theRecordIsStampedIntoTheContentAndAFailedWriteKeepsThePrevious()
    {
        QVERIFY(Storage::writeFile(
            QDir(env->storageRoot()).filePath(QStringLiteral("cirra_assets/document.json")), "{}"));
        StatusRecorder recorder;
        const QByteArray v4 = R"({"version":4})";
        ane()->saveJson(QStringLiteral("version.json"), QString::fromUtf8(v4));
        StandInBackend::deliverStatuses();
        QCOMPARE(Storage::readFile(InstalledContent::stampPath()), v4);
        QCOMPARE(Storage::readFile(InstalledContent::recordPath()), v4);

        // A full disk (a file size limit stands in for it, and holds for root too): the
        // save fails as such, and the previous record is still there, whole.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit full = before;
        full.rlim_cur = 8;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_FSIZE, &before); });
        ane()->saveJson(QStringLiteral("version.json"),
                        QStringLiteral(R"({"version":5,"date":"2026-12-24"})"));
        restore.dismiss();
        ::setrlimit(RLIMIT_FSIZE, &before);
        StandInBackend::deliverStatuses();
        QCOMPARE(recorder.seen.size(), 2);
        QCOMPARE(recorder.seen[0], QStringLiteral("version_save_success: 4"));
        QVERIFY2(recorder.seen[1].startsWith(QStringLiteral("error: Could not write")),
                 qPrintable(recorder.seen[1]));
        QCOMPARE(Storage::readFile(InstalledContent::recordPath()), v4);
        QCOMPARE(QDir(env->dataDir()).entryList(QDir::Files), QStringList{QStringLiteral("version.json")});
    }

    void saveJsonStoresTheRecordThenReportsItsVersion()
    {
        StatusRecorder recorder;
        const QString json =
            QStringLiteral(R"({"version":5,"date":"-","description":"-","apkVersion":"1.0.0"})");
        ane()->saveJson(QStringLiteral("version.json"), json);
        QVERIFY(recorder.seen.isEmpty());
        QCOMPARE(Storage::readFile(QDir(env->dataDir()).filePath(QStringLiteral("version.json"))),
                 json.toUtf8());
        StandInBackend::deliverStatuses();
        QCOMPARE(recorder.seen, QStringList{QStringLiteral("version_save_success: 5")});
        QCOMPARE(ane()->getLocalAssetVersion(), 5);
    }

    void saveJsonRefusesWhatItCannotStore_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("fault");
        QTest::newRow("path outside the folder")
            << QStringLiteral("../version.json") << QStringLiteral(R"({"version":1})")
            << QStringLiteral("not a plain file name");
        QTest::newRow("not JSON") << QStringLiteral("version.json") << QStringLiteral("version 1")
                                  << QStringLiteral("not a JSON object");
        QTest::newRow("folder in the way")
            << QStringLiteral("blocked.json") << QStringLiteral(R"({"version":1})")
            << QStringLiteral("Could not write");
    }

    void saveJsonRefusesWhatItCannotStore()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, json);
        QFETCH(QString, fault);
        QDir(env->dataDir()).mkpath(QStringLiteral("blocked.json"));
        StatusRecorder recorder;
        ane()->saveJson(fileName, json);
        StandInBackend::deliverStatuses();
        QCOMPARE(recorder.seen.size(), 1);
        QVERIFY2(recorder.seen[0].startsWith(QStringLiteral("error: ")) && recorder.seen[0].contains(fault),
                 qPrintable(recorder.seen[0]));
        QVERIFY(!Storage::exists(QDir(env->dataDir()).filePath(QStringLiteral("version.json"))));
    }

    void statusesAreReDispatchedWithTheirLogLinesAndOtherCodesIgnored()
    {
        StandInBackend* backend = StandInBackend::install();
        StatusRecorder recorder;
        backend->post(QStringLiteral("DOWNLOAD"), QStringLiteral("4,http://x/4.zip"));
        backend->post(QStringLiteral("BATTERY_LOW"), QStringLiteral("12"));
        backend->post(QStringLiteral("LOAD_WITHOUT_DOWNLOAD"), QStringLiteral("a,b"));
        backend->post(QStringLiteral("VERSION_SAVE_SUCCESS"), QStringLiteral("4"));
        backend->post(QStringLiteral("ERROR"), QStringLiteral("Boom"));
        StandInBackend::deliverStatuses();
        QCOMPARE(recorder.seen,
                 (QStringList{QStringLiteral("download: 4,http://x/4.zip"),
                              QStringLiteral("load_without_download: a,b"),
                              QStringLiteral("version_save_success: 4"), QStringLiteral("error: Boom")}));
        QCOMPARE(backend->logLines,
                 (QStringList{QStringLiteral("NativeExtension: download: 4,http://x/4.zip"),
                              QStringLiteral("NativeExtension: LOAD_WITHOUT_DOWNLOAD: a,b"),
                              QStringLiteral("NativeExtension: savedVersion: 4")}));
    }

    void callsPassTheNativeFunctionNames()
    {
        StandInBackend* backend = StandInBackend::install();
        ane()->log(QStringLiteral("T"), QStringLiteral("m"));
        ane()->getDeviceId();
        ane()->getDeviceModel();
        ane()->getDeviceOS();
        ane()->getLocalAssetVersion();
        ane()->startShutDownService();
        ane()->checkVersion();
        ane()->saveJson(QStringLiteral("version.json"), QStringLiteral("{}"));
        QCOMPARE(backend->callNames(),
                 (QStringList{QStringLiteral("logcat"), QStringLiteral("getDeviceId"),
                              QStringLiteral("getDeviceModel"), QStringLiteral("getDeviceOS"),
                              QStringLiteral("getLocalAssetVersion"), QStringLiteral("startShutDownService"),
                              QStringLiteral("checkVersion"), QStringLiteral("saveJson")}));
    }

    void logWritesOneTimestampedLinePerCall()
    {
        ane()->log(QStringLiteral("ZipUtil"), QStringLiteral("first\nsecond"));
        ane()->log(QStringLiteral("PromoBtn"), QStringLiteral("tap"));
        const QStringList lines = logFileText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(QRegularExpression(
                     QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3} ZipUtil: first\\nsecond$)"))
                     .match(lines[0])
                     .hasMatch(),
                 qPrintable(lines[0]));
        QVERIFY(lines[1].endsWith(QStringLiteral(" PromoBtn: tap")));
    }

    void linesOfThePlatformLogReachTheBridgeLog()
    {
        Log::write(QStringLiteral("VideoStream"), QStringLiteral("opened"));
        QVERIFY2(logFileText().trimmed().endsWith(QStringLiteral(" VideoStream: opened")),
                 qPrintable(logFileText()));
        StandInBackend* backend = StandInBackend::install();
        Log::write(QStringLiteral("ZipUtil"), QStringLiteral("done"));
        QCOMPARE(backend->logLines, QStringList{QStringLiteral("ZipUtil: done")});
    }

    void theJournalGetsTheLinesWhenStandardErrorIsItsStream_data()
    {
        QTest::addColumn<QString>("stream");
        QTest::addColumn<bool>("toJournal");
        QTest::newRow("the journal's stream") << QStringLiteral("this") << true;
        QTest::newRow("another stream") << QStringLiteral("other") << false;
        QTest::newRow("malformed") << QStringLiteral("12-34") << false;
        QTest::newRow("no journal") << QString() << false;
    }

    void theJournalGetsTheLinesWhenStandardErrorIsItsStream()
    {
        QFETCH(QString, stream);
        QFETCH(bool, toJournal);
        // Standard error goes to a real file whose device and inode play the journal's stream.
        const QString errPath = QDir(env->dataDir()).filePath(QStringLiteral("stderr.txt"));
        QFile err(errPath);
        QVERIFY(err.open(QIODevice::WriteOnly));
        struct stat st {};
        QVERIFY(::fstat(err.handle(), &st) == 0);
        QByteArray variable = stream.toUtf8();
        if (stream == QLatin1String("this"))
            variable = QByteArray::number(static_cast<qulonglong>(st.st_dev)) + ':' +
                       QByteArray::number(static_cast<qulonglong>(st.st_ino));
        else if (stream == QLatin1String("other"))
            variable = QByteArray::number(static_cast<qulonglong>(st.st_dev)) + ':' +
                       QByteArray::number(static_cast<qulonglong>(st.st_ino) + 1);
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(err.handle(), STDERR_FILENO);
        if (stream.isEmpty())
            qunsetenv("JOURNAL_STREAM");
        else
            qputenv("JOURNAL_STREAM", variable);
        {
            DeviceLog log;
            log.write(QStringLiteral("ZipUtil"), QStringLiteral("extracted 12 files"));
        }
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        qunsetenv("JOURNAL_STREAM");
        err.close();

        const QString written = QString::fromUtf8(Storage::readFile(errPath));
        if (toJournal)
            QCOMPARE(written, QStringLiteral("<6>ZipUtil: extracted 12 files\n"));
        else
            QVERIFY2(
                QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\S+ ZipUtil: extracted 12 files\n$)"))
                    .match(written)
                    .hasMatch(),
                qPrintable(written));
        // The file keeps its own timestamps either way.
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\S+ ZipUtil: extracted 12 files\n$)"))
                     .match(logFileText())
                     .hasMatch(),
                 qPrintable(logFileText()));
    }

    void aFullLogFileIsRotated()
    {
        QVERIFY(Storage::writeFile(DeviceLog::filePath(), QByteArray(DeviceLog::MAX_FILE_SIZE, 'x')));
        ane()->log(QStringLiteral("T"), QStringLiteral("fresh"));
        QCOMPARE(Storage::size(DeviceLog::filePath() + QStringLiteral(".1")), DeviceLog::MAX_FILE_SIZE);
        QVERIFY(logFileText().endsWith(QStringLiteral(" T: fresh\n")));
        QCOMPARE(logFileText().count(QLatin1Char('\n')), 1);
    }

    // The file stays open between lines, yet one moved or removed while the app runs is
    // found again by its name within a second of the application clock.
    void aLogFileMovedOrRemovedIsFoundAgain_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("removed") << false;
        QTest::newRow("moved away") << true;
    }

    void aLogFileMovedOrRemovedIsFoundAgain()
    {
        QFETCH(bool, moved);
        ane()->log(QStringLiteral("T"), QStringLiteral("first"));
        const QString aside = DeviceLog::filePath() + QStringLiteral(".aside");
        QVERIFY(moved ? QFile::rename(DeviceLog::filePath(), aside) : QFile::remove(DeviceLog::filePath()));
        Clock::instance().advance(DeviceLog::CHECK_SECONDS);
        ane()->log(QStringLiteral("T"), QStringLiteral("second"));
        QVERIFY2(logFileText().endsWith(QStringLiteral(" T: second\n")), qPrintable(logFileText()));
        QCOMPARE(logFileText().count(QLatin1Char('\n')), 1);
        if (moved)
            QVERIFY(!Storage::readFile(aside).contains("second"));
    }

    void deviceValuesComeFromTheSettingsFirst()
    {
        Settings::instance().set(QStringLiteral("device-id"), QStringLiteral("KIOSK-17"));
        Settings::instance().set(QStringLiteral("device-model"), QStringLiteral("Demo Tablet"));
        Settings::instance().set(QStringLiteral("device-os"), QStringLiteral("4.4.2"));
        QCOMPARE(ane()->getDeviceId(), QStringLiteral("KIOSK-17"));
        QCOMPARE(ane()->getDeviceModel(), QStringLiteral("Demo Tablet"));
        QCOMPARE(ane()->getDeviceOS(), QStringLiteral("4.4.2"));
    }

    void deviceValuesOfTheMachine()
    {
        Settings::instance().set(QStringLiteral("device-os"), QString());
        const QString id = ane()->getDeviceId();
        if (!QSysInfo::machineUniqueId().isEmpty()) {
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch());
            QVERIFY(!QSysInfo::machineUniqueId().contains(id.toLatin1()));
            QCOMPARE(ane()->getDeviceId(), id);
        }
        QVERIFY(!ane()->getDeviceModel().isEmpty());
        QVERIFY2(
            QRegularExpression(QStringLiteral(R"(^\d+(\.\d+)*$)")).match(ane()->getDeviceOS()).hasMatch(),
            qPrintable(ane()->getDeviceOS()));
    }

    void dottedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("numbers");
        QTest::newRow("release") << QStringLiteral("12") << QStringLiteral("12");
        QTest::newRow("kernel") << QStringLiteral("6.1.0-18-amd64") << QStringLiteral("6.1.0");
        QTest::newRow("trailing dot") << QStringLiteral("22.04.") << QStringLiteral("22.04");
        QTest::newRow("no number") << QStringLiteral("unknown") << QString();
    }

    void dottedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, numbers);
        QCOMPARE(DeviceInfo::dottedNumbers(text), numbers);
    }

    void secondsUntilTheShutDownTime_data()
    {
        QTest::addColumn<QTime>("target");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<double>("seconds");
        QTest::newRow("later today") << QTime(3, 0) << QTime(2, 30) << 1800.0;
        QTest::newRow("tomorrow") << QTime(3, 0) << QTime(3, 30) << 23.5 * 3600;
        QTest::newRow("now means tomorrow") << QTime(3, 0) << QTime(3, 0) << 24.0 * 3600;
    }

    void secondsUntilTheShutDownTime()
    {
        QFETCH(QTime, target);
        QFETCH(QTime, now);
        QFETCH(double, seconds);
        QCOMPARE(ShutDownService::secondsUntil(target, now), seconds);
    }

    void theShutDownServiceQuitsAtTheConfiguredTime()
    {
        QStringList lines;
        int quits = 0;
        ShutDownService service([&](const QString& l) { lines << l; }, [&] { ++quits; });
        Settings::instance().set(QStringLiteral("shutdown-time"), QStringLiteral("04:15"));
        service.start(QTime(4, 0));
        QVERIFY(service.isScheduled());
        QVERIFY2(lines.value(0).contains(QStringLiteral("quits at 04:15")), qPrintable(lines.value(0)));
        Clock::instance().advance(899);
        QCOMPARE(quits, 0);
        Clock::instance().advance(1.5);
        QCOMPARE(quits, 1);
    }

    void shutDownOffsetsPerDevice_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("no window") << 0;
        QTest::newRow("a minute") << 1;
        QTest::newRow("an hour") << 60;
        QTest::newRow("a day") << ShutDownService::MAX_WINDOW_MINUTES;
    }

    void shutDownOffsetsPerDevice()
    {
        QFETCH(int, window);
        // Serial-like ids, as a fleet's are: neighbours must not land side by side.
        constexpr int devices = 400;
        constexpr int buckets = 10;
        const int windowSeconds = window * 60;
        std::vector<int> perBucket(buckets, 0);
        for (int i = 0; i < devices; ++i) {
            const QString id = QStringLiteral("tablet-%1").arg(i, 5, 10, QLatin1Char('0'));
            const int offset = ShutDownService::offsetSeconds(id, window);
            QCOMPARE(ShutDownService::offsetSeconds(id, window), offset);
            if (window == 0) {
                QCOMPARE(offset, 0);
                continue;
            }
            QVERIFY2(offset >= 0 && offset < windowSeconds, qPrintable(QString::number(offset)));
            ++perBucket[static_cast<size_t>(offset) * buckets / static_cast<size_t>(windowSeconds)];
        }
        if (window == 0)
            return;
        // Each tenth of the window holds about a tenth of the fleet (40 expected each).
        for (int count : perBucket)
            QVERIFY2(count >= 20 && count <= 60, qPrintable(QString::number(count)));
    }

    void theWindowMovesTheShutDownTime_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("usedMinutes");
        QTest::addColumn<QString>("logged");
        QTest::newRow("none") << QStringLiteral("0") << 0 << QString();
        QTest::newRow("an hour") << QStringLiteral("60") << 60 << QStringLiteral("within a 60-minute window");
        QTest::newRow("not a number") << QStringLiteral("soon") << 0 << QStringLiteral("is not a number");
        QTest::newRow("negative") << QStringLiteral("-5") << 0 << QStringLiteral("is not a number");
        QTest::newRow("over a day") << QStringLiteral("2000") << ShutDownService::MAX_WINDOW_MINUTES
                                    << QStringLiteral("longer than a day");
    }

    void theWindowMovesTheShutDownTime()
    {
        QFETCH(QString, window);
        QFETCH(int, usedMinutes);
        QFETCH(QString, logged);
        const QString id = QStringLiteral("store-0042-tablet-3");
        Settings::instance().set(QStringLiteral("device-id"), id);
        Settings::instance().set(QStringLiteral("shutdown-time"), QStringLiteral("03:00"));
        Settings::instance().set(QStringLiteral("shutdown-window"), window);
        QStringList lines;
        int quits = 0;
        ShutDownService service([&](const QString& l) { lines << l; }, [&] { ++quits; });
        service.start(QTime(2, 0));
        QVERIFY2(logged.isEmpty() || lines.join(QLatin1Char('\n')).contains(logged),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        // From 02:00 to 03:00 plus the offset, past midnight for the longest windows.
        const double due = std::fmod(3600.0 + ShutDownService::offsetSeconds(id, usedMinutes), 86400.0);
        Clock::instance().advance(due - 0.5);
        QCOMPARE(quits, 0);
        Clock::instance().advance(1);
        QCOMPARE(quits, 1);
    }

    void theShutDownServiceWithoutAValidTimeOnlyRuns_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("logged");
        QTest::newRow("none") << QString() << QStringLiteral("shut-down service started");
        QTest::newRow("not a time") << QStringLiteral("25:99") << QStringLiteral("is not a time of day");
    }

    void theShutDownServiceWithoutAValidTimeOnlyRuns()
    {
        QFETCH(QString, setting);
        QFETCH(QString, logged);
        Settings::instance().set(QStringLiteral("shutdown-time"), setting);
        QStringList lines;
        ShutDownService service([&](const QString& l) { lines << l; }, [] { QFAIL("must not quit"); });
        service.start(QTime(4, 0));
        QVERIFY(!service.isScheduled());
        QVERIFY(lines.value(0).contains(logged));
    }
};

QTEST_MAIN(TestNativeExtension)
#include "tst_nativeextension.moc"
