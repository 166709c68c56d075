#include "support/TestEnvironment.h"

#include "platform/Storage.h"
#include "tracking/TrackingQueue.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QThread>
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
    void cleanup() { _env.reset(); }

    void appendAndRemove_keepTheOrderAndTheFileSize()
    {
        TrackingQueue queue(_path);
        QCOMPARE(queue.load(), TrackingQueue::LoadOutcome::Created);
        for (int i = 0; i < 5; ++i)
            QVERIFY(queue.append(Kind::Event, tag(QString::number(i))));
        QVERIFY(queue.append(Kind::PageView, {{QStringLiteral("pageURL"), QStringLiteral("p")}}));
        QCOMPARE(queue.size(), Storage::size(_path));
        QVERIFY(queue.removeFirst(2, 0));
        const QList<QJsonObject> first = queue.first(Kind::Event, 10);
        QCOMPARE(first.size(), 3);
        QCOMPARE(first[0], tag(QStringLiteral("2")));
        QCOMPARE(queue.size(), Storage::size(_path));

        TrackingQueue again(_path);
        QCOMPARE(again.load(), TrackingQueue::LoadOutcome::Loaded);
        QCOMPARE(again.first(Kind::Event, 10), first);
        QCOMPARE(again.count(Kind::PageView), 1);
    }

    void load_keepsVarsAndGoodTagsAndKeepsAsideEntriesThatAreNotTags()
    {
        const QJsonObject file{
            {QStringLiteral("events"), QJsonArray{tag(QStringLiteral("a")), 5, tag(QStringLiteral("b"))}},
            {QStringLiteral("pageViews"), QJsonArray{QStringLiteral("x")}},
            {QStringLiteral("vars"), QJsonArray{QStringLiteral("kept")}}};
        QVERIFY(Storage::writeFile(_path, QJsonDocument(file).toJson()));
        TrackingQueue queue(_path);
        QCOMPARE(queue.load(), TrackingQueue::LoadOutcome::Loaded);
        QCOMPARE(queue.count(Kind::Event), 2);
        QCOMPARE(queue.count(Kind::PageView), 0);
        const QStringList notes = queue.takeNotes();
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.first().contains(QStringLiteral("1 events and 1 page views")),
                 qPrintable(notes.first()));
        const QStringList aside = queue.keptAside(TrackingQueue::Aside::Rejected);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(Storage::readFile(aside.first()),
                 QByteArrayLiteral("{\"events\":[5],\"pageViews\":[\"x\"],\"vars\":[]}"));
        // The file no longer holds them, so the next read finds nothing to keep aside.
        TrackingQueue again(_path);
        QCOMPARE(again.load(), TrackingQueue::LoadOutcome::Loaded);
        QVERIFY(again.takeNotes().isEmpty());
        QVERIFY(queue.save());
        const QJsonObject saved = QJsonDocument::fromJson(Storage::readFile(_path)).object();
        QCOMPARE(saved.value(QStringLiteral("vars")).toArray(), QJsonArray{QStringLiteral("kept")});
    }

    // Tags held back by the sender stay where they are while later ones leave the queue.
    void removeInBackground_takesTagsFromAnyPlace_data()
    {
        QTest::addColumn<QList<qsizetype>>("events");
        QTest::addColumn<QList<qsizetype>>("pageViews");
        QTest::addColumn<QStringList>("leftEvents");
        QTest::addColumn<int>("leftPageViews");
        QTest::newRow("the oldest") << QList<qsizetype>{0, 1} << QList<qsizetype>{0}
                                    << QStringList{QStringLiteral("2"), QStringLiteral("3"),
                                                   QStringLiteral("4")}
                                    << 1;
        QTest::newRow("after held ones")
            << QList<qsizetype>{2, 3} << QList<qsizetype>{1}
            << QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("4")} << 1;
        QTest::newRow("scattered") << QList<qsizetype>{0, 2, 4} << QList<qsizetype>{}
                                   << QStringList{QStringLiteral("1"), QStringLiteral("3")} << 2;
        QTest::newRow("all") << QList<qsizetype>{0, 1, 2, 3, 4} << QList<qsizetype>{0, 1} << QStringList{}
                             << 0;
    }

    void removeInBackground_takesTagsFromAnyPlace()
    {
        QFETCH(QList<qsizetype>, events);
        QFETCH(QList<qsizetype>, pageViews);
        QFETCH(QStringList, leftEvents);
        QFETCH(int, leftPageViews);
        TrackingQueue queue(_path);
        queue.load();
        for (int i = 0; i < 5; ++i)
            QVERIFY(queue.append(Kind::Event, tag(QString::number(i))));
        for (int i = 0; i < 2; ++i)
            QVERIFY(queue.append(Kind::PageView, tag(QStringLiteral("p%1").arg(i))));
        QObject context;
        bool written = false;
        queue.removeInBackground(events, pageViews, &context, [&written](const QString&) { written = true; });
        QTRY_VERIFY(written);
        const auto labels = [](const QList<QJsonObject>& tags) {
            QStringList found;
            for (const QJsonObject& t : tags)
                found << t.value(QStringLiteral("label")).toString();
            return found;
        };
        QCOMPARE(labels(queue.first(Kind::Event, 10)), leftEvents);
        QCOMPARE(queue.count(Kind::PageView), leftPageViews);
        TrackingQueue again(_path);
        QCOMPARE(again.load(), TrackingQueue::LoadOutcome::Loaded);
        QCOMPARE(labels(again.first(Kind::Event, 10)), leftEvents);
        QCOMPARE(again.count(Kind::PageView), leftPageViews);
        QCOMPARE(queue.size(), Storage::size(_path));
    }

    void reloadOfABadFile_keepsTheQueue()
    {
        TrackingQueue queue(_path);
        queue.load();
        QVERIFY(queue.append(Kind::Event, tag(QStringLiteral("a"))));
        QVERIFY(Storage::writeFile(_path, QByteArrayLiteral("{broken")));
        QString why;
        QVERIFY(!queue.reload(&why));
        QVERIFY2(why.contains(QStringLiteral("not JSON")), qPrintable(why));
        QCOMPARE(queue.count(Kind::Event), 1);
    }

    // The queue is read value by value rather than as one document; it must take and refuse
    // exactly the texts the JSON parser does, and find the same tags in them.
    void load_agreesWithTheJsonParser_data()
    {
        QTest::addColumn<QByteArray>("text");
        const auto row = [](const char* name, const char* text) { QTest::newRow(name) << QByteArray(text); };
        row("compact", "{\"events\":[{\"a\":1},{\"b\":\"x\"}],\"pageViews\":[{\"p\":2}],\"vars\":[]}");
        row("spread over lines", "{\n  \"events\" : [ {\n \"a\" : 1 } ] ,\n \"pageViews\":[ ] }\n");
        row("no vars", "{\"events\":[],\"pageViews\":[]}");
        row("vars null", "{\"events\":[],\"pageViews\":[],\"vars\":null}");
        row("vars an object", "{\"events\":[],\"pageViews\":[],\"vars\":{}}");
        row("vars kept", "{\"events\":[],\"pageViews\":[],\"vars\":[1,\"v\",{\"k\":[]}]}");
        row("a name twice, the array last", "{\"events\":5,\"pageViews\":[],\"events\":[{\"a\":1}]}");
        row("a name twice, the array first", "{\"events\":[{\"a\":1}],\"pageViews\":[],\"events\":5}");
        row("entries that are not tags", "{\"events\":[1,\"x\",null,[2],{\"a\":1},true],\"pageViews\":[]}");
        row("brackets and quotes inside text",
            "{\"events\":[{\"l\":\"]}[{\\\"\\\\\"}],\"pageViews\":[],\"other\":\"}\"}");
        row("unicode escapes", "{\"events\":[{\"l\":\"\\u00e9\\ud83d\\ude00\"}],\"pageViews\":[]}");
        row("other members of any kind",
            "{\"x\":{\"y\":[1,{\"z\":null}]},\"events\":[],\"n\":-1.5e3,\"pageViews\":[],\"t\":false}");
        row("bad number in a tag", "{\"events\":[{\"a\":1x}],\"pageViews\":[]}");
        row("bad entry", "{\"events\":[{\"a\":1},5x],\"pageViews\":[]}");
        row("trailing comma", "{\"events\":[{\"a\":1},],\"pageViews\":[]}");
        row("trailing comma in the object", "{\"events\":[],\"pageViews\":[],}");
        row("missing comma", "{\"events\":[{\"a\":1} {\"b\":2}],\"pageViews\":[]}");
        row("a name that is no text", "{events:[],\"pageViews\":[]}");
        row("mismatched brackets", "{\"events\":[{\"a\":[1}],\"pageViews\":[]}");
        row("cut in a string", "{\"events\":[{\"a\":\"abc");
        row("garbage after", "{\"events\":[],\"pageViews\":[]} x");
        row("two documents", "{\"events\":[],\"pageViews\":[]}{}");
        row("an array", "[{\"events\":[]}]");
        row("a number", "5");
        row("empty", "");
        row("space only", "  \n ");
        row("bad UTF-8 in a tag", "{\"events\":[{\"a\":\"\xff\xfe\"}],\"pageViews\":[]}");
        row("control character in a tag", "{\"events\":[{\"a\":\"\x01\"}],\"pageViews\":[]}");
        row("a byte-order mark",
            "\xEF\xBB\xBF{\"events\":[{\"a\":1}],\"pageViews\":[{\"p\":2}],\"vars\":[]}");
        row("a byte-order mark before no queue", "\xEF\xBB\xBF[]");
    }

    void load_agreesWithTheJsonParser()
    {
        QFETCH(QByteArray, text);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        const QJsonObject root = document.object();
        const QJsonValue vars = root.value(QStringLiteral("vars"));
        const bool isQueue = error.error == QJsonParseError::NoError && document.isObject() &&
                             root.value(QStringLiteral("events")).isArray() &&
                             root.value(QStringLiteral("pageViews")).isArray() &&
                             (vars.isUndefined() || vars.isArray());
        const auto objects = [&](const char* key) {
            QList<QJsonObject> found;
            for (const QJsonValue& v : root.value(QLatin1String(key)).toArray())
                if (v.isObject())
                    found << v.toObject();
            return found;
        };

        QVERIFY(Storage::writeFile(_path, text));
        TrackingQueue queue(_path);
        QString why;
        const TrackingQueue::LoadOutcome outcome = queue.load(&why);
        QCOMPARE(outcome,
                 isQueue ? TrackingQueue::LoadOutcome::Loaded : TrackingQueue::LoadOutcome::Replaced);
        if (!isQueue) {
            QVERIFY2(why.contains(error.error != QJsonParseError::NoError
                                      ? QStringLiteral("not JSON")
                                      : QStringLiteral("lacks the arrays")),
                     qPrintable(why));
            return;
        }
        QCOMPARE(queue.first(Kind::Event, 100), objects("events"));
        QCOMPARE(queue.first(Kind::PageView, 100), objects("pageViews"));
        QVERIFY(queue.save());
        const QJsonObject saved = QJsonDocument::fromJson(Storage::readFile(_path)).object();
        QCOMPARE(saved.value(QStringLiteral("vars")).toArray(), vars.toArray());
        QCOMPARE(saved.value(QStringLiteral("events")).toArray().size(), objects("events").size());
    }

    // The JSON parser keeps only the last of a repeated name, which would drop the tags of
    // the arrays before it without a word: the queue keeps them all and names the name.
    void aRepeatedName_keepsTheTagsOfEveryArrayAndIsNamed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("pageViews");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("two page-view arrays")
            << QByteArray("{\"events\":[{\"label\":\"e\"}],\"pageViews\":[{\"label\":\"p1\"}],"
                          "\"pageViews\":[{\"label\":\"p2\"},{\"label\":\"p3\"}],\"vars\":[]}")
            << QStringList{QStringLiteral("e")}
            << QStringList{QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")}
            << QStringList{QStringLiteral("pageViews")};
        QTest::newRow("events three times, vars twice")
            << QByteArray("{\"events\":[{\"label\":\"1\"}],\"vars\":[],\"events\":[],\"pageViews\":[],"
                          "\"events\":[{\"label\":\"2\"}],\"vars\":[]}")
            << QStringList{QStringLiteral("1"), QStringLiteral("2")} << QStringList{}
            << QStringList{QStringLiteral("events"), QStringLiteral("vars")};
        QTest::newRow("no name twice")
            << QByteArray("{\"events\":[{\"label\":\"1\"}],\"pageViews\":[],\"vars\":[]}")
            << QStringList{QStringLiteral("1")} << QStringList{} << QStringList{};
    }

    void aRepeatedName_keepsTheTagsOfEveryArrayAndIsNamed()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, events);
        QFETCH(QStringList, pageViews);
        QFETCH(QStringList, named);
        QVERIFY(Storage::writeFile(_path, text));
        TrackingQueue queue(_path);
        QCOMPARE(queue.load(), TrackingQueue::LoadOutcome::Loaded);
        const auto labels = [&](Kind kind) {
            QStringList found;
            for (const QJsonObject& t : queue.first(kind, 10))
                found << t.value(QStringLiteral("label")).toString();
            return found;
        };
        QCOMPARE(labels(Kind::Event), events);
        QCOMPARE(labels(Kind::PageView), pageViews);
        const QStringList notes = queue.takeNotes();
        QCOMPARE(notes.size(), named.size());
        for (qsizetype i = 0; i < named.size(); ++i)
            QVERIFY2(notes[i].contains(QStringLiteral("names \"%1\" more than once").arg(named[i])),
                     qPrintable(notes[i]));
        // The queue is written back whole, so the next start has nothing to name.
        TrackingQueue again(_path);
        QCOMPARE(again.load(), TrackingQueue::LoadOutcome::Loaded);
        QVERIFY(again.takeNotes().isEmpty());
        QCOMPARE(again.count(Kind::PageView), pageViews.size());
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

    // Over its limit, a queue loses its oldest tags across both kinds by their time, until
    // it fits; what it loses is kept aside as a queue of its own, so nothing is gone.
    void trimTo_dropsTheOldestAndKeepsThemAside_data()
    {
        QTest::addColumn<QList<int>>("eventTimes");
        QTest::addColumn<QList<int>>("pageTimes");
        QTest::addColumn<int>("keep");
        QTest::addColumn<QList<int>>("keptEvents");
        QTest::addColumn<QList<int>>("keptPages");
        QTest::newRow("events older than page views")
            << QList<int>{1, 2, 3} << QList<int>{4, 5} << 3 << QList<int>{3} << QList<int>{4, 5};
        QTest::newRow("interleaved") << QList<int>{1, 3, 5} << QList<int>{2, 4, 6} << 2 << QList<int>{5}
                                     << QList<int>{6};
        QTest::newRow("tags without a time go first")
            << QList<int>{0, 7} << QList<int>{8, 0} << 1 << QList<int>{} << QList<int>{0};
        QTest::newRow("room for all")
            << QList<int>{1} << QList<int>{2} << 2 << QList<int>{1} << QList<int>{2};
        QTest::newRow("room for none") << QList<int>{1} << QList<int>{2} << 0 << QList<int>{} << QList<int>{};
    }

    void trimTo_dropsTheOldestAndKeepsThemAside()
    {
        QFETCH(QList<int>, eventTimes);
        QFETCH(QList<int>, pageTimes);
        QFETCH(int, keep);
        QFETCH(QList<int>, keptEvents);
        QFETCH(QList<int>, keptPages);
        // Tags of one size, so the limit says how many fit.
        const auto timed = [](int time) {
            QJsonObject t{{QStringLiteral("label"), QStringLiteral("tag")}};
            if (time > 0)
                t.insert(QStringLiteral("time"), 1000 + time);
            else
                t.insert(QStringLiteral("pad"), 12345);
            return t;
        };
        TrackingQueue queue(_path);
        queue.load();
        const qint64 empty = queue.size();
        for (int time : eventTimes)
            QVERIFY(queue.append(Kind::Event, timed(time)));
        for (int time : pageTimes)
            QVERIFY(queue.append(Kind::PageView, timed(time)));
        const qint64 tagSize = QJsonDocument(timed(1)).toJson(QJsonDocument::Compact).size();
        const qint64 limit = empty + keep * (tagSize + 1);

        QString why;
        const int trimmed = queue.trimTo(limit, &why);
        QCOMPARE(trimmed, int(eventTimes.size() + pageTimes.size()) - keep);
        QVERIFY(queue.size() <= limit);
        QCOMPARE(queue.size(), Storage::size(_path));
        const auto times = [](const QList<QJsonObject>& tags) {
            QList<int> found;
            for (const QJsonObject& t : tags)
                found << (t.contains(QStringLiteral("time")) ? t.value(QStringLiteral("time")).toInt() - 1000
                                                             : 0);
            return found;
        };
        QCOMPARE(times(queue.first(Kind::Event, 10)), keptEvents);
        QCOMPARE(times(queue.first(Kind::PageView, 10)), keptPages);
        if (trimmed == 0) {
            QVERIFY(queue.keptAside(TrackingQueue::Aside::Trimmed).isEmpty());
            return;
        }
        QVERIFY2(why.contains(QStringLiteral("kept aside as")), qPrintable(why));
        const QStringList aside = queue.keptAside(TrackingQueue::Aside::Trimmed);
        QCOMPARE(aside.size(), 1);
        TrackingQueue trimmedPart(aside.first());
        QCOMPARE(trimmedPart.load(), TrackingQueue::LoadOutcome::Loaded);
        QCOMPARE(times(trimmedPart.first(Kind::Event, 10)) + keptEvents, eventTimes);
        QCOMPARE(times(trimmedPart.first(Kind::PageView, 10)) + keptPages, pageTimes);
    }

    void trimTo_keepsTheQueueWhenItsTagsCannotBeKeptAside()
    {
        // The queue's folder is a file, so nothing can be written beside the queue.
        const QString blocked = QDir(_env->dataDir()).filePath(QStringLiteral("file-in-the-way"));
        QVERIFY(Storage::writeFile(blocked, QByteArrayLiteral("x")));
        TrackingQueue queue(QDir(blocked).filePath(QStringLiteral("tracking.json")));
        queue.load();
        for (int i = 0; i < 5; ++i)
            queue.append(Kind::Event, tag(QString::number(i)));
        QString why;
        QCOMPARE(queue.trimTo(10, &why), 0);
        QVERIFY2(why.contains(QStringLiteral("could not be kept aside")), qPrintable(why));
        QCOMPARE(queue.count(Kind::Event), 5);
    }

    // A burst's rewrite runs off the main thread; whatever happens meanwhile, the file is
    // whole, the newest queue is the last written, and `done` runs once on the main thread
    // or not at all when its owner is gone.
    void backgroundWrite_endsSoundlyWhateverHappensMeanwhile_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("doneCalls");
        QTest::addColumn<QStringList>("onDisk");
        const QStringList afterBurst{QStringLiteral("2"), QStringLiteral("3")};
        QTest::newRow("nothing") << QStringLiteral("nothing") << 1 << afterBurst;
        QTest::newRow("a tag is queued")
            << QStringLiteral("append") << 1 << afterBurst + QStringList{QStringLiteral("new")};
        QTest::newRow("the queue is gone (quit)") << QStringLiteral("queue gone") << 0 << afterBurst;
        QTest::newRow("the owner is gone") << QStringLiteral("context gone") << 0 << afterBurst;
        QTest::newRow("another burst")
            << QStringLiteral("second burst") << 2 << QStringList{QStringLiteral("3")};
        // Tags of taps: written in the background too, those made while a write is under way
        // all in the write after it, each reporting once.
        const QStringList withTaps =
            afterBurst + QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("tags in the background, then a wait")
            << QStringLiteral("background tags") << 4 << withTaps;
        QTest::newRow("tags in the background, nobody waits")
            << QStringLiteral("background tags, no wait") << 4 << withTaps;
    }

    void backgroundWrite_endsSoundlyWhateverHappensMeanwhile()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, doneCalls);
        QFETCH(QStringList, onDisk);
        auto queue = std::make_unique<TrackingQueue>(_path);
        queue->load();
        for (int i = 0; i < 4; ++i)
            QVERIFY(queue->append(Kind::Event, tag(QString::number(i))));
        auto context = std::make_unique<QObject>();
        int calls = 0;
        const auto done = [&calls](const QString& error) {
            QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
            QCOMPARE(error, QString());
            ++calls;
        };
        queue->removeInBackground({0, 1}, {}, context.get(), done);
        QCOMPARE(queue->count(Kind::Event), 2);
        if (meanwhile == QLatin1String("append"))
            QVERIFY(queue->append(Kind::Event, tag(QStringLiteral("new"))));
        else if (meanwhile == QLatin1String("queue gone"))
            queue.reset();
        else if (meanwhile == QLatin1String("context gone"))
            context.reset();
        else if (meanwhile == QLatin1String("second burst"))
            queue->removeInBackground({0}, {}, context.get(), done);
        else if (meanwhile.startsWith(QLatin1String("background tags")))
            for (const char* label : {"a", "b", "c"})
                queue->appendInBackground(Kind::Event, tag(QLatin1String(label)), context.get(), done);
        if (meanwhile.endsWith(QLatin1String("no wait")))
            QVERIFY(TestEnvironment::stepUntil([&] { return calls == doneCalls; }));
        else if (queue)
            queue->waitForWrite();
        QCoreApplication::processEvents();
        QCOMPARE(calls, doneCalls);

        TrackingQueue again(_path);
        QCOMPARE(again.load(), TrackingQueue::LoadOutcome::Loaded);
        QStringList labels;
        for (const QJsonObject& t : again.first(Kind::Event, 10))
            labels << t.value(QStringLiteral("label")).toString();
        QCOMPARE(labels, onDisk);
        if (queue)
            QCOMPARE(queue->size(), Storage::size(_path));
        QCOMPARE(QDir(_env->dataDir()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")),
                 QStringList());
    }

    void backgroundWrite_reportsAFailedWrite()
    {
        const QString blocked = QDir(_env->dataDir()).filePath(QStringLiteral("file-in-the-way"));
        QVERIFY(Storage::writeFile(blocked, QByteArrayLiteral("x")));
        TrackingQueue queue(QDir(blocked).filePath(QStringLiteral("tracking.json")));
        queue.load();
        queue.append(Kind::Event, tag(QStringLiteral("a")));
        QObject context;
        QStringList errors;
        queue.removeInBackground({0}, {}, &context, [&errors](const QString& error) { errors << error; });
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("tracking.json")), qPrintable(errors.first()));
        QVERIFY(queue.isEmpty());
    }

    void failedSave_leavesTheFileAndReportsWhy()
    {
        const QString blocked = QDir(_env->dataDir()).filePath(QStringLiteral("file-in-the-way"));
        QVERIFY(Storage::writeFile(blocked, QByteArrayLiteral("x")));
        TrackingQueue queue(QDir(blocked).filePath(QStringLiteral("tracking.json")));
        QString why;
        QCOMPARE(queue.load(&why), TrackingQueue::LoadOutcome::Created);
        QVERIFY(!why.isEmpty());
        QString error;
        QVERIFY(!queue.append(Kind::Event, tag(QStringLiteral("a")), &error));
        QVERIFY(error.contains(QStringLiteral("tracking.json")));
        QCOMPARE(queue.count(Kind::Event), 1);
    }
};

QTEST_MAIN(TestTrackingQueue)
#include "tst_tracking_queue.moc"
