#include "support/SignalRecorder.h"

#include "platform/Clock.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/PictureDecoder.h"
#include "platform/media/PictureLoader.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// Pictures are loaded from real files written into a temporary folder.
class TestBitmap : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and deletes the folder with its contents when destroyed.
    QTemporaryDir _dir;

    // Returns the full path of the written file. QImage::save picks the format from the suffix of
    // the name, so the name must end in a known one such as .png.
    QString writePicture(const QString& name, QSize size, QColor colour = Qt::red)
    {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(colour);
        const QString path = _dir.filePath(name);
        // QImage::save does not create missing folders, and one test name contains a subfolder.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // QVERIFY returns without a value and cannot be used in a function with a result, so a
        // failed write ends the run here.
        if (!picture.save(path))
            qFatal("could not write the test picture");
        return path;
    }

    // Writes the bytes untouched, whatever the suffix claims, which is how a .png without picture
    // data comes about.
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = _dir.filePath(name);
        QFile file(path);
        // A failed write gives -1 and a partial one a smaller count, so both are caught. For no
        // bytes 0 equals 0, and an empty file is left behind.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("could not write the test file");
        return path;
    }

    // The result is sized from the picture, not from the bitmap's own width, and fractions are cut
    // off: a 2 by 1 picture at factor 8 gives 16 by 8 pixels.
    static QImage renderScaled(Bitmap& bitmap, double factor)
    {
        QImage out(int(bitmap.image().width() * factor), int(bitmap.image().height() * factor),
                   QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined content. Clearing it lets tests read alpha 0 wherever nothing
        // was drawn.
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.scale(factor, factor);
        bitmap.render(&painter);
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(_dir.isValid()); }
    void init() { Clock::instance().reset(); }

    void loadCompletesAfterTheCallReturns_data()
    {
        QTest::addColumn<QString>("source");
        const QString plain = writePicture(QStringLiteral("plain.png"), {30, 20});
        const QString spaced = writePicture(QStringLiteral("with space/pic ture.png"), {30, 20});
        QTest::newRow("path") << plain;
        QTest::newRow("file URL") << QUrl::fromLocalFile(plain).toString();
        // Glued together by hand, because QUrl could encode the space, and this row needs it raw.
        QTest::newRow("file URL, unencoded space") << QStringLiteral("file://") + spaced;
        QTest::newRow("file URL, encoded space") << QUrl::fromLocalFile(spaced).toString(QUrl::FullyEncoded);
        QTest::newRow("resource") << QStringLiteral(":/builtin/test-swatch.png");
        QTest::newRow("qrc URL") << QStringLiteral("qrc:/builtin/test-swatch.png");
    }

    void loadCompletesAfterTheCallReturns()
    {
        QFETCH(QString, source);
        PictureLoader loader;
        SignalRecorder completed(loader.completed);
        SignalRecorder failed(loader.failed);
        // Both recorders are attached before this call, so an outcome reported too early would be
        // counted by the checks that follow.
        loader.load(source);
        QVERIFY(loader.isLoading());
        QCOMPARE(completed.count(), 0);
        // Runs the event loop until the count is reached or the time limit passes.
        QTRY_COMPARE(completed.count(), 1);
        QCOMPARE(failed.count(), 0);
        // The swatch resource is 4 by 2, while the written files are 30 by 20.
        const QSize expected = source.contains(QLatin1String("swatch")) ? QSize(4, 2) : QSize(30, 20);
        QCOMPARE(std::get<0>(completed.last()).size(), expected);
        QVERIFY(!loader.isLoading());
        QVERIFY(loader.isLoaded());
        QCOMPARE(loader.width(), double(expected.width()));
        QCOMPARE(loader.height(), double(expected.height()));
    }

    // The reason column holds a fragment that must occur in the message, not the full text.
    void failureNamesSourceAndReason_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << _dir.filePath(QStringLiteral("nothing.png"))
                                 << QStringLiteral("does not exist");
        QTest::newRow("garbage") << writeBytes(QStringLiteral("garbage.png"), QByteArray(512, '\x5a'))
                                 << QStringLiteral("not a readable picture");
        QTest::newRow("empty file") << writeBytes(QStringLiteral("empty.png"), {})
                                    << QStringLiteral("not a readable picture");
        QTest::newRow("folder") << _dir.path() << QStringLiteral("not a file");
        QTest::newRow("no source") << QString() << QStringLiteral("no source");
        QTest::newRow("web address") << QStringLiteral("http://example.com/a.png")
                                     << QStringLiteral("only local");
        QTest::newRow("missing resource")
            << QStringLiteral(":/builtin/none.png") << QStringLiteral("does not exist");
    }

    void failureNamesSourceAndReason()
    {
        QFETCH(QString, source);
        QFETCH(QString, reason);
        PictureLoader loader;
        SignalRecorder completed(loader.completed);
        SignalRecorder failed(loader.failed);
        loader.load(source);
        // Failures are deferred just like successes, even for sources that could be refused at
        // once.
        QCOMPARE(failed.count(), 0);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(completed.count(), 0);
        const QString message = std::get<0>(failed.last());
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.contains(QLatin1Char('"') + source + QLatin1Char('"')), qPrintable(message));
        QVERIFY(!loader.isLoading());
        QVERIFY(!loader.isLoaded());
    }

    void failedLoadLeavesNothingShown()
    {
        PictureLoader loader;
        SignalRecorder completed(loader.completed);
        SignalRecorder failed(loader.failed);
        loader.load(writePicture(QStringLiteral("first.png"), {10, 10}));
        QTRY_COMPARE(completed.count(), 1);
        // This file is never written, so the second load is bound to fail while the first picture
        // is still held.
        loader.load(_dir.filePath(QStringLiteral("missing.png")));
        QVERIFY(loader.isLoaded()); // the old picture shows until the outcome
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!loader.isLoaded());
        QCOMPARE(loader.width(), 0.0);
    }

    void destroyedLoaderReportsNothing()
    {
        int reports = 0;
        auto* loader = new PictureLoader;
        // The handlers capture the counter by reference, so it is declared before the loader and
        // outlives it.
        loader->completed.add([&](const QImage&) { ++reports; });
        loader->failed.add([&](const QString&) { ++reports; });
        loader->load(writePicture(QStringLiteral("gone.png"), {8, 8}));
        delete loader;
        // Two passes also give a chance to an event that is posted while the first pass runs.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(reports, 0);
    }

    // Four loads may report just once. The unload drops a.png, and c.png displaces b.png; the
    // sizes 5, 6 and 7 tell which picture arrived.
    void unloadOrNewLoadDropsThePendingOne()
    {
        PictureLoader loader;
        SignalRecorder completed(loader.completed);
        SignalRecorder failed(loader.failed);
        loader.load(writePicture(QStringLiteral("a.png"), {5, 5}));
        loader.unload();
        QVERIFY(!loader.isLoading());
        loader.load(writePicture(QStringLiteral("b.png"), {6, 6}));
        loader.load(writePicture(QStringLiteral("c.png"), {7, 7}));
        QTRY_COMPARE(completed.count(), 1);
        // One more pass after the first report would let a displaced load show up as a second one.
        QCoreApplication::processEvents();
        QCOMPARE(completed.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(std::get<0>(completed.last()).size(), QSize(7, 7));
        QCOMPARE(loader.source(), _dir.filePath(QStringLiteral("c.png")));
    }

    void unloadReleasesThePicture()
    {
        PictureLoader loader;
        SignalRecorder completed(loader.completed);
        loader.load(writePicture(QStringLiteral("big.png"), {400, 300}));
        QTRY_COMPARE(completed.count(), 1);
        QImage held = std::get<0>(completed.last());
        completed.clear();
        // Shared with the loader until it lets go (the decoder's cache lets go first).
        PictureDecoder::instance().clearCache();
        QVERIFY(!held.isDetached());
        loader.unload();
        QVERIFY(held.isDetached());
        QVERIFY(!loader.isLoaded());
        QVERIFY(loader.image().isNull());
        QCOMPARE(loader.width(), 0.0);
    }

    void loaderShowsItsPicture()
    {
        PictureLoader loader;
        SignalRecorder completed(loader.completed);
        loader.load(QStringLiteral(":/builtin/test-swatch.png"));
        QTRY_COMPARE(completed.count(), 1);
        const QImage shown = renderScaled(loader, 1);
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(2, 0), QColor(Qt::blue));
        // The second row of the swatch is transparent here, so nothing may be painted at this
        // point.
        QCOMPARE(shown.pixelColor(0, 1).alpha(), 0);
    }

    void bitmapSizeIsItsPicture()
    {
        Bitmap bitmap(QImage(40, 25, QImage::Format_RGB32));
        QCOMPARE(bitmap.width(), 40.0);
        QCOMPARE(bitmap.height(), 25.0);
        // Setting a size changes the scale and leaves the picture alone: 80 / 40 gives 2 across
        // and 5 / 25 gives 0.2 down.
        bitmap.setWidth(80);
        bitmap.setHeight(5);
        QCOMPARE(bitmap.scaleX(), 2.0);
        QCOMPARE(bitmap.scaleY(), 0.2);
        QCOMPARE(bitmap.width(), 80.0);
        QCOMPARE(bitmap.height(), 5.0);
        bitmap.dispose();
        QVERIFY(bitmap.image().isNull());
        // Without a picture the width is 0, although the scale was set to 2 before.
        QCOMPARE(bitmap.width(), 0.0);
    }

    void transparencyIsKeptAndOpaquePicturesDrawOpaque_data()
    {
        QTest::addColumn<int>("cornerAlpha");
        QTest::newRow("one transparent pixel") << 0;
        QTest::newRow("half transparent pixel") << 128;
        QTest::newRow("opaque") << 255;
    }

    void transparencyIsKeptAndOpaquePicturesDrawOpaque()
    {
        QFETCH(int, cornerAlpha);
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(QColor(0, 0, 255));
        picture.setPixelColor(0, 0, QColor(0, 0, 255, cornerAlpha));
        Bitmap bitmap(picture);
        // The source format always has an alpha channel, so for the opaque row the bitmap must
        // have switched to a format without one.
        QCOMPARE(bitmap.image().hasAlphaChannel(), cornerAlpha != 255);
        const QImage out = renderScaled(bitmap, 1);
        QCOMPARE(qAlpha(out.pixel(0, 0)), cornerAlpha);
        QCOMPARE(out.pixelColor(3, 3), QColor(0, 0, 255));
    }

    void smoothingFiltersAScaledPicture_data()
    {
        QTest::addColumn<bool>("smoothing");
        QTest::newRow("smoothed") << true;
        QTest::newRow("not smoothed") << false;
    }

    void smoothingFiltersAScaledPicture()
    {
        QFETCH(bool, smoothing);
        QImage pair(2, 1, QImage::Format_ARGB32);
        pair.setPixelColor(0, 0, Qt::black);
        pair.setPixelColor(1, 0, Qt::white);
        Bitmap bitmap(pair, smoothing);
        const QImage out = renderScaled(bitmap, 8);
        // Left of the middle: pure black without filtering, a blend with it.
        const int grey = qGray(out.pixel(6, 4));
        // The picture is 16 pixels wide with its seam at 8. The centre of pixel 6 lies at 6.5 / 8
        // = 0.81 in the source, between the black centre at 0.5 and the white one at 1.5, so
        // linear filtering gives about 31 percent white, a grey near 80.
        if (smoothing)
            QVERIFY2(grey > 10 && grey < 245, qPrintable(QString::number(grey)));
        else
            QCOMPARE(grey, 0);
    }

    void builtinPictures()
    {
        const QImage swatch = BuiltinPictures::get(QStringLiteral("test-swatch.png"));
        QCOMPARE(swatch.size(), QSize(4, 2));
        QCOMPARE(swatch.pixelColor(1, 0), QColor(Qt::green));
        // Read once and shared afterwards.
        QCOMPARE(BuiltinPictures::get(QStringLiteral("test-swatch.png")).constBits(), swatch.constBits());
        QVERIFY(BuiltinPictures::get(QStringLiteral("no-such-picture.png")).isNull());
        QVERIFY(BuiltinPictures::isEmbedded(QStringLiteral("test-swatch.png")));
        QVERIFY(!BuiltinPictures::isEmbedded(QStringLiteral("no-such-picture.png")));
    }

    void providedPicturesStandIn()
    {
        QImage standIn(3, 3, QImage::Format_ARGB32_Premultiplied);
        standIn.fill(Qt::red);
        BuiltinPictures::provide(QStringLiteral("stand-in.png"), standIn);
        QCOMPARE(BuiltinPictures::get(QStringLiteral("stand-in.png")), standIn);
        // A provided picture also wins over an embedded one of the same name, even after that one
        // has been read by an earlier test.
        BuiltinPictures::provide(QStringLiteral("test-swatch.png"), standIn);
        QCOMPARE(BuiltinPictures::get(QStringLiteral("test-swatch.png")), standIn);
    }
};

// Creates the application object whose event loop delivers the outcomes of the loads.
QTEST_MAIN(TestBitmap)
#include "tst_bitmap.moc"
