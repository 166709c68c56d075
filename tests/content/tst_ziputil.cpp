#include "content/ArchiveExtractor.h"
#include "content/ContentVersions.h"
#include "content/ZipUtil.h"
#include "platform/Clock.h"
#include "platform/FreeSpace.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "support/ContentServer.h"
#include "support/HostileServer.h"
#include "support/PartialServer.h"
#include "support/SignalRecorder.h"
#include "support/SmallDisk.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"
#include "support/ZipBuilder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {
QByteArray noise(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

/// An archive whose entries hold their own names; names ending in "/" are folders.
QByteArray archiveOf(const QStringList& names)
{
    ZipBuilder zip;
    for (const QString& name : names) {
        if (name.endsWith(QLatin1Char('/')))
            zip.folder(name);
        else
            zip.file(name, name.toUtf8());
    }
    return zip.build();
}

QByteArray sha256(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

/// Every file and folder under `root` as the app reads them (the content folder through
/// its link to the current version, the store of versions left out), relative, sorted.
QStringList tree(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        const QString entry = QDir(root).relativeFilePath(it.next());
        if (!entry.startsWith(ContentVersions::VERSIONS_FOLDER))
            entries << entry;
    }
    entries.sort();
    return entries;
}

/// What one loadZip reported.
struct Outcome {
    SignalRecorder<double, double> progress{ZipUtil::sigZipLoadProgress};
    SignalRecorder<> loaded{ZipUtil::sigZipLoaded};
    SignalRecorder<> written{ZipUtil::sigWriteToStorageComplete};
    SignalRecorder<const QString&> failed{ZipUtil::sigZipFailed};
    bool ended() const { return written.count() + failed.count() > 0; }
};

/// Where the central directory's record of `name` begins in `archive`; -1 when none.
qsizetype directoryRecord(const QByteArray& archive, const QString& name)
{
    const QByteArray encoded = name.toUtf8();
    for (qsizetype at = archive.indexOf("PK\x01\x02"); at >= 0; at = archive.indexOf("PK\x01\x02", at + 4)) {
        const int length = quint8(archive[at + 28]) | quint8(archive[at + 29]) << 8;
        if (length == encoded.size() && archive.mid(at + 46, length) == encoded)
            return at;
    }
    return -1;
}

void putLe32(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

quint32 le32At(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

/// `archive` with the central directory's word on `name` changed, its local entry left as
/// it is: a directory that disagrees with the entries it lists.
QByteArray withDirectoryChanged(QByteArray archive, const QString& name, const QString& change)
{
    const qsizetype record = directoryRecord(archive, name);
    if (change == QLatin1String("checksum")) {
        putLe32(archive, record + 16, le32At(archive, record + 16) ^ 1);
    } else if (change == QLatin1String("size")) {
        putLe32(archive, record + 24, le32At(archive, record + 24) + 1);
    } else if (change == QLatin1String("name")) {
        archive[record + 46 + name.size() - 6] = 'X';
    } else {
        // The record goes; the end record counts one entry less and a shorter directory.
        const qsizetype length = 46 + (quint8(archive[record + 28]) | quint8(archive[record + 29]) << 8) +
                                 (quint8(archive[record + 30]) | quint8(archive[record + 31]) << 8) +
                                 (quint8(archive[record + 32]) | quint8(archive[record + 33]) << 8);
        archive.remove(record, length);
        const qsizetype end = archive.lastIndexOf("PK\x05\x06");
        for (const qsizetype count : {end + 8, end + 10})
            archive[count] = char(archive[count] - 1);
        putLe32(archive, end + 12, le32At(archive, end + 12) - quint32(length));
    }
    return archive;
}

/// `archive` with the local header of `name` saying its length and checksum follow its
/// bytes (as every entry the builder writes does), and giving them `unknown` as zeros (as
/// a writer that cannot seek back does) or else with a wrong checksum.
QByteArray withLengthAfterTheBytes(QByteArray archive, const QString& name, bool unknown)
{
    const qsizetype header = archive.indexOf(name.toUtf8()) - 30;
    archive[header + 6] = char(archive[header + 6] | 0x08);
    if (!unknown)
        archive[header + 14] = char(archive[header + 14] ^ 1);
    for (qsizetype at = header + 14; unknown && at < header + 26; ++at)
        archive[at] = 0;
    return archive;
}
} // namespace

class TestZipUtil : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ContentServer> server;
    StandInBackend* backend = nullptr;

    QString stored(const QString& relative) const { return QDir(env->storageRoot()).filePath(relative); }

    /// Serves `archive` and loads it; the location's fragment says what it must be.
    void load(const Outcome& outcome, const QByteArray& archive, const ZipUtil::Expected& expected = {})
    {
        server->put(QStringLiteral("archive.zip"), archive);
        ZipUtil::loadZip(
            ZipUtil::withExpected(server->url(QStringLiteral("archive.zip")), expected).toString());
        QTRY_VERIFY(outcome.ended());
    }

    void extract(const QByteArray& archive)
    {
        Outcome outcome;
        load(outcome, archive);
        QVERIFY2(outcome.failed.count() == 0,
                 qPrintable(outcome.failed.count() ? std::get<0>(outcome.failed.last()) : QString()));
        QCOMPARE(outcome.written.count(), 1);
    }

    /// The sizes of the files under the storage root this process holds open after their
    /// names are gone.
    QList<qint64> openUnnamedFiles() const
    {
        QList<qint64> sizes;
        const QString root = QFileInfo(env->storageRoot()).canonicalFilePath() + QLatin1Char('/');
        for (const QFileInfo& fd : QDir(u"/proc/self/fd"_s).entryInfoList(QDir::Files | QDir::System)) {
            const QString target = fd.symLinkTarget();
            if (target.startsWith(root) && target.endsWith(u" (deleted)"_s))
                sizes << QFileInfo(fd.absoluteFilePath()).size();
        }
        return sizes;
    }

    /// The content versions laid out beside the current one, by folder path.
    QStringList newVersions() const
    {
        const ContentVersions versions(env->storageRoot(), [](const QString&) {});
        QStringList found;
        const QDir folder(versions.pathOf(QString()));
        for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
            if (name != versions.current())
                found << folder.filePath(name);
        return found;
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
        server = std::make_unique<ContentServer>();
    }

    void cleanup()
    {
        server.reset();
        env.reset();
    }

    void extractionRules_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("tree");
        QTest::newRow("resource-fork folder")
            << QStringList{u"__MACOSX/"_s, u"__MACOSX/cirra_assets/"_s,
                           u"__MACOSX/cirra_assets/._document.json"_s, u"cirra_assets/"_s,
                           u"cirra_assets/document.json"_s}
            << QStringList{u"cirra_assets"_s, u"cirra_assets/document.json"_s};
        QTest::newRow("hidden and underscore files")
            << QStringList{u"cirra_assets/.DS_Store"_s, u"cirra_assets/.hidden.png"_s,
                           u"cirra_assets/_draft.png"_s, u"cirra_assets/ok.png"_s}
            << QStringList{u"cirra_assets"_s, u"cirra_assets/ok.png"_s};
        QTest::newRow("files without an extension")
            << QStringList{u"cirra_assets/README"_s, u"cirra_assets/videos/LICENSE"_s, u"cirra_assets/a.b"_s,
                           u"cirra_assets/trailing."_s}
            << QStringList{u"cirra_assets"_s, u"cirra_assets/a.b"_s, u"cirra_assets/trailing."_s};
        QTest::newRow("missing folders are made")
            << QStringList{u"cirra_assets/videos/menu/tv.mp4"_s}
            << QStringList{u"cirra_assets"_s, u"cirra_assets/videos"_s, u"cirra_assets/videos/menu"_s,
                           u"cirra_assets/videos/menu/tv.mp4"_s};
        QTest::newRow("empty folders are made")
            << QStringList{u"cirra_assets/"_s, u"cirra_assets/empty/"_s, u"_private/"_s}
            << QStringList{u"cirra_assets"_s, u"cirra_assets/empty"_s};
        QTest::newRow("a folder beginning with _ only keeps its own entry out")
            << QStringList{u"cirra_assets/_extras/"_s, u"cirra_assets/_extras/poster.png"_s}
            << QStringList{u"cirra_assets"_s, u"cirra_assets/_extras"_s,
                           u"cirra_assets/_extras/poster.png"_s};
    }

    void extractionRules()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, tree);
        const QByteArray archive = archiveOf(entries);
        QCOMPARE(ZipBuilder::names(archive), entries);
        extract(archive);
        QCOMPARE(::tree(env->storageRoot()), tree);
        for (const QString& file : tree)
            if (QFileInfo(stored(file)).isFile())
                QCOMPARE(Storage::readFile(stored(file)), file.toUtf8());
    }

    // Nothing the app reads lies beside the content folder, and what went there would
    // belong to no version, so nothing would ever remove it: such entries are skipped,
    // each with a line, and count toward nothing.
    void entriesOutsideTheContentFolderAreSkipped_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("a file beside the content folder") << u"notes/readme.txt"_s;
        QTest::newRow("a file at the top") << u"readme.txt"_s;
        QTest::newRow("a folder beside it") << u"notes/"_s;
        QTest::newRow("a folder whose name begins alike") << u"cirra_assets_old/document.json"_s;
        QTest::newRow("a folder beginning with _") << u"_extras/poster.png"_s;
    }

    void entriesOutsideTheContentFolderAreSkipped()
    {
        QFETCH(QString, entry);
        extract(archiveOf({u"cirra_assets/document.json"_s, entry}));
        QCOMPARE(tree(env->storageRoot()), (QStringList{u"cirra_assets"_s, u"cirra_assets/document.json"_s}));
        QVERIFY(
            logged(u"skipped %1: it lies outside cirra_assets/, where the app reads nothing"_s.arg(entry)));
    }

    // A line for each entry refused or skipped and one that sums up the rest: an archive of
    // thousands of small files must not cost a line each.
    void extractionLogsASummaryAndEachSkippedEntry()
    {
        extract(archiveOf({u"cirra_assets/"_s, u"cirra_assets/document.json"_s, u"cirra_assets/README"_s,
                           u"cirra_assets/images/a.png"_s, u"notes/readme.txt"_s, u"../evil.txt"_s}));
        QStringList zipLines = backend->logLines.filter(QStringLiteral("ZipUtil: "));
        const int start = int(zipLines.indexOf(QStringLiteral("ZipUtil: writeToAppStorage")));
        QVERIFY(start >= 0);
        // The last line names the version folder made current.
        QVERIFY2(zipLines.last().startsWith(u"ZipUtil: content version folder v"_s),
                 qPrintable(zipLines.last()));
        QCOMPARE(zipLines.mid(start, zipLines.size() - start - 1),
                 (QStringList{
                     u"ZipUtil: writeToAppStorage"_s,
                     u"ZipUtil: skipped notes/readme.txt: it lies outside cirra_assets/, where the app reads "
                     u"nothing"_s,
                     u"ZipUtil: skipped ../evil.txt: a parent-folder step"_s,
                     u"ZipUtil: unpacked into the new version: 2 files, 1 folders, 0.0 MB"_s,
                 }));
    }

    void replacesOverAnInstallationAndLeavesOtherFiles()
    {
        QVERIFY(Storage::writeFile(stored(QStringLiteral("cirra_assets/document.json")), "old"));
        QVERIFY(Storage::writeFile(stored(QStringLiteral("cirra_assets/images/promo.png")), "old promo"));
        QVERIFY(Storage::writeFile(stored(QStringLiteral("cirra_assets/images/kept.png")), "kept"));
        extract(ZipBuilder()
                    .folder(QStringLiteral("cirra_assets/"))
                    .file(QStringLiteral("cirra_assets/document.json"), "new")
                    .file(QStringLiteral("cirra_assets/images/promo.png"), "new promo")
                    .file(QStringLiteral("cirra_assets/images/added.png"), "added")
                    .build());
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/document.json"))), QByteArray("new"));
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/images/promo.png"))),
                 QByteArray("new promo"));
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/images/kept.png"))),
                 QByteArray("kept"));
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/images/added.png"))),
                 QByteArray("added"));
        QVERIFY2(!QFileInfo::exists(stored(ContentVersions::STAGING_FOLDER)),
                 "no temporary files stay behind");
    }

    void largeEntriesArriveWhole()
    {
        const QByteArray video = noise(5 * 1024 * 1024 + 17, 7);
        extract(ZipBuilder().file(QStringLiteral("cirra_assets/videos/home.mp4"), video).build());
        QCOMPARE(sha256(Storage::readFile(stored(QStringLiteral("cirra_assets/videos/home.mp4")))),
                 sha256(video));
    }

    // Entries go to several workers, a folder's run at a time: every file arrives whole, and
    // of entries of one name the last in the archive stays, wherever the others lie.
    void manyEntriesOverSeveralFoldersArriveWhole_data()
    {
        QTest::addColumn<int>("folders");
        QTest::addColumn<int>("filesPerFolder");
        QTest::newRow("many folders") << 40 << 25;
        QTest::newRow("one large folder") << 1 << 700;
    }

    void manyEntriesOverSeveralFoldersArriveWhole()
    {
        QFETCH(int, folders);
        QFETCH(int, filesPerFolder);
        ZipBuilder zip;
        QMap<QString, QByteArray> expected;
        const auto add = [&](const QString& name, const QByteArray& data) {
            zip.file(name, data);
            expected[name] = data;
        };
        const QString repeated = u"cirra_assets/f0/repeated.json"_s;
        add(repeated, "first");
        for (int f = 0; f < folders; ++f) {
            for (int i = 0; i < filesPerFolder; ++i) {
                const QString name = u"cirra_assets/f%1/item_%2.json"_s.arg(f).arg(i);
                add(name, name.toUtf8().repeated(1 + (f * 7 + i) % 13) + noise(64 * (i % 5), quint32(i)));
            }
            if (f == folders / 2)
                add(repeated, "middle");
        }
        add(repeated, "last");
        extract(zip.build());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(Storage::readFile(stored(it.key())), it.value());
        QCOMPARE(tree(env->storageRoot()).filter(u".json"_s).size(), expected.size());
    }

    void namesThatReachOutsideAreSkipped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("parent step") << QStringLiteral("../evil.txt")
                                     << QStringLiteral("a parent-folder step");
        QTest::newRow("parent steps inside")
            << QStringLiteral("cirra_assets/../../evil.txt") << QStringLiteral("a parent-folder step");
        QTest::newRow("absolute path")
            << QStringLiteral("/OUTSIDE/evil.txt") << QStringLiteral("an absolute path");
        QTest::newRow("drive letter") << QStringLiteral("C:/evil.txt") << QStringLiteral("a drive letter");
        QTest::newRow("drive-relative") << QStringLiteral("C:evil.txt") << QStringLiteral("a drive letter");
        QTest::newRow("backslashes") << QStringLiteral("cirra_assets\\..\\..\\evil.txt")
                                     << QStringLiteral("a backslash in the name");
        QTest::newRow("parent folder entry")
            << QStringLiteral("../evil/") << QStringLiteral("a parent-folder step");
    }

    void namesThatReachOutsideAreSkipped()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // The absolute case names a real folder beside the storage root.
        const QString outside = QDir(env->storageRoot()).filePath(QStringLiteral("../outside"));
        name.replace(QStringLiteral("/OUTSIDE"), QDir::cleanPath(outside));
        const QByteArray archive =
            ZipBuilder()
                .file(name.endsWith(QLatin1Char('/')) ? QStringLiteral("x.txt") : name, "evil")
                .folder(name.endsWith(QLatin1Char('/')) ? name : QStringLiteral("ok/"))
                .file(QStringLiteral("cirra_assets/ok.txt"), "ok")
                .build();
        QVERIFY(ZipBuilder::names(archive).contains(name));
        const QStringList before = tree(QDir::cleanPath(env->storageRoot() + QStringLiteral("/..")));
        extract(archive);
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/ok.txt"))), QByteArray("ok"));
        QVERIFY(logged(QStringLiteral("skipped %1: %2").arg(name, reason)));
        QStringList after = tree(QDir::cleanPath(env->storageRoot() + QStringLiteral("/..")));
        after.removeIf([](const QString& p) { return p.startsWith(QLatin1String("storage")); });
        QCOMPARE(after, QStringList(before).filter(QRegularExpression(QStringLiteral("^(?!storage)"))));
    }

    void linksAreSkipped()
    {
        extract(ZipBuilder()
                    .link(QStringLiteral("cirra_assets/passwd.txt"), QStringLiteral("/etc/passwd"))
                    .file(QStringLiteral("cirra_assets/ok.txt"), "ok")
                    .build());
        QVERIFY(!QFileInfo(stored(QStringLiteral("cirra_assets/passwd.txt"))).exists());
        QVERIFY(!QFileInfo(stored(QStringLiteral("cirra_assets/passwd.txt"))).isSymLink());
        QVERIFY(logged(QStringLiteral("skipped cirra_assets/passwd.txt: a link")));
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/ok.txt"))), QByteArray("ok"));
    }

    // The files are written into the new version while the archive still arrives; nothing
    // is current until the whole is in, and a download given up removes what was written.
    void filesAreExtractedAsTheirBytesArrive()
    {
        QVERIFY(Storage::writeFile(stored(QStringLiteral("cirra_assets/document.json")), "installed"));
        const QByteArray archive = ZipBuilder()
                                       .file(QStringLiteral("cirra_assets/document.json"), "new")
                                       .stored(QStringLiteral("cirra_assets/video.mp4"), noise(1 << 20, 7))
                                       .build();
        PartialServer stalling(
            archive, ZipBuilder::dataOffset(archive, QStringLiteral("cirra_assets/video.mp4")) + 1000,
            PartialServer::Ending::Hold);
        Outcome outcome;
        ZipUtil::loadZip(stalling.url().toString());
        QTRY_COMPARE(newVersions().size(), 1);
        const QString document = newVersions().constFirst() + QStringLiteral("/document.json");
        QTRY_COMPARE(Storage::readFile(document), QByteArray("new"));
        QVERIFY(!outcome.ended());
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/document.json"))),
                 QByteArray("installed"));

        ZipUtil::abort();
        QCOMPARE(newVersions(), QStringList());
        QCOMPARE(tree(env->storageRoot()), (QStringList{u"cirra_assets"_s, u"cirra_assets/document.json"_s}));
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/document.json"))),
                 QByteArray("installed"));
    }

    // Once the whole archive is in, its directory must agree with the entries extracted on
    // the way, even for an archive published so (its size and SHA-256 match): any other
    // word refuses it, names the entry, and leaves the installed content alone.
    void theDirectoryMustAgreeWithTheEntries_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("another checksum") << u"checksum"_s << u"its directory and its entry differ"_s;
        QTest::newRow("another size") << u"size"_s << u"its directory and its entry differ"_s;
        QTest::newRow("another name") << u"name"_s << u"is in the archive but not in its directory"_s;
        QTest::newRow("an entry it does not list")
            << u"record"_s << u"is in the archive but not in its directory"_s;
    }

    void theDirectoryMustAgreeWithTheEntries()
    {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        QVERIFY(Storage::writeFile(stored(QStringLiteral("cirra_assets/document.json")), "installed"));
        const QString changed = QStringLiteral("cirra_assets/images/picture.png");
        const QByteArray archive =
            withDirectoryChanged(ZipBuilder()
                                     .file(QStringLiteral("cirra_assets/document.json"), "new")
                                     .stored(changed, noise(64 * 1024, 9))
                                     .file(QStringLiteral("cirra_assets/video.mp4"), noise(4096, 5))
                                     .build(),
                                 changed, change);
        Outcome outcome;
        load(outcome, archive, {archive.size(), sha256(archive)});
        QCOMPARE(outcome.written.count(), 0);
        QCOMPARE(outcome.failed.count(), 1);
        const QString why = std::get<0>(outcome.failed.last());
        QVERIFY2(why.contains(changed) && why.contains(refusal), qPrintable(why));
        QCOMPARE(newVersions(), QStringList());
        QCOMPARE(tree(env->storageRoot()), (QStringList{u"cirra_assets"_s, u"cirra_assets/document.json"_s}));
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/document.json"))),
                 QByteArray("installed"));
    }

    // An entry whose length and checksum come after its bytes, and whose header does not
    // give them or gives them wrong (they are only advisory there), is extracted from the
    // whole archive, and so is everything the walk of the headers did not reach.
    void entriesPastWhatTheHeadersTellComeFromTheWhole_data()
    {
        QTest::addColumn<bool>("unknown");
        QTest::newRow("no length in the header") << true;
        QTest::newRow("a wrong checksum in the header") << false;
    }

    void entriesPastWhatTheHeadersTellComeFromTheWhole()
    {
        QFETCH(bool, unknown);
        const QStringList names{u"cirra_assets/a.json"_s, u"cirra_assets/b.json"_s, u"cirra_assets/c.json"_s};
        ZipBuilder builder;
        for (const QString& name : names)
            builder.file(name, name.toUtf8().repeated(100));
        extract(withLengthAfterTheBytes(builder.build(), names[1], unknown));
        for (const QString& name : names)
            QCOMPARE(Storage::readFile(stored(name)), name.toUtf8().repeated(100));
    }

    // A link is skipped even over an installed file of its name: that file stays.
    void aLinkOverAnInstalledFileLeavesIt()
    {
        extract(ZipBuilder().file(QStringLiteral("cirra_assets/passwd.txt"), "installed").build());
        extract(ZipBuilder()
                    .link(QStringLiteral("cirra_assets/passwd.txt"), QStringLiteral("/etc/passwd"))
                    .file(QStringLiteral("cirra_assets/ok.txt"), "ok")
                    .build());
        QVERIFY(!QFileInfo(stored(QStringLiteral("cirra_assets/passwd.txt"))).isSymLink());
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/passwd.txt"))),
                 QByteArray("installed"));
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/ok.txt"))), QByteArray("ok"));
    }

    void progressThenLoadedThenWritten()
    {
        const QByteArray archive =
            ZipBuilder().file(QStringLiteral("cirra_assets/big.mp4"), noise(2 * 1024 * 1024, 3)).build();
        Outcome outcome;
        std::vector<QString> order;
        QObject guard;
        ZipUtil::sigZipLoaded.add([&] { order.push_back(QStringLiteral("loaded")); }, &guard);
        ZipUtil::sigWriteToStorageComplete.add([&] { order.push_back(QStringLiteral("written")); }, &guard);
        load(outcome, archive);
        QCOMPARE(order, (std::vector<QString>{u"loaded"_s, u"written"_s}));
        QVERIFY(outcome.progress.count() > 0);
        const auto [total, loaded] = outcome.progress.last();
        QCOMPARE(total, double(archive.size()));
        QCOMPARE(loaded, double(archive.size()));
    }

    void brokenDownloadsExtractNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("size differs") << QStringLiteral("size");
        QTest::newRow("checksum differs") << QStringLiteral("sha256");
        QTest::newRow("truncated, no size given") << QStringLiteral("truncated");
        QTest::newRow("server drops the connection mid-download") << QStringLiteral("drop");
        QTest::newRow("HTTP error") << QStringLiteral("http");
        QTest::newRow("not an archive") << QStringLiteral("garbage");
        QTest::newRow("damaged entry") << QStringLiteral("damaged");
        QTest::newRow("endless answer, size given") << QStringLiteral("endless");
        QTest::newRow("endless answer, over the setting's maximum") << QStringLiteral("endless unsized");
        QTest::newRow("unpacks past the maximum (bomb)") << QStringLiteral("bomb");
        QTest::newRow("larger than the free disk") << QStringLiteral("no room");
        QTest::newRow("free space unreadable, size given") << QStringLiteral("unreadable");
        QTest::newRow("free space unreadable, no size given") << QStringLiteral("unreadable unsized");
    }

    void brokenDownloadsExtractNothing()
    {
        QFETCH(QString, kind);
        QVERIFY(Storage::writeFile(stored(QStringLiteral("cirra_assets/document.json")), "installed"));
        const QByteArray archive = ZipBuilder()
                                       .file(QStringLiteral("cirra_assets/document.json"), "new")
                                       .file(QStringLiteral("cirra_assets/video.mp4"), noise(64 * 1024, 11))
                                       .build();
        const qint64 size = archive.size();
        Outcome outcome;
        std::unique_ptr<PartialServer> partial;
        if (kind == QLatin1String("size")) {
            load(outcome, archive, {size + 1, sha256(archive)});
        } else if (kind == QLatin1String("sha256")) {
            load(outcome, archive, {size, sha256(archive + "x")});
        } else if (kind == QLatin1String("truncated")) {
            load(outcome, archive.left(size / 2));
        } else if (kind == QLatin1String("drop")) {
            partial = std::make_unique<PartialServer>(archive, size / 2, PartialServer::Ending::Close);
            ZipUtil::loadZip(partial->url().toString());
            QTRY_VERIFY(outcome.ended());
        } else if (kind == QLatin1String("http")) {
            server->failWith(QStringLiteral("gone.zip"), 503);
            ZipUtil::loadZip(server->url(QStringLiteral("gone.zip")).toString());
            QTRY_VERIFY(outcome.ended());
        } else if (kind == QLatin1String("garbage")) {
            load(outcome, noise(4096, 5));
        } else if (kind.startsWith(QLatin1String("endless"))) {
            Settings::instance().set(QStringLiteral("max-archive-size"), QStringLiteral("2"));
            HostileServer endless(HostileServer::Mode::Endless);
            const bool sized = kind == QLatin1String("endless");
            ZipUtil::loadZip(
                ZipUtil::withExpected(endless.url(), {sized ? std::optional<qint64>(size) : std::nullopt, {}})
                    .toString());
            QTRY_VERIFY(outcome.ended());
            QVERIFY2(std::get<0>(outcome.failed.last())
                         .contains(sized ? QStringLiteral("more than the 0.1 MB")
                                         : QStringLiteral("more than the 2.1 MB")),
                     qPrintable(std::get<0>(outcome.failed.last())));
            QVERIFY(endless.sent() < (qint64(64) << 20));
        } else if (kind == QLatin1String("no room")) {
            // A disk with 100 MiB free, wherever the test runs.
            const auto restore = qScopeGuard([previous = FreeSpace::setReader([](const QString&, QString*) {
                                                  return qint64(100) << 20;
                                              })] { FreeSpace::setReader(previous); });
            load(outcome, archive, {qint64(1) << 30, {}});
            QVERIFY2(std::get<0>(outcome.failed.last())
                         .contains(QStringLiteral(
                             "cannot be downloaded: it needs 1073.7 MB on a disk with 104.9 MB free, of "
                             "which 67.1 MB stay free for the app")),
                     qPrintable(std::get<0>(outcome.failed.last())));
            QCOMPARE(server->requests(QStringLiteral("archive.zip")), 0);
        } else if (kind.startsWith(QLatin1String("unreadable"))) {
            // Where the free space cannot be read the guards refuse rather than pass.
            const auto restore =
                qScopeGuard([previous = FreeSpace::setReader([](const QString&, QString* why) {
                                 *why = QStringLiteral("no such call here");
                                 return std::optional<qint64>();
                             })] { FreeSpace::setReader(previous); });
            const bool sized = kind == QLatin1String("unreadable");
            load(outcome, archive, {sized ? std::optional<qint64>(size) : std::nullopt, {}});
            QVERIFY2(
                std::get<0>(outcome.failed.last())
                    .contains(QStringLiteral("the free space of the disk under %1 cannot be read (no such "
                                             "call here)")
                                  .arg(Storage::storageRoot())),
                qPrintable(std::get<0>(outcome.failed.last())));
            // Sized: refused before it is asked for; unsized: refused before anything is unpacked.
            QCOMPARE(server->requests(QStringLiteral("archive.zip")), sized ? 0 : 1);
        } else if (kind == QLatin1String("bomb")) {
            Settings::instance().set(QStringLiteral("max-unpacked-size"), QStringLiteral("8"));
            load(outcome, ZipBuilder()
                              .file(QStringLiteral("cirra_assets/a.mp4"), QByteArray(6 << 20, '\0'))
                              .file(QStringLiteral("cirra_assets/b.mp4"), QByteArray(6 << 20, '\0'))
                              .build());
            QVERIFY2(std::get<0>(outcome.failed.last())
                         .contains(QStringLiteral("unpacks to more than the 8.4 MB")),
                     qPrintable(std::get<0>(outcome.failed.last())));
        } else {
            QByteArray damaged = archive;
            damaged[int(size / 2)] = char(damaged[int(size / 2)] ^ 0x5A);
            load(outcome, damaged);
        }
        QCOMPARE(outcome.failed.count(), 1);
        QCOMPARE(outcome.written.count(), 0);
        QCOMPARE(tree(env->storageRoot()), (QStringList{u"cirra_assets"_s, u"cirra_assets/document.json"_s}));
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/document.json"))),
                 QByteArray("installed"));
    }

    // Each entry's length and checksum are checked whatever the way it is kept and
    // wherever it lies, and one bad entry refuses the package, naming the entry.
    void damagedEntriesRefuseThePackage_data()
    {
        QTest::addColumn<bool>("deflated");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("spread");
        const QStringList places{u"first"_s, u"middle"_s, u"last"_s};
        for (const bool deflated : {true, false}) {
            for (const QString& fault : {u"one byte short"_s, u"one byte long"_s, u"checksum"_s, u"byte"_s}) {
                for (int position = 0; position < 3; ++position) {
                    QTest::addRow("%s, %s, %s entry", deflated ? "deflated" : "stored", qPrintable(fault),
                                  qPrintable(places[position]))
                        << deflated << position << fault << false;
                }
            }
        }
        // Entries of other folders go to other workers, which the damaged one must stop.
        for (int position = 0; position < 3; ++position)
            QTest::addRow("deflated, byte, %s entry, one folder each", qPrintable(places[position]))
                << true << position << u"byte"_s << true;
    }

    void damagedEntriesRefuseThePackage()
    {
        QFETCH(bool, deflated);
        QFETCH(int, position);
        QFETCH(QString, fault);
        QFETCH(bool, spread);
        QVERIFY(Storage::writeFile(stored(QStringLiteral("cirra_assets/document.json")), "installed"));
        const QStringList names =
            spread ? QStringList{u"cirra_assets/document.json"_s, u"cirra_assets/images/picture.png"_s,
                                 u"cirra_assets/videos/video.mp4"_s}
                   : QStringList{u"cirra_assets/document.json"_s, u"cirra_assets/picture.png"_s,
                                 u"cirra_assets/video.mp4"_s};
        ZipBuilder builder;
        for (int i = 0; i < names.size(); ++i) {
            const QByteArray data = QByteArray("cirra content ").repeated(4000) + noise(4096, quint32(i));
            deflated ? builder.file(names[i], data) : builder.stored(names[i], data);
        }
        QByteArray archive = builder.build();
        const QString& damaged = names[position];
        using Field = ZipBuilder::Field;
        const quint32 size = ZipBuilder::field(archive, damaged, Field::UncompressedSize);
        if (fault == QLatin1String("one byte short"))
            archive = ZipBuilder::withField(archive, damaged, Field::UncompressedSize, size + 1);
        else if (fault == QLatin1String("one byte long"))
            archive = ZipBuilder::withField(archive, damaged, Field::UncompressedSize, size - 1);
        else if (fault == QLatin1String("checksum"))
            archive = ZipBuilder::withField(archive, damaged, Field::Crc,
                                            ZipBuilder::field(archive, damaged, Field::Crc) ^ 1);
        else
            archive[ZipBuilder::dataOffset(archive, damaged) + 7] ^= char(0x20);

        Outcome outcome;
        // Published that way: the size and checksum of the whole archive match.
        load(outcome, archive, {archive.size(), sha256(archive)});
        QCOMPARE(outcome.written.count(), 0);
        QCOMPARE(outcome.failed.count(), 1);
        const QString why = std::get<0>(outcome.failed.last());
        QVERIFY2(why.contains(damaged), qPrintable(why));
        QCOMPARE(tree(env->storageRoot()), (QStringList{u"cirra_assets"_s, u"cirra_assets/document.json"_s}));
        QCOMPARE(Storage::readFile(stored(QStringLiteral("cirra_assets/document.json"))),
                 QByteArray("installed"));
    }

    // The sizes the entries declare are summed as they arrive, before each file is written
    // (the file that would pass the limit is refused before its first byte reaches the
    // disk); entries that understate them are caught as they unpack.
    void unpackedSizeIsCheckedBeforeAnyWrite_data()
    {
        QTest::addColumn<bool>("understated");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("declared over the limit")
            << false << u"it unpacks to more than the 8.4 MB allowed: its entries declare 12.6 MB"_s;
        QTest::newRow("the directory understates the sizes") << true << u"is damaged in the archive"_s;
    }

    void unpackedSizeIsCheckedBeforeAnyWrite()
    {
        QFETCH(bool, understated);
        QFETCH(QString, refusal);
        Settings::instance().set(QStringLiteral("max-unpacked-size"), QStringLiteral("8"));
        QByteArray archive = ZipBuilder()
                                 .file(QStringLiteral("cirra_assets/a.mp4"), QByteArray(6 << 20, '\0'))
                                 .file(QStringLiteral("cirra_assets/b.mp4"), QByteArray(6 << 20, '\0'))
                                 .build();
        if (understated) {
            for (const QString& name : {u"cirra_assets/a.mp4"_s, u"cirra_assets/b.mp4"_s})
                archive = ZipBuilder::withField(archive, name, ZipBuilder::Field::UncompressedSize, 1000);
        }
        Outcome outcome;
        load(outcome, archive);
        QCOMPARE(outcome.written.count(), 0);
        QCOMPARE(outcome.failed.count(), 1);
        const QString why = std::get<0>(outcome.failed.last());
        QVERIFY2(why.contains(refusal), qPrintable(why));
        QCOMPARE(newVersions(), QStringList());
        QCOMPARE(tree(env->storageRoot()), QStringList());
    }

    // On a real disk too small for the app's reserve, the refusal states the free space,
    // the size and the reserve, whether the size is known before the download or only
    // from the archive's directory.
    void aFullDiskIsNamedWithItsFreeSpaceAndTheReserve_data()
    {
        QTest::addColumn<bool>("sizeKnown");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("size known before the download")
            << true
            << u"cannot be downloaded: it needs 0.1 MB on a disk with 8.4 MB free, of which 67.1 MB stay free"_s;
        QTest::newRow("size read from the directory")
            << false
            << u"unpacks to more than the disk has room for (8.3 MB free, of which 67.1 MB stay free"_s;
    }

    void aFullDiskIsNamedWithItsFreeSpaceAndTheReserve()
    {
        QFETCH(bool, sizeKnown);
        QFETCH(QString, refusal);
        SmallDisk disk(8 << 20);
        SMALL_DISK_OR_SKIP(disk);
        Settings::instance().set(QStringLiteral("storage-root"), disk.path());
        const QByteArray archive =
            ZipBuilder().stored(QStringLiteral("cirra_assets/video.mp4"), noise(100'000, 3)).build();
        Outcome outcome;
        load(outcome, archive, {sizeKnown ? std::optional<qint64>(archive.size()) : std::nullopt, {}});
        QCOMPARE(outcome.failed.count(), 1);
        const QString why = std::get<0>(outcome.failed.last());
        QVERIFY2(why.contains(refusal), qPrintable(why));
        QCOMPARE(tree(disk.path()), QStringList());
    }

    // A server that is never idle for long, but slower than any kiosk waits for, is given
    // up at a deadline fitted to the archive: its size at the slowest rate, at least five
    // minutes; the setting still says otherwise.
    void aSlowDownloadEndsAtADeadlineFittedToItsSize_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<double>("deadline");
        QTest::newRow("a small archive: five minutes") << qint64(1000) << QString() << 300.0;
        QTest::newRow("a large archive: its size at 64 KB/s")
            << qint64(64 * 1024 * 1000) << QString() << 1000.0;
        QTest::newRow("the setting") << qint64(1000) << u"100"_s << 100.0;
    }

    void aSlowDownloadEndsAtADeadlineFittedToItsSize()
    {
        QFETCH(qint64, size);
        QFETCH(QString, setting);
        QFETCH(double, deadline);
        // Never idle: only the deadline ends it.
        Settings::instance().set(QStringLiteral("http-timeout"), QStringLiteral("100000"));
        if (!setting.isEmpty())
            Settings::instance().set(QStringLiteral("download-deadline"), setting);
        HostileServer slow(HostileServer::Mode::Drip, size);
        Outcome outcome;
        ZipUtil::loadZip(ZipUtil::withExpected(slow.url(), {size, {}}).toString());
        QTRY_COMPARE(slow.connections(), 1);
        slow.drip();
        Clock::instance().advance(deadline - 0.5);
        QVERIFY(!outcome.ended());
        Clock::instance().advance(1);
        QTRY_VERIFY(outcome.ended());
        QCOMPARE(outcome.failed.count(), 1);
        const QString why = std::get<0>(outcome.failed.last());
        QVERIFY2(why.contains(u"did not answer in full within %1 s"_s.arg(deadline)), qPrintable(why));
    }

    void theLoadedArchiveWaitsOnDiskWithoutAName()
    {
        // The process's open files are seen through /proc, which a bare chroot lacks.
        if (!QFileInfo::exists(u"/proc/self/fd"_s))
            QSKIP("no /proc here to list the process's open files");
        const QByteArray archive =
            ZipBuilder().file(QStringLiteral("cirra_assets/video.mp4"), noise(2 << 20, 17)).build();
        server->put(QStringLiteral("archive.zip"), archive);
        Outcome outcome;
        ZipUtil::loadZip(server->url(QStringLiteral("archive.zip")).toString(), false);
        QTRY_COMPARE(outcome.loaded.count(), 1);
        // Held by the process as a file of the storage root's disk, with no name left there.
        QCOMPARE(tree(env->storageRoot()), QStringList());
        QCOMPARE(openUnnamedFiles(), QList<qint64>{archive.size()});

        ZipUtil::writeToAppStorage();
        QTRY_COMPARE(outcome.written.count(), 1);
        QCOMPARE(tree(env->storageRoot()), (QStringList{u"cirra_assets"_s, u"cirra_assets/video.mp4"_s}));
        QCOMPARE(openUnnamedFiles(), QList<qint64>());
    }

    void aNewLoadDropsTheOneUnderWay()
    {
        const QByteArray archive =
            ZipBuilder().file(QStringLiteral("cirra_assets/video.mp4"), noise(256 * 1024, 13)).build();
        PartialServer stalling(archive, archive.size() / 2, PartialServer::Ending::Hold);
        Outcome outcome;
        ZipUtil::loadZip(stalling.url().toString());
        QTRY_VERIFY(outcome.progress.count() > 0);
        load(outcome, archive);
        QCOMPARE(outcome.written.count(), 1);
        QCOMPARE(outcome.failed.count(), 0);
        QCOMPARE(outcome.loaded.count(), 1);
    }

    void expectedRoundTripsThroughTheLocation()
    {
        const QByteArray hash = sha256("x");
        const QUrl url = ZipUtil::withExpected(QUrl(QStringLiteral("http://h/a.zip")), {42, hash});
        QCOMPARE(url.toString(QUrl::RemoveFragment), QStringLiteral("http://h/a.zip"));
        const ZipUtil::Expected expected = ZipUtil::expectedOf(url);
        QCOMPARE(expected.size, std::optional<qint64>(42));
        QCOMPARE(expected.sha256, hash);
        QVERIFY(!ZipUtil::expectedOf(QUrl(QStringLiteral("http://h/a.zip"))).size);
    }
};

QTEST_MAIN(TestZipUtil)
#include "tst_ziputil.moc"
