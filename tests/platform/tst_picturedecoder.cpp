#include "platform/Clock.h"
#include "platform/media/PictureDecoder.h"
#include "platform/media/PictureLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// Pictures are real files written into a temporary folder; the worker is waited for (it
// never runs on the application clock) and its results taken on the event loop.
class TestPictureDecoder : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    int _written = 0;

    QString writePicture(QSize size, QColor colour = Qt::red)
    {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(colour);
        const QString path = _dir.filePath(QStringLiteral("p%1.png").arg(++_written));
        if (!picture.save(path))
            qFatal("could not write the test picture");
        return path;
    }

    static void settle()
    {
        PictureDecoder::instance().waitForWorker();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    struct Answers {
        int count = 0;
        QImage picture;
        QString error;
        PictureDecoder::Done recorder()
        {
            return [this](const QImage& p, const QString& e) {
                ++count;
                picture = p;
                error = e;
            };
        }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        PictureDecoder::instance().setStepWait(-1);
    }
    void init()
    {
        PictureDecoder::instance().clearCache();
        Clock::instance().reset();
    }

    void theAnswerComesLaterReadyToDraw_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("format");
        QTest::newRow("opaque") << QColor(Qt::red) << int(QImage::Format_RGB32);
        QTest::newRow("transparent") << QColor(0, 0, 255, 100) << int(QImage::Format_ARGB32_Premultiplied);
    }

    void theAnswerComesLaterReadyToDraw()
    {
        QFETCH(QColor, colour);
        QFETCH(int, format);
        const QString path = writePicture({12, 7}, colour);
        const QObject owner;
        Answers answers;
        for (int pass = 0; pass < 2; ++pass) { // decoded, then from the cache
            answers.count = 0;
            PictureDecoder::instance().request(path, &owner, answers.recorder());
            QCOMPARE(answers.count, 0);
            settle();
            QCOMPARE(answers.count, 1);
            QCOMPARE(answers.picture.size(), QSize(12, 7));
            QCOMPARE(int(answers.picture.format()), format);
            QVERIFY(answers.error.isEmpty());
        }
    }

    void aFailureNamesTheSource()
    {
        const QString missing = _dir.filePath(QStringLiteral("missing.png"));
        const QObject owner;
        Answers answers;
        PictureDecoder::instance().request(missing, &owner, answers.recorder());
        settle();
        QCOMPARE(answers.count, 1);
        QVERIFY(answers.picture.isNull());
        QVERIFY2(answers.error.contains(missing), qPrintable(answers.error));
        QVERIFY(!PictureDecoder::instance().isCached(missing));
    }

    void aPictureAskedForTwiceIsDecodedOnce_data()
    {
        QTest::addColumn<bool>("secondAfterDelivery");
        QTest::addColumn<bool>("prefetched");
        QTest::newRow("while it is decoded") << false << false;
        QTest::newRow("once it is delivered") << true << false;
        QTest::newRow("prefetched, then asked for") << true << true;
    }

    void aPictureAskedForTwiceIsDecodedOnce()
    {
        QFETCH(bool, secondAfterDelivery);
        QFETCH(bool, prefetched);
        const QString path = writePicture({20, 10});
        // The same file named as a URL is the same picture.
        const QString asUrl = QUrl::fromLocalFile(path).toString();
        const QObject first, second;
        Answers a, b;
        const quint64 before = PictureDecoder::instance().decodeCount();
        if (prefetched)
            PictureDecoder::instance().prefetch(path);
        else
            PictureDecoder::instance().request(path, &first, a.recorder());
        if (secondAfterDelivery)
            settle();
        PictureDecoder::instance().request(asUrl, &second, b.recorder());
        settle();
        QCOMPARE(PictureDecoder::instance().decodeCount(), before + 1);
        QCOMPARE(a.count, prefetched ? 0 : 1);
        QCOMPARE(b.count, 1);
        QCOMPARE(b.picture.size(), QSize(20, 10));
    }

    void aPictureForAFreedOwnerIsDropped()
    {
        const QString path = writePicture({9, 9});
        const QObject staying;
        Answers gone, stays;
        auto leaving = std::make_unique<QObject>();
        PictureDecoder::instance().request(path, leaving.get(), gone.recorder());
        leaving.reset();
        settle();
        QCOMPARE(gone.count, 0);
        // Nobody waited for it any more: it was not kept.
        QVERIFY(!PictureDecoder::instance().isCached(path));

        // One of two waiters freed: only the other hears, and the picture is kept.
        leaving = std::make_unique<QObject>();
        PictureDecoder::instance().request(path, leaving.get(), gone.recorder());
        PictureDecoder::instance().request(path, &staying, stays.recorder());
        leaving.reset();
        settle();
        QCOMPARE(gone.count, 0);
        QCOMPARE(stays.count, 1);
        QVERIFY(PictureDecoder::instance().isCached(path));

        // Freed while the answer from the cache is on its way.
        leaving = std::make_unique<QObject>();
        PictureDecoder::instance().request(path, leaving.get(), gone.recorder());
        leaving.reset();
        settle();
        QCOMPARE(gone.count, 0);
    }

    void aReplacedFileIsReadAfresh()
    {
        const QString path = writePicture({5, 5});
        const QObject owner;
        Answers answers;
        PictureDecoder::instance().request(path, &owner, answers.recorder());
        settle();
        QCOMPARE(answers.picture.size(), QSize(5, 5));
        QImage bigger(8, 6, QImage::Format_RGB32);
        bigger.fill(Qt::green);
        QVERIFY(bigger.save(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();
        PictureDecoder::instance().request(path, &owner, answers.recorder());
        settle();
        QCOMPARE(answers.picture.size(), QSize(8, 6));
    }

    void theFrameAfterAStepShowsThePicturesAskedForBeforeItsEnd_data()
    {
        QTest::addColumn<bool>("inTheStep");
        QTest::addColumn<bool>("cached");
        QTest::newRow("asked in the step, as a screen is built") << true << false;
        QTest::newRow("asked between steps, as on a tap") << false << false;
        QTest::newRow("from the cache") << true << true;
    }

    void aPictureAskedForOnTheArrivalOfAnotherComesInTheSameStep()
    {
        const QString first = writePicture({3, 3});
        const QString second = writePicture({5, 2});
        PictureLoader bar, grid;
        bar.completed.add([&](const QImage&) { grid.load(second); });
        bar.load(first);
        Clock::instance().advanceFrames(1);
        QVERIFY(bar.isLoaded());
        QVERIFY(grid.isLoaded());
    }

    // A step with a bound far above any decoding waits for a picture asked for with
    // request(), never for one asked for unhurried; a request() of the same picture makes
    // the step wait for it after all.
    void noStepWaitsForAnUnhurriedPicture()
    {
        // Noise does not compress: decoding it takes far longer than a step without a wait.
        QImage noise(2000, 2000, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = 0xFF000000u | quint32((x * 2654435761u) ^ (y * 40503u));
        }
        const QString path = _dir.filePath(QStringLiteral("noise.png"));
        QVERIFY(noise.save(path));
        PictureDecoder& decoder = PictureDecoder::instance();
        decoder.setStepWait(60);
        const QObject owner;
        Answers unhurried, hurried;
        decoder.requestUnhurried(path, &owner, unhurried.recorder());
        Clock::instance().advanceFrames(1);
        QCOMPARE(unhurried.count, 0);
        decoder.request(path, &owner, hurried.recorder());
        Clock::instance().advanceFrames(1);
        decoder.setStepWait(-1);
        QCOMPARE(hurried.count, 1);
        QCOMPARE(unhurried.count, 1);
        QCOMPARE(unhurried.picture.size(), QSize(2000, 2000));
    }

    void whenDecodedCallsOnceEveryPictureIsThere_data()
    {
        QTest::addColumn<int>("cached");
        QTest::addColumn<int>("toDecode");
        QTest::addColumn<bool>("oneMissing");
        QTest::addColumn<bool>("ownerFreed");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<int>("calls");
        QTest::newRow("nothing to wait for") << 0 << 0 << false << false << true << 1;
        QTest::newRow("all in the cache") << 2 << 0 << false << false << true << 1;
        QTest::newRow("some in the cache, some to decode") << 1 << 2 << false << false << false << 1;
        QTest::newRow("one that fails to decode") << 1 << 1 << true << false << false << 1;
        QTest::newRow("its owner freed before") << 0 << 2 << false << true << false << 0;
    }

    void whenDecodedCallsOnceEveryPictureIsThere()
    {
        QFETCH(int, cached);
        QFETCH(int, toDecode);
        QFETCH(bool, oneMissing);
        QFETCH(bool, ownerFreed);
        QFETCH(bool, atOnce);
        QFETCH(int, calls);
        PictureDecoder& decoder = PictureDecoder::instance();
        QStringList sources;
        for (int i = 0; i < cached; ++i) {
            sources << writePicture({4 + i, 4});
            decoder.prefetch(sources.back());
        }
        settle();
        for (int i = 0; i < toDecode; ++i)
            sources << writePicture({8 + i, 3});
        if (oneMissing)
            sources << _dir.filePath(QStringLiteral("missing.png"));
        auto owner = std::make_unique<QObject>();
        int called = 0;
        decoder.whenDecoded(sources, owner.get(), [&] {
            ++called;
            for (int i = 0; i < cached + toDecode; ++i)
                QVERIFY(decoder.isCached(sources[i]));
        });
        QCOMPARE(called, atOnce ? 1 : 0);
        if (ownerFreed)
            owner.reset();
        settle();
        settle();
        QCOMPARE(called, calls);
    }

    void theFrameAfterAStepShowsThePicturesAskedForBeforeItsEnd()
    {
        QFETCH(bool, inTheStep);
        QFETCH(bool, cached);
        const QString path = writePicture({6, 4});
        if (cached) {
            PictureDecoder::instance().prefetch(path);
            settle();
            QVERIFY(PictureDecoder::instance().isCached(path));
        }
        PictureLoader loader;
        if (inTheStep)
            Clock::instance().callLater(0, [&] { loader.load(path); });
        else
            loader.load(path);
        QVERIFY(!loader.isLoaded());
        // No event is handled: the step itself hands the picture over before it ends.
        Clock::instance().advanceFrames(1);
        QVERIFY(loader.isLoaded());
        QCOMPARE(loader.image().size(), QSize(6, 4));
    }
};

QTEST_MAIN(TestPictureDecoder)
#include "tst_picturedecoder.moc"
