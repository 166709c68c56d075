#include "support/SignalRecorder.h"

#include "app/Application.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoPlayer.h"
#include "platform/media/VideoStatus.h"
#include "platform/media/VideoStream.h"
#include "tablet/android/controllers/BitmapDataDrawHelper.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {
// 1 s at 384 × 222 with a sound track; 0.5 s at 160 × 90 without.
const QString LONG_CLIP = QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_384x222.mp4");
const QString SHORT_CLIP = QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_160x90.mp4");
constexpr int MEDIA_TIMEOUT_MS = 10000;

using StatusRecorder = SignalRecorder<const QString&>;

QStringList reported(const StatusRecorder& status)
{
    const auto codes = status.firstArguments();
    return {codes.begin(), codes.end()};
}

int opaquePixels(const QImage& picture)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += qAlpha(picture.pixel(x, y)) == 255 ? 1 : 0;
    return n;
}

// A player whose handlers can be watched, as the looping players of the app override them.
class WatchedPlayer : public VideoPlayer {
public:
    using VideoPlayer::VideoPlayer;
    QStringList handled;
    int metadataHandled = 0;

protected:
    void onMetadata(const VideoMetadata&) override { ++metadataHandled; }
    void onStatus(const QString& code) override
    {
        handled << code;
        VideoPlayer::onStatus(code);
    }
};
} // namespace

