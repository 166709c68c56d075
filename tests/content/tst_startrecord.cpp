#include "content/ArchiveExtractor.h"
#include "content/ContentVersions.h"
#include "content/InstalledContent.h"
#include "content/StartRecord.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {
QByteArray recordOf(int version)
{
    return QJsonDocument(
               QJsonObject{{u"version"_s, version}, {u"date"_s, u"-"_s}, {u"description"_s, u"-"_s}})
        .toJson(QJsonDocument::Compact);
}

void ignore(const QString&) {}

void toLog(const QString& line)
{
    Log::write(StartRecord::TAG, line);
}
} // namespace

/// The crash-loop guard, stepped through starts by hand: each onStart() is one start of
/// the app, and a start that "crashes" simply never reports the home menu.
class TestStartRecord : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    StandInBackend* backend = nullptr;

    QByteArray document() const
    {
        return Storage::readFile(QDir(env->storageRoot()).filePath(u"cirra_assets/document.json"_s));
    }

    /// Installs content version `version` as an update does: extracted, made current, recorded.
    void install(int version)
    {
        ArchiveExtractor extractor(env->storageRoot(), ignore);
        QString error;
        QVERIFY2(extractor.extract(
                     ZipBuilder().file(u"cirra_assets/document.json"_s, QByteArray::number(version)).build(),
                     &error),
                 qPrintable(error));
        QVERIFY2(InstalledContent::writeRecord(recordOf(version), &error, ignore), qPrintable(error));
    }

    bool logged(const QString& text) const
    {
        return std::any_of(backend->logLines.begin(), backend->logLines.end(),
                           [&](const QString& line) { return line.contains(text); });
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        backend = StandInBackend::install();
        install(1);
        StartRecord::onStart(ignore);
        StartRecord::onHomeReached(ignore);
    }

    void cleanup() { env.reset(); }

    void failedStartsAfterAnUpdate_data()
    {
        QTest::addColumn<int>("failedStarts");
        QTest::addColumn<QByteArray>("runsOn");
        QTest::newRow("the updating start only") << 1 << QByteArray("2");
        QTest::newRow("two in a row: the new version is tried again") << 2 << QByteArray("2");
        QTest::newRow("three in a row: back to the last good version") << 3 << QByteArray("1");
    }

    void failedStartsAfterAnUpdate()
    {
        QFETCH(int, failedStarts);
        QFETCH(QByteArray, runsOn);
        // The start that updates is the first on the new version.
        install(2);
        StartRecord::onContentUpdating(ContentVersions(env->storageRoot()).current(), ignore);
        for (int start = 1; start < failedStarts; ++start)
            StartRecord::onStart(toLog);
        // The start after them.
        StartRecord::onStart(toLog);
        QCOMPARE(document(), runsOn);
        const bool fellBack = runsOn == "1";
        QCOMPARE(InstalledContent::read(ignore).version, fellBack ? 1 : 2);
        QCOMPARE(StartRecord::heldBackVersion(), fellBack ? 2 : -1);
        QCOMPARE(
            logged(u"3 starts in a row after the content update to version 2 did not reach the home menu; "
                   "starting on the previous content version 1"_s),
            fellBack);
        // The version it came from is gone. Starts that keep failing fall back in the end;
        // the version gone back to is not left in turn.
        const ContentVersions versions(env->storageRoot());
        QCOMPARE(versions.previous().isEmpty(), fellBack);
        for (int start = 0; start < 5; ++start)
            StartRecord::onStart(toLog);
        QCOMPARE(document(), QByteArray("1"));
    }

    void reachingTheHomeMenuKeepsTheNewVersion()
    {
        install(2);
        StartRecord::onContentUpdating(ContentVersions(env->storageRoot()).current(), ignore);
        StartRecord::onHomeReached(ignore);
        for (int start = 0; start < 5; ++start)
            StartRecord::onStart(ignore);
        QCOMPARE(document(), QByteArray("2"));
        QCOMPARE(StartRecord::heldBackVersion(), -1);
    }

    void startsThatDoNotMeanToReachTheHomeMenuDoNotCount()
    {
        install(2);
        StartRecord::onContentUpdating(ContentVersions(env->storageRoot()).current(), ignore, false);
        for (int start = 0; start < 5; ++start)
            StartRecord::onStart(ignore, false);
        StartRecord::onStart(ignore);
        StartRecord::onStart(ignore);
        QCOMPARE(document(), QByteArray("2"));
        StartRecord::onStart(ignore);
        StartRecord::onStart(ignore);
        QCOMPARE(document(), QByteArray("1"));
    }

    // What a kill in the middle of a write leaves (a record's or a stamp's temporary file,
    // a download's file made before it lost its name) goes at the next start, whichever
    // process made it; files that only look alike stay. A stamp's temporary file is not
    // carried into the next version either.
    void leftOversOfStoppedWritesGoAtStart_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        const QString pid = QString::number(QCoreApplication::applicationPid());
        QTest::newRow("version record, another process")
            << u"private"_s << u".version.json.tmp-4242-7ffd12a0"_s << true;
        QTest::newRow("start record, this process")
            << u"private"_s << u".start.json.tmp-%1-1f"_s.arg(pid) << true;
        QTest::newRow("tracking queue") << u"private"_s << u".tracking.json.tmp-17-ab"_s << true;
        QTest::newRow("download file") << u"storage"_s << u".unnamed-4242-1"_s << true;
        QTest::newRow("stamp in the current version")
            << u"version"_s << u"..version.json.tmp-4242-55aa"_s << true;
        QTest::newRow("a file of the content") << u"version"_s << u"notes.tmp-1-2"_s << false;
        QTest::newRow("a hidden file of another kind") << u"private"_s << u".unnamed-file"_s << false;
        QTest::newRow("another app's temporary file") << u"storage"_s << u".cache.tmp-12"_s << false;
    }

    void leftOversOfStoppedWritesGoAtStart()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, removed);
        const ContentVersions versions(env->storageRoot());
        const QString base = folder == QLatin1String("private")   ? env->dataDir()
                             : folder == QLatin1String("storage") ? env->storageRoot()
                                                                  : versions.pathOf(versions.current());
        const QString path = QDir(base).filePath(name);
        QVERIFY(Storage::writeFile(path, "left"));
        install(2);
        QCOMPARE(QFileInfo::exists(QDir(versions.pathOf(versions.current())).filePath(name)),
                 folder == QLatin1String("version") && !removed);
        StartRecord::onStart(toLog);
        const QString now = folder == QLatin1String("version")
                                ? QDir(versions.pathOf(versions.previous())).filePath(name)
                                : path;
        QCOMPARE(QFileInfo::exists(now), !removed);
        QCOMPARE(logged(u"removed "_s + now), removed);
    }

    // Content an earlier build installed (a plain folder, no stamp) is stamped from the
    // version record it kept when it is adopted, so a fall-back to it restores an honest
    // record and version.
    void contentOfAnEarlierLayoutIsStampedWhenAdopted()
    {
        // A storage of its own: the one init() filled has the new layout already.
        env.reset();
        env = std::make_unique<TestEnvironment>();
        backend = StandInBackend::install();
        QVERIFY(Storage::writeFile(QDir(env->storageRoot()).filePath(u"cirra_assets/document.json"_s), "1"));
        QVERIFY(Storage::writeFile(InstalledContent::recordPath(), recordOf(1)));
        StartRecord::onStart(toLog);
        const ContentVersions versions(env->storageRoot());
        QCOMPARE(versions.stampedVersion(versions.current()), 1);
        QVERIFY(logged(u"stamped the adopted content with version 1 from its version record"_s));

        install(2);
        StartRecord::onContentUpdating(versions.current(), ignore);
        for (int start = 0; start < StartRecord::FAILED_STARTS_ALLOWED; ++start)
            StartRecord::onStart(toLog);
        QCOMPARE(document(), QByteArray("1"));
        QVERIFY(logged(u"starting on the previous content version 1 and holding version 2 back"_s));
        QCOMPARE(Storage::readFile(InstalledContent::recordPath()), recordOf(1));
        QCOMPARE(InstalledContent::read(ignore).version, 1);
    }

    void withoutAPreviousVersionTheNewOneStays()
    {
        // A first install (version 1 here) has nothing to go back to.
        StartRecord::onContentUpdating(ContentVersions(env->storageRoot()).current(), ignore);
        for (int start = 0; start < 4; ++start)
            StartRecord::onStart(toLog);
        QCOMPARE(document(), QByteArray("1"));
        QVERIFY(logged(u"there is no previous content version to go back to"_s));
        QVERIFY(!QFileInfo::exists(StartRecord::path()));
    }
};

QTEST_MAIN(TestStartRecord)
#include "tst_startrecord.moc"
