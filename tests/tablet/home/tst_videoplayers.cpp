#include "platform/Stage.h"
#include "platform/media/PictureLoader.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoStatus.h"
#include "support/SignalRecorder.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/home/HomePageFeatureVideoPlayer.h"
#include "tablet/android/home/HomePageMenuVideoBtn.h"
#include "tablet/android/page/FeatureVideoPlayer.h"

#include <QtTest>

#include <functional>

namespace {

const QString SHORT_CLIP = QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_160x90.mp4");
const QString LONG_CLIP = QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_384x222.mp4");

// Steps the application clock a frame at a time, delivering the reports that each step
// causes, until `done` holds or `seconds` have passed; media time runs on this clock.
bool stepUntil(const std::function<bool()>& done, double seconds = 5)
{
    for (int i = 0; i < seconds * Clock::FRAME_RATE && !done(); ++i) {
        Clock::instance().advanceFrames(1);
        QCoreApplication::processEvents();
    }
    return done();
}

void stepFor(double seconds)
{
    stepUntil([] { return false; }, seconds);
}

} // namespace

class TestVideoPlayers : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void featurePlayerTakesTheVideosSizeAndLoops()
    {
        FeatureVideoPlayer player;
        SignalRecorder<> loops(player.loopSig);
        player.setSource(SHORT_CLIP);
        player.setVolume(0);
        player.setLoop(true);
        player.play();
        QVERIFY(stepUntil([&] { return loops.count() >= 2; }));
        QCOMPARE(player.width(), 160.0);
        QCOMPARE(player.height(), 90.0);
        QVERIFY(qAbs(player.duration() - 0.5) < 0.1);
        QVERIFY(player.playing());
    }

    void featurePlayerWithoutLoopStopsAtTheEnd()
    {
        FeatureVideoPlayer player;
        SignalRecorder<> loops(player.loopSig);
        SignalRecorder<const QString&> statuses(player.statusSig);
        player.setSource(SHORT_CLIP);
        player.setVolume(0);
        player.play();
        QVERIFY(stepUntil([&] { return statuses.countOf(QString(VideoStatus::BUFFER_EMPTY)) == 1; }));
        stepFor(0.7);
        QCOMPARE(loops.count(), 0);
        QCOMPARE(statuses.countOf(QString(VideoStatus::BUFFER_EMPTY)), 1);
    }

    void panelPlaylistAdvancesAtEachEnd_data()
    {
        QTest::addColumn<QStringList>("clips");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("two clips") << QStringList{SHORT_CLIP, SHORT_CLIP + QStringLiteral("?")}
                                   << QList<int>{1, 0};
        QTest::newRow("one clip") << QStringList{SHORT_CLIP} << QList<int>{0, 0};
    }

    void panelPlaylistAdvancesAtEachEnd()
    {
        QFETCH(QStringList, clips);
        QFETCH(QList<int>, order);
        // The same file under two names keeps the test to one short clip.
        QStringList paths;
        for (const QString& c : clips)
            paths << (c.endsWith(QLatin1Char('?')) ? c.chopped(1) : c);
        Stage stage;
        auto* panel = new HomePageMenuVideoBtn(HomePageMenuVideoBtn::CENTER, paths);
        stage.addChild(panel);
        QList<int> seen;
        panel->stream()->statusSig.add([&](const QString& code) {
            if (code == VideoStatus::BUFFER_EMPTY)
                seen << panel->currentClip();
        });
        QVERIFY(stepUntil([&] { return seen.size() >= 2; }));
        // The handler above runs after the panel's own, which already moved on.
        QCOMPARE(seen.mid(0, 2), order);
        QVERIFY(panel->stream()->isOpen());
        QCOMPARE(panel->stream()->volume(), 0.0);
    }

    // A clip that cannot play is skipped with one log line, however often the playlist
    // comes round; the others play on, and a playlist with nothing playable gives up.
    void panelSkipsAClipThatCannotPlay_data()
    {
        QTest::addColumn<QStringList>("clips");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("loop");
        const QString missing = QStringLiteral("/no/such/clip.mp4");
        const QString junk = QStringLiteral("<junk>");
        QTest::newRow("first clip missing")
            << QStringList{missing, SHORT_CLIP} << QStringList{SHORT_CLIP} << false;
        QTest::newRow("first clip missing, looping the first")
            << QStringList{missing, SHORT_CLIP} << QStringList{SHORT_CLIP} << true;
        QTest::newRow("a middle clip is no video")
            << QStringList{SHORT_CLIP, junk, SHORT_CLIP} << QStringList{SHORT_CLIP, SHORT_CLIP} << false;
        QTest::newRow("no clip can play") << QStringList{missing, junk} << QStringList{} << false;
    }

    void panelSkipsAClipThatCannotPlay()
    {
        QFETCH(QStringList, clips);
        QFETCH(QStringList, left);
        QFETCH(bool, loop);
        const QString junkPath = env->dataDir() + QStringLiteral("/junk.mp4");
        QFile junkFile(junkPath);
        QVERIFY(junkFile.open(QIODevice::WriteOnly));
        junkFile.write(QByteArray(4096, 'j'));
        junkFile.close();
        for (QString& clip : clips)
            clip.replace(QStringLiteral("<junk>"), junkPath);
        StandInBackend* bridge = StandInBackend::install();
        Stage stage;
        auto* panel = new HomePageMenuVideoBtn(HomePageMenuVideoBtn::CENTER, clips, loop);
        stage.addChild(panel);
        SignalRecorder<const QString&> statuses(panel->stream()->statusSig);
        const int ends = left.isEmpty() ? 0 : 3;
        // Three ends of the clips left; a playlist with none is watched for three seconds.
        const auto ended = [&] { return statuses.countOf(QString(VideoStatus::BUFFER_EMPTY)); };
        stepUntil([&] { return ends > 0 && ended() >= ends; }, 3);
        QVERIFY(ended() >= ends);
        QCOMPARE(panel->clips(), left);
        const QStringList lines = bridge->logLines.filter(QStringLiteral("HomePageMenuVideoBtn: "));
        QCOMPARE(lines.filter(QStringLiteral("skipped")).size(), clips.size() - left.size());
        QCOMPARE(lines.filter(QStringLiteral("stays black")).size(), left.isEmpty() ? 1 : 0);
    }

    void panelWithAPictureHasNoClips()
    {
        Stage stage;
        const QString picture = env->dataDir() + QStringLiteral("/panel.png");
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        auto* panel = new HomePageMenuVideoBtn(HomePageMenuVideoBtn::LEFT, {picture, SHORT_CLIP});
        stage.addChild(panel);
        QVERIFY(panel->showsPicture());
        panel->pauseVideo();
        panel->resumeVideo();
        panel->seek(0.2);
        stepFor(0.3);
        QVERIFY(!panel->stream()->isOpen());
        QCOMPARE(panel->currentClip(), 0);
        DisplayObject* shown = nullptr;
        for (DisplayObject* child : panel->children())
            if (qobject_cast<PictureLoader*>(child))
                shown = child;
        QVERIFY(shown);
        QTRY_COMPARE(shown->width(), HomePageMenuVideoBtn::VIDEO_W);
        QCOMPARE(shown->height(), HomePageMenuVideoBtn::VIDEO_H);
    }

    void panelPressFiresClick()
    {
        Stage stage;
        auto* panel = new HomePageMenuVideoBtn(HomePageMenuVideoBtn::RIGHT, {SHORT_CLIP});
        panel->setPosition(640, 400);
        stage.addChild(panel);
        SignalRecorder<PointerEvent&> clicks(panel->click);
        // The middle of the video area, which lies 10 px below the frame's top.
        stage.tap({640, 400 + HomePageMenuVideoBtn::VIDEO_H / 2});
        QCOMPARE(clicks.count(), 1);
    }

    void stuckCheckRunsEveryIntervalPlusOneFrames_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("interval");
        QTest::newRow("0 s: every frame") << 0 << 0;
        QTest::newRow("2 s") << 2 << 48;
    }

    void stuckCheckRunsEveryIntervalPlusOneFrames()
    {
        QFETCH(int, seconds);
        QFETCH(int, interval);
        ConfigModel::getInstance()->getGlobalModel()->secondsToCheckIfVideoStuck = seconds;
        // A stopped player's playhead stands still: after the first check records it,
        // every later check finds it stuck.
        HomePageFeatureVideoPlayer player(true, LONG_CLIP);
        QCOMPARE(player.frameInterval(), interval);
        SignalRecorder<> loops(player.loopSig);
        Clock::instance().advanceFrames(interval + 1);
        QCOMPARE(loops.count(), 0);
        Clock::instance().advanceFrames(interval);
        QCOMPARE(loops.count(), 0);
        Clock::instance().advanceFrames(1);
        QCOMPARE(loops.count(), 1);
        Clock::instance().advanceFrames(interval + 1);
        QCOMPARE(loops.count(), 2);
    }

    void aPlayingVideoIsNeverStuckAndPlayAgainDoesNotLoop()
    {
        ConfigModel::getInstance()->getGlobalModel()->secondsToCheckIfVideoStuck = 0;
        Stage stage;
        auto* player = new HomePageFeatureVideoPlayer(true, SHORT_CLIP);
        stage.addChild(player);
        SignalRecorder<> loops(player->loopSig);
        player->play();
        QVERIFY(stepUntil([&] { return player->time() > 0.1; }));
        stepFor(5 * Clock::FRAME_DURATION);
        QCOMPARE(loops.count(), 0);
        player->play();
        QVERIFY(player->isPlaying());
        QVERIFY(stepUntil([&] { return player->time() < 0.1; }));
        QCOMPARE(loops.count(), 0);
    }

    void theHomeVideoStartsAgainAtTheEndOfTheFile()
    {
        ConfigModel::getInstance()->getGlobalModel()->secondsToCheckIfVideoStuck = 60;
        Stage stage;
        auto* player = new HomePageFeatureVideoPlayer(true, SHORT_CLIP);
        stage.addChild(player);
        SignalRecorder<> loops(player->loopSig);
        player->play();
        QVERIFY(stepUntil([&] { return loops.count() >= 2; }));
        QVERIFY(player->isPlaying());
    }

    void stopHidesAndResumeStartsAfterOneSecond()
    {
        ConfigModel::getInstance()->getGlobalModel()->secondsToCheckIfVideoStuck = 60;
        Stage stage;
        auto* player = new HomePageFeatureVideoPlayer(true, LONG_CLIP);
        stage.addChild(player);
        player->stop();
        QVERIFY(!player->isPlaying());
        player->play();
        QVERIFY(stepUntil([&] { return player->time() > 0.3; }));
        player->stop();
        QVERIFY(!player->display()->isVisible());
        QTRY_VERIFY(player->stream()->isPaused());
        player->resume();
        player->resume();
        QVERIFY(player->isPlaying());
        Clock::instance().advance(0.95);
        QVERIFY(!player->display()->isVisible());
        QVERIFY(player->stream()->isPaused());
        Clock::instance().advance(0.05);
        QVERIFY(player->display()->isVisible());
        QVERIFY(stepUntil([&] { return !player->stream()->isPaused() && player->time() < 0.3; }));
        // A stop within the second drops the pending start.
        player->stop();
        player->resume();
        player->stop();
        Clock::instance().advance(1.5);
        QVERIFY(!player->display()->isVisible());
        QVERIFY(!player->isPlaying());
    }
};

QTEST_MAIN(TestVideoPlayers)
#include "tst_videoplayers.moc"
