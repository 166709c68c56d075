#include "ane/DeviceLog.h"
#include "content/ArchiveExtractor.h"
#include "content/ContentVersions.h"
#include "content/InstalledContent.h"
#include "content/StartRecord.h"
#include "content/ZipUtil.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/NoFollowFs.h"
#include "platform/Storage.h"
#include "support/ContentServer.h"
#include "support/SignalRecorder.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"
#include "support/ZipBuilder.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {
using Files = QMap<QString, QByteArray>;

/// A package whose content folder holds `files` (names below "cirra_assets/").
QByteArray packageOf(const Files& files)
{
    ZipBuilder zip;
    zip.folder(u"cirra_assets/"_s);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        zip.file(u"cirra_assets/"_s + it.key(), it.value());
    return zip.build();
}

/// Every regular file under `folder` with its bytes; links are followed, as readers do.
Files filesUnder(const QString& folder)
{
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        if (!name.startsWith(QLatin1Char('.')))
            files[name] = Storage::readFile(path);
    }
    return files;
}

/// Every entry under `folder`, links not followed, relative and sorted.
QStringList entriesUnder(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QByteArray recordOf(int version)
{
    return QJsonDocument(
               QJsonObject{{u"version"_s, version}, {u"date"_s, u"-"_s}, {u"description"_s, u"-"_s}})
        .toJson(QJsonDocument::Compact);
}

const Files V1{
    {u"document.json"_s, "1"}, {u"videos/home.mp4"_s, "home video"}, {u"images/kept.png"_s, "kept"}};
const Files V2{{u"document.json"_s, "2"}, {u"images/added.png"_s, "added"}};
/// What the content folder holds once V2 is laid out over V1.
const Files V1_THEN_V2{{u"document.json"_s, "2"},
                       {u"videos/home.mp4"_s, "home video"},
                       {u"images/kept.png"_s, "kept"},
                       {u"images/added.png"_s, "added"}};
} // namespace

