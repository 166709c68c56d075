#include "support/SignalRecorder.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/VideoDecodeWorker.h"
#include "platform/media/VideoDecoder.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoPlayer.h"
#include "platform/media/VideoStatus.h"
#include "platform/media/VideoStream.h"
#include "tablet/android/kit/BitmapDataDrawHelper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

namespace {
// 1 s at 384 × 222 with a sound track; 0.5 s at 160 × 90 without; 0.5 s of 4:4:4 at an odd
// size. All at 24 frames a second.
const QString LONG_CLIP = QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_384x222.mp4");
const QString SHORT_CLIP = QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_160x90.mp4");
const QString ODD_CLIP = QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_444_161x91.mp4");
constexpr double FRAME = Clock::FRAME_DURATION;
// Waits for a decoding thread, never for media time.
constexpr int THREAD_TIMEOUT_MS = 5000;

using StatusRecorder = SignalRecorder<const QString&>;

// Gives the codes in order of arrival as one list, so that a single QCOMPARE checks order, number
// and content together.
QStringList reported(const StatusRecorder& status)
{
    // Both iterators must come from the same container, hence the named local.
    const auto codes = status.firstArguments();
    return {codes.begin(), codes.end()};
}

// Steps the application clock by whole frames and delivers the reports they caused.
void step(int frames = 1)
{
    for (int i = 0; i < frames; ++i) {
        Clock::instance().advanceFrames(1);
        QCoreApplication::processEvents();
    }
}

// Counts pixels with an alpha of exactly 255. A result of width × height therefore means a fully
// covered picture, while a pixel at 254 already counts as not opaque.
int opaquePixels(const QImage& picture)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += qAlpha(picture.pixel(x, y)) == 255 ? 1 : 0;
    return n;
}

// Index of the frame shown (frames are 1/24 s apart), -1 before the first.
int shownFrame(const VideoStream& stream)
{
    return stream.shownFrameTime() < 0 ? -1 : int(std::lround(stream.shownFrameTime() / FRAME));
}

// The frame due at `seconds` once the worker's thread has decoded it (an empty one if it
// never comes).
VideoDecodeWorker::Frame takeWhenDecoded(VideoDecodeWorker& worker, double seconds)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < THREAD_TIMEOUT_MS) {
        if (auto frame = worker.take(seconds))
            return *frame;
        QTest::qWait(1);
    }
    return {-1, 0, {}};
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A player whose handlers can be watched, as the looping players of the app override them.
class WatchedPlayer : public VideoPlayer {
public:
    using VideoPlayer::VideoPlayer;
    // Codes in the order the handler got them, to be compared with what the signal delivered.
    QStringList handled;
    int metadataHandled = 0;

protected:
    // Counts without calling the base handler; the test still expects the metadata signal and
    // metadata() to work.
    void onMetadata(const VideoMetadata&) override { ++metadataHandled; }
    // The code is noted before the base handler runs, so the list keeps the order of arrival even
    // if the base handler sets off further reports. Passing the code on keeps the player's own
    // reaction to it.
    void onStatus(const QString& code) override
    {
        handled << code;
        VideoPlayer::onStatus(code);
    }
};
} // namespace

