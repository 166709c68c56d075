// Plays four clips at once for a few seconds of real time and reports how many frames
// each delivered and what drawing the stage costs at every frame of the app clock.
#include "app/Application.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/VideoPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString clip =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(CIRRA_GALLERY_MEDIA_DIR "/loop.mp4");
    constexpr int PLAYERS = 4;
    constexpr double SECONDS = 4;

    Stage stage;
    std::vector<std::unique_ptr<VideoPlayer>> players;
    for (int i = 0; i < PLAYERS; ++i) {
        players.push_back(std::make_unique<VideoPlayer>(385, 222));
        VideoPlayer& p = *players.back();
        p.setVolume(0);
        p.setLoop(true);
        p.setSource(clip);
        stage.addChild(p.container())->setPosition(20 + (i % 2) * 400, 20 + (i / 2) * 240);
        p.play();
    }

    qint64 drawNs = 0;
    int draws = 0;
    Clock::instance().frame.add([&] {
        QElapsedTimer t;
        t.start();
        stage.snapshot();
        drawNs += t.nsecsElapsed();
        ++draws;
    });
    Clock::instance().start();
    QTimer::singleShot(int(SECONDS * 1000), &app, &QCoreApplication::quit);
    app.exec();

    QTextStream out(stdout);
    out << "clip: " << clip << "\n";
    for (int i = 0; i < PLAYERS; ++i)
        out << "player " << i << ": " << players[i]->display()->framesReceived() / SECONDS << " frames/s\n";
    out << "stage draws: " << draws / SECONDS << "/s, " << (draws ? drawNs / draws / 1e6 : 0) << " ms each\n";
    return 0;
}