class TestContentVersions : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    StandInBackend* backend = nullptr;

    QString root() const { return env->storageRoot(); }
    QString content() const { return QDir(root()).filePath(u"cirra_assets"_s); }
    QString versionsFolder() const { return QDir(root()).filePath(ContentVersions::VERSIONS_FOLDER); }
    ContentVersions versions() const { return ContentVersions(root()); }
    /// A folder beside the storage root that nothing may write into.
    QString outside() const { return QDir(env->dataDir()).filePath(u"outside"_s); }

    void extract(const QByteArray& archive)
    {
        ArchiveExtractor extractor(root(), [](const QString& line) { Log::write(ZipUtil::TAG, line); });
        QString error;
        QVERIFY2(extractor.extract(archive, &error), qPrintable(error));
    }

    /// Installs a package and records its version, as an update does.
    void install(const Files& files, int version)
    {
        extract(packageOf(files));
        QString error;
        QVERIFY2(InstalledContent::writeRecord(recordOf(version), &error, [](const QString&) {}),
                 qPrintable(error));
    }

    bool logged(const QString& text) const
    {
        return std::any_of(backend->logLines.begin(), backend->logLines.end(),
                           [&](const QString& line) { return line.contains(text); });
    }

    /// The version folders kept, by role.
    QStringList kept() const
    {
        QStringList names =
            QDir(versionsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        names.sort();
        return names;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        backend = StandInBackend::install();
        QVERIFY(QDir().mkpath(outside()));
        QVERIFY(Storage::writeFile(QDir(outside()).filePath(u"keep.txt"_s), "keep"));
    }

    void cleanup() { env.reset(); }

    void aNewVersionIsLaidOutBesideTheCurrentOne()
    {
        install(V1, 1);
        const QString first = versions().current();
        QVERIFY(!first.isEmpty());
        QVERIFY(QFileInfo(content()).isSymLink());
        install(V2, 2);
        const QString second = versions().current();
        QVERIFY(second != first);
        QCOMPARE(filesUnder(content()), V1_THEN_V2);
        // The last good version stays whole, and unchanged files take no second copy.
        QCOMPARE(versions().previous(), first);
        QCOMPARE(filesUnder(versions().pathOf(first)), V1);
        QCOMPARE(inodeOf(versions().pathOf(second) + u"/images/kept.png"_s),
                 inodeOf(versions().pathOf(first) + u"/images/kept.png"_s));
        QVERIFY(inodeOf(versions().pathOf(second) + u"/document.json"_s) !=
                inodeOf(versions().pathOf(first) + u"/document.json"_s));
        // Each version keeps its own stamp.
        QCOMPARE(InstalledContent::read([](const QString&) {}).version, 2);
        QCOMPARE(Storage::readFile(versions().pathOf(first) + u"/.version.json"_s), recordOf(1));

        install({{u"document.json"_s, "3"}}, 3);
        QCOMPARE(versions().previous(), second);
        QStringList lastTwo{second, versions().current()};
        lastTwo.sort();
        QCOMPARE(kept(), lastTwo);
        QVERIFY(logged(u"removed the old content version folder "_s + first));
    }

    void aRefusedPackageLeavesNoVersionBehind()
    {
        install(V1, 1);
        const QStringList before = entriesUnder(root());
        ArchiveExtractor extractor(root(), [](const QString&) {});
        extractor.setCheck([](const QString& name, const QString&) {
            return name.endsWith(u"document.json"_s) ? u"not readable"_s : QString();
        });
        QString error;
        QVERIFY(!extractor.extract(packageOf(V2), &error));
        QCOMPARE(entriesUnder(root()), before);
        QCOMPARE(filesUnder(content()), V1);
    }

    // The new version carries its stamp before it is made current: a kill right after the
    // switch, before the version record is written, leaves content that says what it is,
    // and the next start rewrites the record from it (the next check downloads nothing).
    void theStampGoesInBeforeTheSwitch_data()
    {
        QTest::addColumn<bool>("withDocument");
        QTest::newRow("content with its document") << true;
        // What a package holds is the package's business: the stamp counts all the same.
        QTest::newRow("content without a document.json") << false;
    }

    void theStampGoesInBeforeTheSwitch()
    {
        QFETCH(bool, withDocument);
        Files v1 = V1;
        Files v2 = V2;
        if (!withDocument) {
            v1.remove(u"document.json"_s);
            v2.remove(u"document.json"_s);
        }
        install(v1, 1);
        ArchiveExtractor extractor(root(), [](const QString&) {});
        extractor.setStamp(recordOf(2));
        QString error;
        QBuffer archive;
        archive.setData(packageOf(v2));
        archive.open(QIODevice::ReadOnly);
        QVERIFY2(extractor.stage(archive, &error) && extractor.layOut(&error), qPrintable(error));
        QCOMPARE(versions().stampedVersion(extractor.newVersion()), 2);
        // Killed here, the start after finds version 1 as it was.
        QCOMPARE(InstalledContent::read([](const QString&) {}).version, 1);
        QVERIFY2(extractor.switchIn(&error), qPrintable(error));
        // Killed here, before the record: the stamp counts, and the record follows it.
        QCOMPARE(Storage::readFile(InstalledContent::recordPath()), recordOf(1));
        QStringList lines;
        QCOMPARE(InstalledContent::read([&](const QString& line) { lines << line; }).version, 2);
        QCOMPARE(Storage::readFile(InstalledContent::recordPath()), recordOf(2));
        QCOMPARE(lines,
                 QStringList{
                     u"version record rebuilt from the installed content: version 2 (the record said 1)"_s});
    }

    // Installing the version that is current again (a record that was lost, a second run)
    // never makes the copy of it the version to fall back on: the last good one of another
    // version stays.
    void aSecondCopyOfTheCurrentVersionNeverBecomesThePrevious()
    {
        install(V1, 1);
        install(V2, 2);
        const QString lastGood = versions().previous();
        QCOMPARE(versions().stampedVersion(lastGood), 1);
        for (int again = 0; again < 2; ++again) {
            ArchiveExtractor extractor(root(), [](const QString&) {});
            extractor.setStamp(recordOf(2));
            QString error;
            QVERIFY2(extractor.extract(packageOf(V2), &error), qPrintable(error));
            QCOMPARE(versions().previous(), lastGood);
            QCOMPARE(versions().stampedVersion(versions().current()), 2);
        }
        QCOMPARE(kept().size(), 2);
    }

    void anOldLayoutMovesIntoTheVersions()
    {
        for (auto it = V1.cbegin(); it != V1.cend(); ++it)
            QVERIFY(Storage::writeFile(QDir(content()).filePath(it.key()), it.value()));
        QVERIFY(Storage::writeFile(QDir(content()).filePath(InstalledContent::STAMP_FILE), recordOf(1)));
        StartRecord::onStart([](const QString&) {});
        QVERIFY(QFileInfo(content()).isSymLink());
        QCOMPARE(filesUnder(content()), V1);
        QCOMPARE(kept(), QStringList{versions().current()});
        QCOMPARE(Storage::readFile(QDir(content()).filePath(InstalledContent::STAMP_FILE)), recordOf(1));
        QVERIFY(!QFileInfo::exists(QDir(root()).filePath(u".cirra-assets-next"_s)));
        // And it updates as any other version does.
        install(V2, 2);
        QCOMPARE(filesUnder(content()), V1_THEN_V2);
        QCOMPARE(filesUnder(versions().pathOf(versions().previous())), V1);
    }

    // The disk as a kill leaves it at each step of an update: the next start finds exactly
    // the old version, without the leftovers, and updates from there.
    void whatAKillLeavesIsTidiedUp_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("a staging folder an earlier build left") << u"staging"_s;
        QTest::newRow("new version half laid out") << u"laid out"_s;
        QTest::newRow("next link made, not yet renamed") << u"next link"_s;
        QTest::newRow("previous link moved, content link not yet") << u"previous moved"_s;
        QTest::newRow("old layout half moved in") << u"migrating"_s;
        QTest::newRow("old layout stepped aside, link not yet in place") << u"stepped aside"_s;
        QTest::newRow("old layout's link made, folder not yet moved") << u"adopted link"_s;
        QTest::newRow("old layout moved in, link not yet in place") << u"moved in"_s;
    }

    void whatAKillLeavesIsTidiedUp()
    {
        QFETCH(QString, moment);
        QDir storage(root());
        const QString stray = u"v0-dead"_s;
        const QString adoptedLink = storage.filePath(u".cirra-assets-adopted"_s);
        if (moment == u"adopted link"_s || moment == u"moved in"_s) {
            for (auto it = V1.cbegin(); it != V1.cend(); ++it)
                QVERIFY(Storage::writeFile(QDir(content()).filePath(it.key()), it.value()));
            QVERIFY(QFile::link(ContentVersions::VERSIONS_FOLDER + u"/v1-moved"_s, adoptedLink));
            QVERIFY(QDir().mkpath(versionsFolder()));
        } else if (moment == u"migrating"_s || moment == u"stepped aside"_s) {
            for (auto it = V1.cbegin(); it != V1.cend(); ++it)
                QVERIFY(Storage::writeFile(QDir(content()).filePath(it.key()), it.value()));
            QVERIFY(QDir().mkpath(versions().pathOf(stray) + u"/videos"_s));
            QVERIFY(::link(QFile::encodeName(content() + u"/document.json"_s).constData(),
                           QFile::encodeName(versions().pathOf(stray) + u"/document.json"_s).constData()) ==
                    0);
        } else {
            install(V1, 1);
            QVERIFY(Storage::writeFile(versions().pathOf(stray) + u"/document.json"_s, "2"));
        }
        const QString current = versions().current();
        if (moment == u"stepped aside"_s)
            QVERIFY(QDir().rename(content(), storage.filePath(u".cirra-assets-old"_s)));
        if (moment == u"moved in"_s)
            QVERIFY(QDir().rename(content(), versions().pathOf(u"v1-moved"_s)));
        if (moment == u"staging"_s)
            QVERIFY(Storage::writeFile(storage.filePath(ContentVersions::STAGING_FOLDER + u"/0"_s), "half"));
        if (moment == u"next link"_s)
            QVERIFY(QFile::link(ContentVersions::VERSIONS_FOLDER + u"/"_s + stray,
                                storage.filePath(u".cirra-assets-next"_s)));
        if (moment == u"previous moved"_s)
            QVERIFY(QFile::link(current, versions().pathOf(ContentVersions::PREVIOUS_LINK)));

        StartRecord::onStart([](const QString&) {});
        QCOMPARE(filesUnder(content()), V1);
        QCOMPARE(kept(), QStringList{versions().current()});
        if (!current.isEmpty())
            QCOMPARE(versions().current(), current);
        QVERIFY(!QFileInfo::exists(storage.filePath(ContentVersions::STAGING_FOLDER)));
        QVERIFY(!QFileInfo(storage.filePath(u".cirra-assets-next"_s)).isSymLink());
        QVERIFY(!QFileInfo(adoptedLink).isSymLink());
        if (moment == u"moved in"_s)
            QCOMPARE(versions().current(), u"v1-moved"_s);
        install(V2, 2);
        QCOMPARE(filesUnder(content()), V1_THEN_V2);
    }

    // A version an update kept aside goes in at the next start, before anything reads the
    // content, with its trial on record and the version it replaces kept as the last good
    // one. One that no longer matches its record, or whose record a kill cut short, goes
    // with a line, and the installed version starts as it was.
    void aVersionKeptAsideGoesInAtTheNextStart_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("runsOn");
        QTest::addColumn<QString>("line");
        QTest::newRow("whole")
            << u"none"_s << 2 << u"content version 2, downloaded and checked at an earlier run, is current"_s;
        QTest::newRow("a file cut short") << u"cut"_s << 1 << u"images/added.png is 2 bytes long, not 5"_s;
        QTest::newRow("a file missing") << u"missing"_s << 1 << u"images/kept.png is missing"_s;
        QTest::newRow("its record damaged") << u"record"_s << 1 << u"is incomplete"_s;
        QTest::newRow("its stamp of another version")
            << u"stamp"_s << 1 << u"its stamp does not say version 2"_s;
        QTest::newRow("killed before its record")
            << u"killed"_s << 1 << u"removed the old content version folder"_s;
        QTest::newRow("killed after its switch") << u"switched"_s << 2 << QString();
        QTest::newRow("another update went in since")
            << u"replaced"_s << 3 << u"the content version kept aside in "_s;
    }

    void aVersionKeptAsideGoesInAtTheNextStart()
    {
        QFETCH(QString, damage);
        QFETCH(int, runsOn);
        QFETCH(QString, line);
        install(V1, 1);
        const QString old = versions().current();
        ArchiveExtractor extractor(root(), [](const QString&) {});
        extractor.setStamp(recordOf(2));
        QString error;
        QBuffer archive;
        archive.setData(packageOf(V2));
        archive.open(QIODevice::ReadOnly);
        QVERIFY2(extractor.stage(archive, &error) && extractor.layOut(&error), qPrintable(error));
        const QString aside = extractor.newVersion();
        const QDir folder(versions().pathOf(aside));
        if (damage == u"killed"_s) {
            // The record's write stopped half-way: its temporary file, and no record.
            QVERIFY(Storage::writeFile(QDir(versionsFolder()).filePath(u".staged.json.tmp-1-1"_s), "{\"fol"));
        } else {
            QVERIFY2(versions().keepAside(aside, &error), qPrintable(error));
            // The update's own extractor goes with its job, and leaves the version kept aside.
            extractor.discard();
            QVERIFY(folder.exists());
        }
        QCOMPARE(versions().current(), old);
        if (damage == u"cut"_s)
            QVERIFY(Storage::writeFile(folder.filePath(u"images/added.png"_s), "ad"));
        if (damage == u"missing"_s)
            QVERIFY(QFile::remove(folder.filePath(u"images/kept.png"_s)));
        if (damage == u"record"_s)
            QVERIFY(
                Storage::writeFile(QDir(versionsFolder()).filePath(ContentVersions::STAGED_RECORD), "{}"));
        if (damage == u"stamp"_s)
            QVERIFY(Storage::writeFile(folder.filePath(InstalledContent::STAMP_FILE), recordOf(3)));
        if (damage == u"switched"_s)
            QVERIFY2(versions().makeCurrent(aside, &error), qPrintable(error));
        if (damage == u"replaced"_s)
            install(V1, 3);

        StartRecord::onStart([](const QString& line) { Log::write(StartRecord::TAG, line); });
        const bool updated = runsOn != 1;
        QCOMPARE(filesUnder(content()), runsOn == 2 ? V1_THEN_V2 : V1);
        QCOMPARE(InstalledContent::read([](const QString&) {}).version, runsOn);
        QCOMPARE(Storage::readFile(InstalledContent::recordPath()), recordOf(runsOn));
        QCOMPARE(versions().previous(), updated ? old : QString());
        QCOMPARE(versions().current() == aside, runsOn == 2);
        QCOMPARE(versions().current() == old, !updated);
        QCOMPARE(kept().size(), updated ? 2 : 1);
        QVERIFY(versions().staged(&error).isEmpty());
        QCOMPARE(QDir(versionsFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
        if (!line.isEmpty())
            QVERIFY2(logged(line), qPrintable(backend->logLines.join(u'\n')));
        if (damage == u"none"_s)
            QCOMPARE(
                QJsonDocument::fromJson(Storage::readFile(StartRecord::path())).object().value(u"version"_s),
                QJsonValue(aside));
    }

    // A link planted under the storage root or the private folder is removed, never
    // followed: nothing lands in, or goes from, the folder it points to.
    void plantedLinksAreRemovedNotFollowed_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("the staging folder") << u"staging"_s;
        QTest::newRow("a folder inside the current version") << u"inside"_s;
        QTest::newRow("the content folder") << u"content"_s;
        QTest::newRow("a folder inside an old-layout content folder") << u"old layout"_s;
        QTest::newRow("the versions folder") << u"versions"_s;
        QTest::newRow("a folder of the private folder") << u"private"_s;
        QTest::newRow("the log folder") << u"log folder"_s;
        QTest::newRow("the log file") << u"log file"_s;
        QTest::newRow("the local store") << u"store"_s;
    }

    void plantedLinksAreRemovedNotFollowed()
    {
        QFETCH(QString, place);
        QDir storage(root());
        if (place == u"old layout"_s)
            for (auto it = V1.cbegin(); it != V1.cend(); ++it)
                QVERIFY(Storage::writeFile(QDir(content()).filePath(it.key()), it.value()));
        else if (place != u"content"_s && place != u"versions"_s)
            install(V1, 1);
        const QString planted = place == u"staging"_s ? storage.filePath(ContentVersions::STAGING_FOLDER)
                                : place == u"inside"_s
                                    ? versions().pathOf(versions().current()) + u"/videos"_s
                                : place == u"content"_s    ? content()
                                : place == u"old layout"_s ? content() + u"/pictures"_s
                                : place == u"versions"_s   ? versionsFolder()
                                : place == u"log folder"_s ? QFileInfo(DeviceLog::filePath()).absolutePath()
                                : place == u"log file"_s   ? DeviceLog::filePath()
                                : place == u"store"_s      ? Storage::privatePath(u"store.ini"_s)
                                                           : Storage::privatePath(u"records"_s);
        if (place == u"inside"_s)
            QVERIFY(NoFollowFs::remove(root(), QDir(root()).relativeFilePath(planted), nullptr));
        const bool file = place == u"log file"_s || place == u"store"_s;
        if (file)
            QVERIFY(QDir().mkpath(QFileInfo(planted).absolutePath()));
        QVERIFY(QFile::link(file ? outside() + u"/keep.txt"_s : outside(), planted));

        if (place == u"store"_s) {
            KeyValueStore store(u"store"_s);
            QVERIFY(store.setValue(u"storeId"_s, u"S-1"_s));
            QCOMPARE(store.value(u"storeId"_s).toString(), u"S-1"_s);
            QVERIFY(!QFileInfo(planted).isSymLink());
            QCOMPARE(Storage::readFile(outside() + u"/keep.txt"_s), QByteArray("keep"));
        } else if (place.startsWith(u"log"_s)) {
            DeviceLog().write(u"Test"_s, u"a line"_s);
            QVERIFY(Storage::readFile(DeviceLog::filePath()).contains("Test: a line"));
            QCOMPARE(Storage::readFile(outside() + u"/keep.txt"_s), QByteArray("keep"));
        } else if (place == u"private"_s) {
            QVERIFY(Storage::writeFile(Storage::privatePath(u"records/state.json"_s), "{}"));
            QVERIFY(QFileInfo(Storage::privatePath(u"records"_s)).isDir());
            QVERIFY(!QFileInfo(Storage::privatePath(u"records"_s)).isSymLink());
        } else {
            StartRecord::onStart([](const QString&) {});
            extract(packageOf({{u"document.json"_s, "2"}, {u"videos/new.mp4"_s, "new"}}));
            QCOMPARE(Storage::readFile(content() + u"/videos/new.mp4"_s), QByteArray("new"));
        }
        QCOMPARE(entriesUnder(outside()), QStringList{u"keep.txt"_s});
        QVERIFY(logged(u"removed the link "_s + planted));
    }

    void extractionLeavesTheMainThreadFree()
    {
        ContentServer server;
        server.put(u"archive.zip"_s, packageOf(V1));
        SignalRecorder<> written{ZipUtil::sigWriteToStorageComplete};
        QStringList order;
        QObject guard;
        ZipUtil::sigZipLoaded.add(
            [&] {
                QMetaObject::invokeMethod(
                    &guard, [&] { order << u"event loop"_s; }, Qt::QueuedConnection);
            },
            &guard);
        ZipUtil::sigWriteToStorageComplete.add([&] { order << u"written"_s; }, &guard);
        ZipUtil::loadZip(server.url(u"archive.zip"_s).toString());
        QTRY_COMPARE(written.count(), 1);
        QCOMPARE(order, (QStringList{u"event loop"_s, u"written"_s}));
        QCOMPARE(filesUnder(content()), V1);
    }

    void quittingDuringAnExtractionKeepsTheInstalledContent()
    {
        install(V1, 1);
        const QString current = versions().current();
        ContentServer server;
        QByteArray video(24 << 20, Qt::Uninitialized);
        QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(video.data()), video.size() / 4);
        server.put(u"archive.zip"_s, packageOf({{u"document.json"_s, "2"}, {u"videos/big.mp4"_s, video}}));
        SignalRecorder<> written{ZipUtil::sigWriteToStorageComplete};
        SignalRecorder<const QString&> failed{ZipUtil::sigZipFailed};
        bool stopped = false;
        QObject guard;
        // As quitting does: the event loop's next turn stops the extraction that just began.
        ZipUtil::sigZipLoaded.add(
            [&] {
                QMetaObject::invokeMethod(
                    &guard,
                    [&] {
                        ZipUtil::abort();
                        stopped = true;
                    },
                    Qt::QueuedConnection);
            },
            &guard);
        ZipUtil::loadZip(server.url(u"archive.zip"_s).toString());
        QTRY_VERIFY(stopped);
        QCoreApplication::processEvents();
        QCOMPARE(written.count(), 0);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(versions().current(), current);
        QCOMPARE(filesUnder(content()), V1);
        QCOMPARE(kept(), QStringList{current});
        QVERIFY(!QFileInfo::exists(QDir(root()).filePath(ContentVersions::STAGING_FOLDER)));
    }
};

QTEST_MAIN(TestContentVersions)
#include "tst_contentversions.moc"