// Real clips rendered at build time, decoded by FFmpeg's libraries. The application clock
// is stepped by hand, so the streams decode as it steps and each step shows exactly the
// frame for its time.
class TestVideo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(LONG_CLIP) && QFile::exists(SHORT_CLIP) && QFile::exists(ODD_CLIP),
                 "the test clips were not rendered");
    }

    void init() { Clock::instance().reset(); }

    void metadataTellsSizeAndLength_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("duration");
        QTest::newRow("384x222 with sound") << LONG_CLIP << 384 << 222 << 1.0;
        QTest::newRow("160x90") << SHORT_CLIP << 160 << 90 << 0.5;
        QTest::newRow("4:4:4 at an odd size") << ODD_CLIP << 161 << 91 << 0.5;
    }

    void metadataTellsSizeAndLength()
    {
        QFETCH(QString, clip);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, duration);
        VideoStream stream;
        SignalRecorder metadata(stream.metadataSig);
        StatusRecorder status(stream.statusSig);
        stream.play(clip);
        QVERIFY(!stream.decodesInBackground());
        // Reports come from the event loop, never inside the call.
        QCOMPARE(metadata.count(), 0);
        QCOMPARE(status.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(metadata.count(), 1);
        const VideoMetadata m = std::get<0>(metadata.last());
        QCOMPARE(m.width, width);
        QCOMPARE(m.height, height);
        QVERIFY2(qAbs(m.duration - duration) < 0.01, qPrintable(QString::number(m.duration)));
        QCOMPARE(reported(status), QStringList{VideoStatus::PLAY_START});
        QCOMPARE(stream.metadata().width, width);
    }

    void eachClockFrameShowsTheFrameForItsTime_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<int>("frames");
        QTest::newRow("384x222") << LONG_CLIP << 24;
        QTest::newRow("4:4:4 at an odd size") << ODD_CLIP << 12;
    }

    void eachClockFrameShowsTheFrameForItsTime()
    {
        QFETCH(QString, clip);
        QFETCH(int, frames);
        VideoStream stream;
        VideoDisplay display(100, 50);
        display.attachStream(&stream);
        StatusRecorder status(stream.statusSig);
        stream.play(clip);
        QCOMPARE(stream.time(), 0.0);
        QVERIFY(!display.hasFrame());
        for (int i = 0; i < frames; ++i) {
            step();
            QCOMPARE(shownFrame(stream), i);
            QCOMPARE(display.framesReceived(), quint64(i + 1));
            QVERIFY2(qAbs(stream.time() - i * FRAME) < 1e-6, qPrintable(QString::number(stream.time())));
            QVERIFY(!stream.atEnd());
        }
        // Converted straight to the size the display draws, as opaque pixels.
        QCOMPARE(display.picture().size(), QSize(100, 50));
        QCOMPARE(display.picture().format(), QImage::Format_RGB32);
        QCOMPARE(reported(status), QStringList{VideoStatus::PLAY_START});
        // The last frame has shown for its full time at the next clock frame: the end.
        step();
        QCOMPARE(reported(status),
                 (QStringList{VideoStatus::PLAY_START, VideoStatus::PLAY_STOP, VideoStatus::BUFFER_EMPTY}));
        QVERIFY(stream.atEnd());
        QCOMPARE(stream.time(), frames * FRAME);
        step(10);
        QCOMPARE(status.count(), 3);
        QCOMPARE(display.framesReceived(), quint64(frames));
    }

    void withoutClockStepsNothingMoves()
    {
        VideoStream stream;
        VideoDisplay display;
        display.attachStream(&stream);
        stream.play(LONG_CLIP);
        step(3);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(shownFrame(stream), 2);
        QCOMPARE(stream.time(), 2 * FRAME);
    }

    void pauseHoldsThePlayheadAndResumeGoesOn()
    {
        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        stream.play(LONG_CLIP);
        step(6);
        stream.pause();
        QVERIFY(stream.isPaused());
        const double held = stream.time();
        step(12);
        QCOMPARE(stream.time(), held);
        QCOMPARE(shownFrame(stream), 5);
        stream.resume();
        step(4);
        QVERIFY2(qAbs(stream.time() - (held + 4 * FRAME)) < 1e-6, qPrintable(QString::number(stream.time())));
        QCOMPARE(shownFrame(stream), 9);
        QCOMPARE(status.countOf(QString(VideoStatus::PAUSE_NOTIFY)), 1);
        QCOMPARE(status.countOf(QString(VideoStatus::UNPAUSE_NOTIFY)), 1);
    }

    void playFromASecond()
    {
        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        stream.play(LONG_CLIP, 0.625);
        QCOMPARE(stream.time(), 0.625);
        step();
        QCOMPARE(shownFrame(stream), 15);
        step(8);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 0);
        step();
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1);
    }

    void seekMovesThePlayhead_data()
    {
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("whilePaused");
        QTest::newRow("forward, playing") << 0.5 << 12 << false;
        QTest::newRow("forward, paused") << 0.5 << 12 << true;
        QTest::newRow("back to the start, playing") << 0.0 << 0 << false;
        QTest::newRow("back to the start, paused") << 0.0 << 0 << true;
        QTest::newRow("before the start") << -3.0 << 0 << false;
        QTest::newRow("past the end") << 7.0 << 23 << false;
    }

    void seekMovesThePlayhead()
    {
        QFETCH(double, to);
        QFETCH(int, frame);
        QFETCH(bool, whilePaused);
        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        stream.play(LONG_CLIP);
        step(8);
        if (whilePaused)
            stream.pause();
        stream.seek(to);
        QVERIFY2(qAbs(stream.time() - std::clamp(to, 0.0, 1.0)) < 1e-6,
                 qPrintable(QString::number(stream.time())));
        QCoreApplication::processEvents();
        QCOMPARE(status.countOf(QString(VideoStatus::SEEK_NOTIFY)), 1);
        // A paused stream shows the frame it was sought to, and stands there.
        step(2);
        QCOMPARE(shownFrame(stream), whilePaused || frame == 23 ? frame : frame + 1);
        if (whilePaused) {
            stream.resume();
            step(2);
            QCOMPARE(shownFrame(stream), frame + 1);
        }
    }

    void seekAfterTheEndPlaysOn()
    {
        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        stream.play(SHORT_CLIP);
        step(13);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1);
        stream.seek(0);
        QVERIFY(!stream.atEnd());
        step();
        QCOMPARE(shownFrame(stream), 0);
        step(12);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 2);
    }

    void playingTheOpenSourceAgainRestartsIt()
    {
        VideoStream stream;
        SignalRecorder metadata(stream.metadataSig);
        StatusRecorder status(stream.statusSig);
        stream.play(LONG_CLIP);
        step(10);
        stream.play(LONG_CLIP);
        QCOMPARE(stream.time(), 0.0);
        step();
        QCOMPARE(shownFrame(stream), 0);
        QCOMPARE(metadata.count(), 2);
        QCOMPARE(status.countOf(QString(VideoStatus::PLAY_START)), 2);
        step(24);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1);
    }

    void failuresReportAClearStatusAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::newRow("missing file") << QStringLiteral("missing") << QString(VideoStatus::STREAM_NOT_FOUND);
        QTest::newRow("no source") << QStringLiteral("empty") << QString(VideoStatus::STREAM_NOT_FOUND);
        QTest::newRow("a web address") << QStringLiteral("web") << QString(VideoStatus::STREAM_NOT_FOUND);
        QTest::newRow("not a video") << QStringLiteral("garbage")
                                     << QString(VideoStatus::FILE_STRUCTURE_INVALID);
        QTest::newRow("pictures wiped out")
            << QStringLiteral("wiped") << QString(VideoStatus::FILE_STRUCTURE_INVALID);
    }

    void failuresReportAClearStatusAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QTemporaryDir dir;
        QString source = dir.filePath(QStringLiteral("clip.mp4"));
        if (kind == QLatin1String("garbage")) {
            source = writeFile(dir, QStringLiteral("clip.mp4"), QByteArray(4096, '\x17'));
        } else if (kind == QLatin1String("wiped")) {
            // The header is whole, the coded pictures behind it are zeros.
            QByteArray bytes = contentsOf(SHORT_CLIP);
            const qsizetype data = bytes.lastIndexOf("mdat") + 4;
            QVERIFY(data > 4);
            bytes.replace(data, bytes.size() - data, QByteArray(bytes.size() - data, '\0'));
            source = writeFile(dir, QStringLiteral("clip.mp4"), bytes);
        } else if (kind == QLatin1String("empty")) {
            source.clear();
        } else if (kind == QLatin1String("web")) {
            source = QStringLiteral("https://example.com/clip.mp4");
        }
        VideoStream stream;
        VideoDisplay display;
        display.attachStream(&stream);
        StatusRecorder status(stream.statusSig);
        SignalRecorder metadata(stream.metadataSig);
        stream.play(source);
        QCOMPARE(status.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(reported(status), QStringList{code});
        QVERIFY(VideoStatus::isError(code));
        QCOMPARE(metadata.count(), 0);
        QVERIFY(!stream.isOpen());
        QCOMPARE(stream.time(), 0.0);
        // Calls on a failed stream are harmless, and a good source plays afterwards.
        stream.pause();
        stream.seek(1);
        stream.resume();
        step(3);
        QCOMPARE(status.count(), 1);
        stream.play(SHORT_CLIP);
        step(13);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1);
        QCOMPARE(display.framesReceived(), quint64(12));
    }

    void fileCutShortEndsAfterItsLastPicture()
    {
        // Its header promises a second; its pictures stop well before.
        const QByteArray bytes = contentsOf(LONG_CLIP);
        QTemporaryDir dir;
        const QString cut = writeFile(dir, QStringLiteral("cut.mp4"), bytes.left(bytes.size() * 2 / 5));
        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        stream.play(cut);
        int steps = 0;
        while (status.countOf(QString(VideoStatus::BUFFER_EMPTY)) == 0 && steps < 48) {
            step();
            ++steps;
        }
        QCOMPARE(reported(status),
                 (QStringList{VideoStatus::PLAY_START, VideoStatus::PLAY_STOP, VideoStatus::BUFFER_EMPTY}));
        // The end comes right after the last frame that could be decoded.
        QVERIFY2(shownFrame(stream) > 0 && steps == shownFrame(stream) + 2,
                 qPrintable(QStringLiteral("%1 steps, last frame %2").arg(steps).arg(shownFrame(stream))));
        QVERIFY(stream.atEnd());
    }

    void closeDropsPendingReports()
    {
        VideoStream stream;
        VideoDisplay display;
        display.attachStream(&stream);
        StatusRecorder status(stream.statusSig);
        SignalRecorder metadata(stream.metadataSig);
        stream.play(SHORT_CLIP);
        step(2);
        QCOMPARE(status.count(), 1);
        stream.play(LONG_CLIP);
        stream.close();
        step(20);
        QCOMPARE(status.count(), 1);
        QCOMPARE(metadata.count(), 1);
        QVERIFY(!stream.isOpen());
        QCOMPARE(stream.time(), 0.0);
        QVERIFY(display.hasFrame());
    }

    void aStalledDecoderHoldsThePlayhead()
    {
        // The stuck check of the home screen compares playheads: a stall must show.
        VideoStream stream;
        stream.play(LONG_CLIP);
        step(4);
        stream.holdDecoding(true);
        step(24);
        // It ran on through the frames decoded ahead, and a quarter of a second more.
        const double held = stream.time();
        QVERIFY2(held > 0.3 && held < 0.7, qPrintable(QString::number(held)));
        step(3);
        QCOMPARE(stream.time(), held);
        stream.holdDecoding(false);
        step(2);
        QVERIFY(stream.time() > held);
    }

    void aVideoThatNeverReachesItsEndIsEndedOnTheClock()
    {
        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        stream.play(LONG_CLIP, 0.25);
        step();
        stream.holdDecoding(true);
        // Ended once the clock is 1.5 s past where the end was due, not before.
        const int due = int(std::lround((1.0 - 0.25 + 1.5) / FRAME));
        step(due - 2);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 0);
        step(2);
        QCOMPARE(reported(status),
                 (QStringList{VideoStatus::PLAY_START, VideoStatus::PLAY_STOP, VideoStatus::BUFFER_EMPTY}));
        QVERIFY(stream.atEnd());
    }

    void framesShowInSnapshotsAndCopies()
    {
        Stage stage;
        VideoPlayer player(200, 100);
        player.setSource(LONG_CLIP);
        stage.addChild(player.container())->setPosition(50, 60);
        player.play();
        step(4);
        player.pause();
        QCOMPARE(player.display()->picture().size(), QSize(200, 100));

        const QImage copy = BitmapDataDrawHelper::makeCopy(player.container());
        QCOMPARE(copy.size(), QSize(200, 100));
        QCOMPARE(opaquePixels(copy), 200 * 100);

        const QImage shot = stage.snapshot();
        QCOMPARE(shot.pixel(10, 10), qRgb(0, 0, 0));
        // The frame lands as it was converted: copied, pixel for pixel.
        const QImage frame = player.display()->picture();
        for (const QPoint p : {QPoint(0, 0), QPoint(100, 50), QPoint(199, 99), QPoint(37, 81)})
            QCOMPARE(shot.pixel(p + QPoint(50, 60)), frame.pixel(p));
    }

    void displayIsTransparentUntilTheFirstFrame()
    {
        VideoDisplay display(64, 32);
        QVERIFY(!display.hasFrame());
        QVERIFY(!display.isOpaque());
        const QImage copy = BitmapDataDrawHelper::makeCopy(&display);
        QCOMPARE(copy.size(), QSize(64, 32));
        QCOMPARE(opaquePixels(copy), 0);
    }

    void resizingTheDisplayConvertsTheComingFramesToItsSize()
    {
        VideoStream stream;
        VideoDisplay display;
        display.attachStream(&stream);
        stream.play(LONG_CLIP);
        step(2);
        QCOMPARE(display.picture().size(), QSize(320, 240));
        display.setSize(385, 222);
        QCOMPARE(stream.outputSize(), QSize(385, 222));
        step();
        QCOMPARE(display.picture().size(), QSize(385, 222));
        QCOMPARE(shownFrame(stream), 2);
        QCOMPARE(display.width(), 385.0);
        QCOMPARE(display.scaleX(), 1.0);
    }

    void playerReportsThroughItsHandlersThenItsSignals()
    {
        WatchedPlayer player;
        SignalRecorder metadata(player.metadataSig);
        StatusRecorder status(player.statusSig);
        player.setSource(SHORT_CLIP);
        player.play();
        QVERIFY(player.playing());
        step(13);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1);
        QCOMPARE(player.metadataHandled, 1);
        QCOMPARE(metadata.count(), 1);
        QCOMPARE(std::get<0>(metadata.last()).width, 160);
        QCOMPARE(player.metadata().height, 90);
        QCOMPARE(player.handled, reported(status));
        // Without the loop flag the video stays at its end.
        QVERIFY(!player.playing());
        step(12);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1);
    }

    void loopsAreSeamless_data()
    {
        QTest::addColumn<bool>("byPlay");
        QTest::newRow("seek(0) at the end, as the player's loop flag") << false;
        QTest::newRow("play() of the same source at the end") << true;
    }

    void loopsAreSeamless()
    {
        // The first frame follows the last at the next clock frame: no frame repeated,
        // none missing, never an empty display.
        QFETCH(bool, byPlay);
        VideoStream stream;
        VideoDisplay display(160, 90);
        display.attachStream(&stream);
        StatusRecorder status(stream.statusSig);
        stream.statusSig.add([&](const QString& code) {
            if (code != VideoStatus::BUFFER_EMPTY)
                return;
            if (byPlay)
                stream.play(SHORT_CLIP, 0);
            else
                stream.seek(0);
        });
        stream.play(SHORT_CLIP);
        for (int i = 0; i < 3 * 12; ++i) {
            step();
            QCOMPARE(shownFrame(stream), i % 12);
            QCOMPARE(display.framesReceived(), quint64(i + 1));
        }
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 2);
    }

    void playerPlaysAgainAfterTheEnd()
    {
        VideoPlayer player;
        StatusRecorder status(player.statusSig);
        player.setSource(SHORT_CLIP);
        player.play();
        step(13);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1);
        player.play();
        QVERIFY(player.playing());
        step(13);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 2);
    }

    void playerStopClearsAndPlayStartsOver()
    {
        VideoPlayer player;
        player.setSource(LONG_CLIP);
        player.play();
        step(8);
        player.stop();
        QVERIFY(!player.playing());
        QVERIFY(!player.display()->hasFrame());
        QCOMPARE(player.time(), 0.0);
        player.play();
        QCOMPARE(player.time(), 0.0);
        step();
        QVERIFY(player.display()->hasFrame());
        QCOMPARE(shownFrame(*player.stream()), 0);
    }

    void playerSeeksAndPauses()
    {
        VideoPlayer player;
        player.setSource(LONG_CLIP);
        player.play();
        step(3);
        player.pause();
        QVERIFY(!player.playing());
        player.seek(0.7);
        QCOMPARE(player.time(), 0.7);
        player.play();
        QVERIFY(player.playing());
        step(2);
        QVERIFY(player.time() > 0.7);
    }

    void newSourceStartsAtOnceWhilePlaying()
    {
        VideoPlayer player;
        SignalRecorder metadata(player.metadataSig);
        player.setSource(LONG_CLIP);
        player.setSource(LONG_CLIP); // unchanged: nothing happens
        player.play();
        step();
        QCOMPARE(metadata.count(), 1);
        player.setSource(SHORT_CLIP);
        step();
        QCOMPARE(metadata.count(), 2);
        QCOMPARE(std::get<0>(metadata.last()).width, 160);
        QCOMPARE(player.stream()->source(), SHORT_CLIP);
    }

    void playerSizeIsTheDisplaysSize()
    {
        VideoPlayer player(232, 158);
        QCOMPARE(player.width(), 232.0);
        QCOMPARE(player.container()->width(), 232.0);
        // Sizing through the player reaches the display, and the container's size follows from it.
        player.setSize(385, 222);
        QCOMPARE(player.display()->width(), 385.0);
        QCOMPARE(player.container()->height(), 222.0);
        // Sizing the container scales it.
        player.container()->setWidth(770);
        // The width was 385, so 770 gives a scale of 2.
        QCOMPARE(player.container()->scaleX(), 2.0);
    }

    void disposeRemovesTheContainerAndEndsReports()
    {
        DisplayObject holder;
        auto player = std::make_unique<VideoPlayer>();
        StatusRecorder status(player->statusSig);
        player->setSource(SHORT_CLIP);
        holder.addChild(player->container());
        player->play();
        const QPointer<DisplayObject> container = player->container();
        player->dispose();
        QVERIFY(player->isDisposed());
        QCOMPARE(holder.numChildren(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!container);
        QVERIFY(!player->container());
        player->play();
        player->dispose();
        step(20);
        QCOMPARE(status.count(), 0);
    }

    void treeMayFreeTheContainerFirst()
    {
        auto* holder = new DisplayObject;
        VideoPlayer player;
        player.setSource(SHORT_CLIP);
        holder->addChild(player.container());
        player.play();
        step(2);
        delete holder;
        QVERIFY(!player.container());
        QVERIFY(!player.display());
        step(3);
        player.setSize(10, 10);
        player.stop();
        player.dispose();
    }

    // A display that leaves the stage with its branch closes the stream it shows at once,
    // though the player that owns the stream lives on: nothing decodes for it any more.
    void aDisplayLeavingTheStageClosesItsStream()
    {
        Stage stage;
        DisplayObject* branch = stage.addChild(new DisplayObject);
        VideoPlayer player;
        player.setSource(SHORT_CLIP);
        branch->addChild(player.container());
        player.play();
        step(2);
        QVERIFY(player.stream()->isOpen());
        StatusRecorder status(player.statusSig);
        stage.removeChild(branch);
        QVERIFY(!player.stream()->isOpen());
        step(3);
        QCOMPARE(status.count(), 0);
    }

    void fourVideosPlayAtOnce()
    {
        std::vector<std::unique_ptr<VideoPlayer>> players;
        for (int i = 0; i < 4; ++i) {
            players.push_back(std::make_unique<VideoPlayer>(160, 90));
            players.back()->setLoop(true);
            players.back()->setSource(i % 2 ? SHORT_CLIP : ODD_CLIP);
            players.back()->play();
        }
        step(30);
        for (const auto& p : players) {
            QCOMPARE(p->display()->framesReceived(), quint64(30));
            QVERIFY(p->playing());
        }
    }

    void smallVideosDecodeOnOneThreadIntoReusedPictures()
    {
        VideoDecoder decoder;
        QString error;
        QVERIFY2(decoder.open(LONG_CLIP, &error), qPrintable(error));
        QCOMPARE(decoder.threadCount(), 1);
        std::set<const uchar*> buffers;
        VideoDecoder::Frame frame;
        int frames = 0;
        while (decoder.decode(&frame, QSize(385, 222)) == VideoDecoder::Result::Frame) {
            buffers.insert(frame.image.constBits());
            ++frames;
        }
        QCOMPARE(frames, 24);
        // The one picture held here is written over once it is let go.
        QVERIFY2(buffers.size() <= 2, qPrintable(QString::number(buffers.size())));
        QVERIFY(decoder.seek(0.5));
        QCOMPARE(decoder.decode(&frame, {}), VideoDecoder::Result::Frame);
        QCOMPARE(frame.time, 0.5);
        QCOMPARE(frame.image.size(), QSize(384, 222));
    }

    void videosUpToTheStageSizeDecodeOnOneThread_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<int>("threads");
        QTest::newRow("panel clip") << LONG_CLIP << 1;
        // A second frame thread would hold another 1280 x 800 frame and decoder state.
        QTest::newRow("home background")
            << QStringLiteral(CIRRA_SAMPLE_CONTENT_DIR
                              "/storage/cirra_assets/videos/home/home_background.mp4")
            << 1;
        QTest::newRow("full HD") << QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_1920x1080.mp4") << 2;
    }

    void videosUpToTheStageSizeDecodeOnOneThread()
    {
        QFETCH(QString, clip);
        QFETCH(int, threads);
        VideoDecoder decoder;
        QString error;
        QVERIFY2(decoder.open(clip, &error), qPrintable(error));
        QCOMPARE(decoder.threadCount(), threads);
    }

    void aPictureAPixelOrTwoLargerIsCutNotScaled_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::addColumn<bool>("cut");
        QTest::newRow("one pixel narrower and lower") << QSize(160, 90) << true;
        QTest::newRow("two pixels narrower") << QSize(159, 91) << true;
        QTest::newRow("three pixels narrower") << QSize(158, 91) << false;
        QTest::newRow("one pixel wider") << QSize(162, 91) << false;
    }

    void aPictureAPixelOrTwoLargerIsCutNotScaled()
    {
        QFETCH(QSize, target);
        QFETCH(bool, cut);
        VideoDecoder decoder;
        QString error;
        QVERIFY2(decoder.open(ODD_CLIP, &error), qPrintable(error));
        VideoDecoder::Frame full, fitted;
        QCOMPARE(decoder.decode(&full, {}), VideoDecoder::Result::Frame);
        QVERIFY(decoder.seek(0));
        QCOMPARE(decoder.decode(&fitted, target), VideoDecoder::Result::Frame);
        QCOMPARE(fitted.image.size(), target);
        const QImage topLeft = full.image.copy(QRect(QPoint(0, 0), target));
        QCOMPARE(fitted.image == topLeft, cut);
    }

    void backgroundDecodingKeepsTheStartReadyAtTheEnd()
    {
        auto decoder = std::make_unique<VideoDecoder>();
        QVERIFY(decoder->open(SHORT_CLIP, nullptr));
        VideoDecodeWorker worker(std::move(decoder), true, QSize(80, 45));
        QVERIFY(worker.isBackground());
        worker.restart(0.25);
        QCOMPARE(int(std::lround(takeWhenDecoded(worker, 0.25).time / FRAME)), 6);
        // Take frames as a playhead would, through the end.
        for (int i = 7; i < 12; ++i) {
            const VideoDecodeWorker::Frame frame = takeWhenDecoded(worker, i * FRAME);
            QCOMPARE(int(std::lround(frame.time / FRAME)), i);
            QCOMPARE(frame.image.size(), QSize(80, 45));
        }
        QTRY_VERIFY_WITH_TIMEOUT(worker.status().ended, THREAD_TIMEOUT_MS);
        QCOMPARE(worker.status().endTime, 0.5);
        // Once the start is decoded again, a restart from 0 has its first frame at once.
        QTRY_VERIFY_WITH_TIMEOUT(worker.status().startReady, THREAD_TIMEOUT_MS);
        worker.restart(0);
        const auto first = worker.take(0);
        QVERIFY(first.has_value());
        QCOMPARE(first->time, 0.0);
        QVERIFY(!worker.status().ended);
        QCOMPARE(takeWhenDecoded(worker, FRAME).time, FRAME);
    }
};

// Supplies main() with the application object and runs the private slots as tests. The moc include
// after it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestVideo)
#include "tst_video.moc"