// Real clips rendered at build time, played by the real media backend. Waits are for real
// media events; the application clock plays no part in playback.
class TestVideo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Application::selectMediaBackend();
        QVERIFY2(QFile::exists(LONG_CLIP) && QFile::exists(SHORT_CLIP), "the test clips were not rendered");
    }

    // Media play in real time, so the application clock follows real time here too.
    void init()
    {
        Clock::instance().reset();
        Clock::instance().start();
    }
    void cleanup() { Clock::instance().stop(); }

    void theFfmpegBackendPlays()
    {
        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        stream.setVolume(0);
        stream.play(SHORT_CLIP);
        QTRY_VERIFY_WITH_TIMEOUT(status.count() > 0, MEDIA_TIMEOUT_MS);
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("no process map to look at");
        QVERIFY(maps.readAll().contains("libffmpegmediaplugin.so"));
    }

    void metadataTellsSizeAndLength_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("duration");
        QTest::newRow("384x222") << LONG_CLIP << 384 << 222 << 1.0;
        QTest::newRow("160x90") << SHORT_CLIP << 160 << 90 << 0.5;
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
        stream.setVolume(0);
        stream.play(clip);
        // Reports come from the event loop, never inside the call.
        QCOMPARE(metadata.count(), 0);
        QCOMPARE(status.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(metadata.count(), 1, MEDIA_TIMEOUT_MS);
        const VideoMetadata m = std::get<0>(metadata.last());
        QCOMPARE(m.width, width);
        QCOMPARE(m.height, height);
        QVERIFY2(qAbs(m.duration - duration) < 0.06, qPrintable(QString::number(m.duration)));
        QCOMPARE(status.firstArguments().front(), QString(VideoStatus::PLAY_START));
        QCOMPARE(stream.metadata().width, width);
    }

    void playsToTheEndAndReportsBufferEmpty()
    {
        VideoStream stream;
        VideoDisplay display;
        display.attachStream(&stream);
        StatusRecorder status(stream.statusSig);
        stream.setVolume(0);
        stream.play(LONG_CLIP);
        QTRY_VERIFY_WITH_TIMEOUT(stream.time() > 0.2, MEDIA_TIMEOUT_MS);
        QVERIFY(display.framesReceived() > 0);
        QVERIFY(display.hasFrame());
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1, MEDIA_TIMEOUT_MS);
        const auto codes = status.firstArguments();
        QCOMPARE(codes.size(), size_t(3));
        QCOMPARE(codes[0], QString(VideoStatus::PLAY_START));
        QCOMPARE(codes[1], QString(VideoStatus::PLAY_STOP));
        QCOMPARE(codes[2], QString(VideoStatus::BUFFER_EMPTY));
        QVERIFY(stream.atEnd());
        QVERIFY(display.framesReceived() >= 20);
        QCOMPARE(stream.time(), 1.0);
    }

    void playheadMovesAtEveryReadWhilePlaying()
    {
        // A stuck-video check may compare the playhead on every frame: it must differ.
        VideoStream stream;
        stream.setVolume(0);
        stream.play(LONG_CLIP);
        QTRY_VERIFY_WITH_TIMEOUT(stream.time() > 0.1, MEDIA_TIMEOUT_MS);
        double previous = stream.time();
        for (int i = 0; i < 8 && !stream.atEnd(); ++i) {
            QTest::qWait(int(1000 * Clock::FRAME_DURATION));
            if (stream.atEnd())
                break;
            const double now = stream.time();
            QVERIFY2(now != previous && qAbs(now - previous) < 0.2,
                     qPrintable(QStringLiteral("%1 then %2").arg(previous).arg(now)));
            previous = now;
        }
    }

    void pauseHoldsThePlayheadAndResumeGoesOn()
    {
        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        stream.setVolume(0);
        stream.play(LONG_CLIP);
        QTRY_VERIFY_WITH_TIMEOUT(stream.time() > 0.15, MEDIA_TIMEOUT_MS);
        stream.pause();
        QVERIFY(stream.isPaused());
        const double held = stream.time();
        QTest::qWait(300);
        QCOMPARE(stream.time(), held);
        stream.resume();
        QTRY_VERIFY_WITH_TIMEOUT(stream.time() > held + 0.1, MEDIA_TIMEOUT_MS);
        QTRY_VERIFY(status.countOf(QString(VideoStatus::UNPAUSE_NOTIFY)) == 1);
        QCOMPARE(status.countOf(QString(VideoStatus::PAUSE_NOTIFY)), 1);
    }

    void playFromASecond()
    {
        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        stream.setVolume(0);
        stream.play(LONG_CLIP, 0.6);
        QVERIFY(stream.time() >= 0.6);
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1, MEDIA_TIMEOUT_MS);
    }

    void seekMovesThePlayhead_data()
    {
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("whilePaused");
        QTest::newRow("forward, playing") << 0.5 << 0.5 << false;
        QTest::newRow("forward, paused") << 0.5 << 0.5 << true;
        QTest::newRow("back to the start, playing") << 0.0 << 0.0 << false;
        QTest::newRow("back to the start, paused") << 0.0 << 0.0 << true;
        QTest::newRow("before the start") << -3.0 << 0.0 << false;
    }

    void seekMovesThePlayhead()
    {
        QFETCH(double, to);
        QFETCH(double, expected);
        QFETCH(bool, whilePaused);
        VideoStream stream;
        VideoDisplay display;
        display.attachStream(&stream);
        StatusRecorder status(stream.statusSig);
        stream.setVolume(0);
        stream.play(LONG_CLIP);
        QTRY_VERIFY_WITH_TIMEOUT(stream.time() > 0.25, MEDIA_TIMEOUT_MS);
        if (whilePaused)
            stream.pause();
        stream.seek(to);
        QVERIFY2(qAbs(stream.time() - expected) < 0.02, qPrintable(QString::number(stream.time())));
        QTRY_COMPARE(status.countOf(QString(VideoStatus::SEEK_NOTIFY)), 1);
        if (whilePaused)
            stream.resume();
        // Playback goes on from the new place.
        const quint64 frames = display.framesReceived();
        QTRY_VERIFY_WITH_TIMEOUT(display.framesReceived() > frames + 3, MEDIA_TIMEOUT_MS);
        QVERIFY2(stream.time() > expected + 0.05 && stream.time() < expected + 0.45,
                 qPrintable(QString::number(stream.time())));
    }

    void seekAfterTheEndPlaysOn()
    {
        VideoStream stream;
        VideoDisplay display;
        display.attachStream(&stream);
        StatusRecorder status(stream.statusSig);
        stream.setVolume(0);
        stream.play(SHORT_CLIP);
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1, MEDIA_TIMEOUT_MS);
        const quint64 framesOfFirstRun = display.framesReceived();
        stream.seek(0);
        QVERIFY(!stream.atEnd());
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 2, MEDIA_TIMEOUT_MS);
        QVERIFY(display.framesReceived() >= framesOfFirstRun + 8);
    }

    void playingTheOpenSourceAgainRestartsIt()
    {
        VideoStream stream;
        VideoDisplay display;
        display.attachStream(&stream);
        SignalRecorder metadata(stream.metadataSig);
        StatusRecorder status(stream.statusSig);
        stream.setVolume(0);
        stream.play(LONG_CLIP);
        QTRY_VERIFY_WITH_TIMEOUT(stream.time() > 0.4, MEDIA_TIMEOUT_MS);
        stream.play(LONG_CLIP);
        QVERIFY(stream.time() < 0.1);
        QTRY_COMPARE_WITH_TIMEOUT(metadata.count(), 2, MEDIA_TIMEOUT_MS);
        QCOMPARE(status.countOf(QString(VideoStatus::PLAY_START)), 2);
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1, MEDIA_TIMEOUT_MS);
        QVERIFY(display.framesReceived() >= 30);
    }

    void failuresReportAClearStatus_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::newRow("missing file") << QStringLiteral("missing") << QString(VideoStatus::STREAM_NOT_FOUND);
        QTest::newRow("no source") << QStringLiteral("empty") << QString(VideoStatus::STREAM_NOT_FOUND);
        QTest::newRow("not a video") << QStringLiteral("garbage")
                                     << QString(VideoStatus::FILE_STRUCTURE_INVALID);
    }

    void failuresReportAClearStatus()
    {
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QTemporaryDir dir;
        QString source = dir.filePath(QStringLiteral("clip.mp4"));
        if (kind == QLatin1String("garbage")) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, '\x17'));
        } else if (kind == QLatin1String("empty")) {
            source.clear();
        }
        VideoStream stream;
        VideoDisplay display;
        display.attachStream(&stream);
        StatusRecorder status(stream.statusSig);
        SignalRecorder metadata(stream.metadataSig);
        stream.setVolume(0);
        stream.play(source);
        QCOMPARE(status.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, MEDIA_TIMEOUT_MS);
        QTest::qWait(200);
        QCOMPARE(reported(status), QStringList{code});
        QVERIFY(VideoStatus::isError(code));
        QCOMPARE(metadata.count(), 0);
        QVERIFY(!stream.isOpen());
        QCOMPARE(stream.time(), 0.0);
        // Calls on a failed stream are harmless, and a good source plays afterwards.
        stream.pause();
        stream.seek(1);
        stream.resume();
        stream.play(SHORT_CLIP);
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1, MEDIA_TIMEOUT_MS);
        QVERIFY(display.framesReceived() > 0);
    }

    void fileCutShortStillReportsItsEnd()
    {
        // Its header promises a second; its pictures stop well before.
        QFile whole(LONG_CLIP);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QTemporaryDir dir;
        const QString cut = dir.filePath(QStringLiteral("cut.mp4"));
        QFile part(cut);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(bytes.left(bytes.size() * 2 / 5));
        part.close();

        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        stream.setVolume(0);
        stream.play(cut);
        // An end that comes too early is taken once for a glitch of the backend and
        // played on; the second is reported.
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1, MEDIA_TIMEOUT_MS);
        QCOMPARE(reported(status),
                 (QStringList{VideoStatus::PLAY_START, VideoStatus::PLAY_STOP, VideoStatus::BUFFER_EMPTY}));
        QVERIFY(stream.atEnd());
    }

    void closeDropsPendingReports()
    {
        VideoStream stream;
        StatusRecorder status(stream.statusSig);
        SignalRecorder metadata(stream.metadataSig);
        stream.setVolume(0);
        stream.play(SHORT_CLIP);
        stream.close();
        QTest::qWait(900);
        QCOMPARE(status.count(), 0);
        QCOMPARE(metadata.count(), 0);
        QVERIFY(!stream.isOpen());
        QCOMPARE(stream.time(), 0.0);
    }

    void displayIsTransparentUntilTheFirstFrame()
    {
        VideoDisplay display(64, 32);
        QVERIFY(!display.hasFrame());
        const QImage copy = BitmapDataDrawHelper::makeCopy(&display);
        QCOMPARE(copy.size(), QSize(64, 32));
        QCOMPARE(opaquePixels(copy), 0);
    }

    void displaySizeIsItsOwn()
    {
        VideoDisplay display;
        QCOMPARE(display.width(), 320.0);
        QCOMPARE(display.height(), 240.0);
        display.setWidth(385);
        display.setHeight(222);
        QCOMPARE(display.width(), 385.0);
        QCOMPARE(display.height(), 222.0);
        QCOMPARE(display.scaleX(), 1.0);
        QCOMPARE(display.scaleY(), 1.0);
    }

    void framesShowInSnapshotsAndCopies()
    {
        Stage stage;
        VideoPlayer player(200, 100);
        player.setVolume(0);
        player.setSource(LONG_CLIP);
        stage.addChild(player.container())->setPosition(50, 60);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.display()->framesReceived() > 3, MEDIA_TIMEOUT_MS);
        player.pause();

        const QImage copy = BitmapDataDrawHelper::makeCopy(player.container());
        QCOMPARE(copy.size(), QSize(200, 100));
        QCOMPARE(opaquePixels(copy), 200 * 100);

        const QImage shot = stage.snapshot();
        QCOMPARE(shot.pixel(10, 10), qRgb(0, 0, 0));
        int lit = 0;
        for (int y = 60; y < 160; y += 5)
            for (int x = 50; x < 250; x += 5)
                lit += qGray(shot.pixel(x, y)) > 30 ? 1 : 0;
        QVERIFY2(lit > 200, qPrintable(QString::number(lit)));
    }

    void playerReportsThroughItsHandlersThenItsSignals()
    {
        WatchedPlayer player;
        SignalRecorder metadata(player.metadataSig);
        StatusRecorder status(player.statusSig);
        player.setVolume(0);
        player.setSource(SHORT_CLIP);
        player.play();
        QVERIFY(player.playing());
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1, MEDIA_TIMEOUT_MS);
        QCOMPARE(player.metadataHandled, 1);
        QCOMPARE(metadata.count(), 1);
        QCOMPARE(std::get<0>(metadata.last()).width, 160);
        QCOMPARE(player.metadata().height, 90);
        QCOMPARE(player.handled, reported(status));
        // Without the loop flag the video stays at its end.
        QVERIFY(!player.playing());
        QTest::qWait(300);
        QCOMPARE(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1);
    }

    void playerLoopsWithTheLoopFlag()
    {
        VideoPlayer player(160, 90);
        StatusRecorder status(player.statusSig);
        player.setVolume(0);
        player.setLoop(true);
        player.setSource(SHORT_CLIP);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 2, MEDIA_TIMEOUT_MS);
        QVERIFY(player.playing());
        const quint64 frames = player.display()->framesReceived();
        QTRY_VERIFY_WITH_TIMEOUT(player.display()->framesReceived() > frames + 3, MEDIA_TIMEOUT_MS);
        QVERIFY(player.time() < 0.5);
    }

    void playerPlaysAgainAfterTheEnd()
    {
        VideoPlayer player;
        StatusRecorder status(player.statusSig);
        player.setVolume(0);
        player.setSource(SHORT_CLIP);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1, MEDIA_TIMEOUT_MS);
        player.play();
        QVERIFY(player.playing());
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 2, MEDIA_TIMEOUT_MS);
    }

    void playerStopClearsAndPlayStartsOver()
    {
        VideoPlayer player;
        StatusRecorder status(player.statusSig);
        player.setVolume(0);
        player.setSource(LONG_CLIP);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.time() > 0.3, MEDIA_TIMEOUT_MS);
        player.stop();
        QVERIFY(!player.playing());
        QVERIFY(!player.display()->hasFrame());
        QCOMPARE(player.time(), 0.0);
        player.play();
        QVERIFY(player.time() < 0.1);
        QTRY_VERIFY_WITH_TIMEOUT(player.display()->hasFrame(), MEDIA_TIMEOUT_MS);
    }

    void playerSeeksAndPauses()
    {
        VideoPlayer player;
        player.setVolume(0);
        player.setSource(LONG_CLIP);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.time() > 0.1, MEDIA_TIMEOUT_MS);
        player.pause();
        QVERIFY(!player.playing());
        player.seek(0.7);
        QCOMPARE(player.time(), 0.7);
        player.play();
        QVERIFY(player.playing());
        QTRY_VERIFY_WITH_TIMEOUT(player.time() > 0.75, MEDIA_TIMEOUT_MS);
    }

    void newSourceStartsAtOnceWhilePlaying()
    {
        VideoPlayer player;
        SignalRecorder metadata(player.metadataSig);
        player.setVolume(0);
        player.setSource(LONG_CLIP);
        player.setSource(LONG_CLIP); // unchanged: nothing happens
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(metadata.count(), 1, MEDIA_TIMEOUT_MS);
        player.setSource(SHORT_CLIP);
        QTRY_COMPARE_WITH_TIMEOUT(metadata.count(), 2, MEDIA_TIMEOUT_MS);
        QCOMPARE(std::get<0>(metadata.last()).width, 160);
        QCOMPARE(player.stream()->source(), SHORT_CLIP);
    }

    void playerSizeIsTheDisplaysSize()
    {
        VideoPlayer player(232, 158);
        QCOMPARE(player.width(), 232.0);
        QCOMPARE(player.container()->width(), 232.0);
        player.setSize(385, 222);
        QCOMPARE(player.display()->width(), 385.0);
        QCOMPARE(player.container()->height(), 222.0);
        // Sizing the container scales it.
        player.container()->setWidth(770);
        QCOMPARE(player.container()->scaleX(), 2.0);
    }

    void disposeRemovesTheContainerAndEndsReports()
    {
        DisplayObject holder;
        auto player = std::make_unique<VideoPlayer>();
        StatusRecorder status(player->statusSig);
        player->setVolume(0);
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
        QTest::qWait(700);
        QCOMPARE(status.count(), 0);
    }

    void treeMayFreeTheContainerFirst()
    {
        auto* holder = new DisplayObject;
        VideoPlayer player;
        player.setVolume(0);
        player.setSource(SHORT_CLIP);
        holder->addChild(player.container());
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.time() > 0.05, MEDIA_TIMEOUT_MS);
        delete holder;
        QVERIFY(!player.container());
        QVERIFY(!player.display());
        QTest::qWait(200);
        player.setSize(10, 10);
        player.stop();
        player.dispose();
    }

    void fourVideosPlayAtOnce()
    {
        std::vector<std::unique_ptr<VideoPlayer>> players;
        for (int i = 0; i < 4; ++i) {
            players.push_back(std::make_unique<VideoPlayer>(160, 90));
            players.back()->setVolume(0);
            players.back()->setLoop(true);
            players.back()->setSource(i % 2 ? SHORT_CLIP : LONG_CLIP);
            players.back()->play();
        }
        for (const auto& p : players)
            QTRY_VERIFY_WITH_TIMEOUT(p->display()->framesReceived() >= 12, MEDIA_TIMEOUT_MS);
        for (const auto& p : players)
            QVERIFY(p->playing());
    }

    void mutedVideosOpenNoAudioOutput()
    {
        VideoPlayer player;
        player.setVolume(0);
        player.setSource(LONG_CLIP);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.display()->framesReceived() > 0, MEDIA_TIMEOUT_MS);
        QVERIFY(!player.stream()->hasAudioOutput());
        player.setVolume(1);
        QCOMPARE(player.stream()->hasAudioOutput(), !QMediaDevices::audioOutputs().isEmpty());
        player.setVolume(0);
        QVERIFY(!player.stream()->hasAudioOutput());
    }

    void soundWithoutAnAudioDeviceStillPlays()
    {
        // Without an audio device the backend would wait for an audio clock for ever.
        VideoPlayer player;
        StatusRecorder status(player.statusSig);
        player.setVolume(1);
        player.setSource(LONG_CLIP);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(status.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1, MEDIA_TIMEOUT_MS);
        QVERIFY(player.display()->framesReceived() >= 20);
    }
};

QTEST_MAIN(TestVideo)
#include "tst_video.moc"
