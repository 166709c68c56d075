#include "support/TestEnvironment.h"

#include "models/TrackingQueue.h"
#include "platform/Storage.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

using Kind = TrackingQueue::Kind;

class TestTrackingQueue : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> _env;
    QString _path;

    static QJsonObject tag(const QString& label) { return {{QStringLiteral("label"), label}}; }

private slots:
    void init()
    {
        _env = std::make_unique<TestEnvironment>();
        _path = QDir(_env->dataDir()).filePath(QStringLiteral("tracking.json"));
    }
    // Runs after the test function has returned, also when it failed, so the local queues are gone
    // before the environment they used is released.
    void cleanup() { _env.reset(); }

    void appendAndRemove_keepTheOrderAndTheFileSize()
    {
        TrackingQueue queue(_path);
        // Created is the outcome when no file exists at the path yet.
        QCOMPARE(queue.load(), TrackingQueue::LoadOutcome::Created);
        for (int i = 0; i < 5; ++i)
            QVERIFY(queue.append(Kind::Event, tag(QString::number(i))));
        QVERIFY(queue.append(Kind::PageView, {{QStringLiteral("pageURL"), QStringLiteral("p")}}));
        // No save() was called, so equal sizes mean append() itself has already written the file.
        QCOMPARE(queue.size(), Storage::size(_path));
        // The first argument counts events, the second page views. Events 0 and 1 go, leaving 2, 3
        // and 4, and the single page view stays.
        QVERIFY(queue.removeFirst(2, 0));
        // Asking for more than is queued is fine: 10 requested, 3 returned.
        const QList<QJsonObject> first = queue.first(Kind::Event, 10);
        QCOMPARE(first.size(), 3);
        QCOMPARE(first[0], tag(QStringLiteral("2")));
        QCOMPARE(queue.size(), Storage::size(_path));

        // A second queue on the same path sees only what reached the disk, so it proves that both
        // the removal and the order were persisted.
        TrackingQueue again(_path);
        QCOMPARE(again.load(), TrackingQueue::LoadOutcome::Loaded);
        QCOMPARE(again.first(Kind::Event, 10), first);
        QCOMPARE(again.count(Kind::PageView), 1);
    }

    void load_keepsVarsAndGoodTagsAndSkipsEntriesThatAreNotTags()
    {
        // Only objects count as tags: the 5 between "a" and "b" is skipped, leaving two events,
        // and the text "x" leaves no page views. The load still reports Loaded.
        const QJsonObject file{
            {QStringLiteral("events"), QJsonArray{tag(QStringLiteral("a")), 5, tag(QStringLiteral("b"))}},
            {QStringLiteral("pageViews"), QJsonArray{QStringLiteral("x")}},
            {QStringLiteral("vars"), QJsonArray{QStringLiteral("kept")}}};
        QVERIFY(Storage::writeFile(_path, QJsonDocument(file).toJson()));
        TrackingQueue queue(_path);
        QCOMPARE(queue.load(), TrackingQueue::LoadOutcome::Loaded);
        QCOMPARE(queue.count(Kind::Event), 2);
        QCOMPARE(queue.count(Kind::PageView), 0);
        QVERIFY(queue.save());
        const QJsonObject saved = QJsonDocument::fromJson(Storage::readFile(_path)).object();
        // The queue has to carry "vars" through a load and save, although it is neither an event
        // nor a page view.
        QCOMPARE(saved.value(QStringLiteral("vars")).toArray(), QJsonArray{QStringLiteral("kept")});
    }

    void reloadOfABadFile_keepsTheQueue()
    {
        TrackingQueue queue(_path);
        queue.load();
        QVERIFY(queue.append(Kind::Event, tag(QStringLiteral("a"))));
        // Overwrites the file behind the queue's back, so the count of 1 checked below can only
        // come from memory.
        QVERIFY(Storage::writeFile(_path, QByteArrayLiteral("{broken")));
        QString why;
        QVERIFY(!queue.reload(&why));
        QVERIFY2(why.contains(QStringLiteral("not JSON")), qPrintable(why));
        QCOMPARE(queue.count(Kind::Event), 1);
    }

    // A queue that does not parse still holds tags: they are recovered, and the file itself
    // is kept aside rather than overwritten.
    void aDamagedQueueIsKeptAsideAndItsCompleteTagsRecovered_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("pageViews");
        // The second label holds braces and an escaped quote, which the tolerant read must
        // take as text.
        const QByteArray good = "{\"events\":[{\"label\":\"a\"},{\"label\":\"b, \\\"}{\\\"\"}],"
                                "\"pageViews\":[{\"pageURL\":\"p\"}],\"vars\":[]}";
        QTest::newRow("cut in the last event")
            << good.left(good.indexOf("{\"label\":\"b")) + "{\"label\":\"b\", \"val"
            << QStringList{QStringLiteral("a")} << 0;
        QTest::newRow("cut after the page views")
            << good.left(good.size() - 10) << QStringList{QStringLiteral("a"), QStringLiteral("b, \"}{\"")}
            << 1;
        QTest::newRow("garbage after a good queue")
            << good + "\x01\x02" << QStringList{QStringLiteral("a"), QStringLiteral("b, \"}{\"")} << 1;
        QTest::newRow("not JSON at all") << QByteArray("\x7f\x45\x4c\x46 binary") << QStringList{} << 0;
        QTest::newRow("a FIFO") << QByteArray("<fifo>") << QStringList{} << 0;
    }

    void aDamagedQueueIsKeptAsideAndItsCompleteTagsRecovered()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, events);
        QFETCH(int, pageViews);
        if (content == "<fifo>")
            QCOMPARE(::mkfifo(QFile::encodeName(_path).constData(), 0600), 0);
        else
            QVERIFY(Storage::writeFile(_path, content));
        TrackingQueue queue(_path);
        QString why;
        QCOMPARE(queue.load(&why), TrackingQueue::LoadOutcome::Replaced);
        QVERIFY2(why.contains(QStringLiteral("kept aside as")), qPrintable(why));
        QStringList labels;
        for (const QJsonObject& t : queue.first(Kind::Event, 10))
            labels << t.value(QStringLiteral("label")).toString();
        QCOMPARE(labels, events);
        QCOMPARE(queue.count(Kind::PageView), pageViews);
        // The recovered queue is on disk; the damaged file is beside it, as it was.
        TrackingQueue again(_path);
        QCOMPARE(again.load(), TrackingQueue::LoadOutcome::Loaded);
        QCOMPARE(again.count(Kind::Event), events.size());
        QCOMPARE(queue.keptAside().size(), 1);
        if (content != "<fifo>")
            QCOMPARE(Storage::readFile(queue.keptAside().first()), content);
    }

    void onlyAFewDamagedQueuesAreKept()
    {
        for (int i = 0; i < TrackingQueue::MAX_KEPT_ASIDE + 2; ++i) {
            QVERIFY(Storage::writeFile(_path, "{broken " + QByteArray::number(i)));
            TrackingQueue queue(_path);
            QCOMPARE(queue.load(), TrackingQueue::LoadOutcome::Replaced);
        }
        const QStringList kept = TrackingQueue(_path).keptAside();
        QCOMPARE(kept.size(), TrackingQueue::MAX_KEPT_ASIDE);
        // The newest are the ones kept.
        QCOMPARE(Storage::readFile(kept.last()),
                 QByteArray("{broken ") + QByteArray::number(TrackingQueue::MAX_KEPT_ASIDE + 1));
    }

    void failedSave_leavesTheFileAndReportsWhy()
    {
        // An ordinary file sits where a directory would be needed, so tracking.json can never be
        // created beneath it.
        const QString blocked = QDir(_env->dataDir()).filePath(QStringLiteral("file-in-the-way"));
        QVERIFY(Storage::writeFile(blocked, QByteArrayLiteral("x")));
        TrackingQueue queue(QDir(blocked).filePath(QStringLiteral("tracking.json")));
        QString why;
        // The outcome is still Created when the new file cannot be written; only the text in why
        // tells the caller about the failure.
        QCOMPARE(queue.load(&why), TrackingQueue::LoadOutcome::Created);
        QVERIFY(!why.isEmpty());
        QString error;
        QVERIFY(!queue.append(Kind::Event, tag(QStringLiteral("a")), &error));
        QVERIFY(error.contains(QStringLiteral("tracking.json")));
        // A false return from append() means "not saved", not "not queued": the tag remains in
        // memory.
        QCOMPARE(queue.count(Kind::Event), 1);
    }
};

QTEST_MAIN(TestTrackingQueue)
#include "tst_tracking_queue.moc"
