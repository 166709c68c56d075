// Loop seams: plays each video given on the command line on itself, all at once on the
// real-time application clock (decoding in the background, as in the app), until each has
// looped LOOPS times, and checks every seam: the first frame must follow the last with no
// black frame between, and no frame may show more than twice in a row there.
//
// Usage: bench_video_seam [--loops N] VIDEO...
#include "platform/Clock.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoStatus.h"
#include "platform/media/VideoStream.h"

#include <QApplication>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {
// A picture whose samples are all darker than this counts as black.
constexpr int BLACK_LEVEL = 16;

bool isBlack(const QImage& picture)
{
    if (picture.isNull())
        return true;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (qGray(picture.pixel(picture.width() * (2 * x + 1) / 16,
                                    picture.height() * (2 * y + 1) / 16)) >= BLACK_LEVEL)
                return false;
    return true;
}

struct Watched {
    QString path;
    std::unique_ptr<VideoStream> stream;
    std::unique_ptr<VideoDisplay> display;
    int loops = 0;
    double lastShown = -1;
    int sameInARow = 0;
    // The longest run of one frame at a seam, black frames at seams, seams that did not
    // start at the first frame.
    int worstRepeat = 0;
    int blackFrames = 0;
    int lateStarts = 0;
    bool nearSeam = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    int loops = 20;
    if (args.size() >= 2 && args.front() == QLatin1String("--loops")) {
        loops = args.at(1).toInt();
        args = args.mid(2);
    }
    if (args.isEmpty() || loops <= 0) {
        QTextStream(stderr) << "usage: bench_video_seam [--loops N] VIDEO...\n";
        return 2;
    }
    Clock::instance().start();

    std::vector<Watched> videos(size_t(args.size()));
    for (size_t i = 0; i < videos.size(); ++i) {
        Watched& w = videos[i];
        w.path = args.at(int(i));
        w.stream = std::make_unique<VideoStream>();
        w.display = std::make_unique<VideoDisplay>(385, 222);
        w.display->attachStream(w.stream.get());
        // Restarted at each end as the home screen's players do.
        w.stream->statusSig.add([&w](const QString& code) {
            if (code == VideoStatus::BUFFER_EMPTY) {
                ++w.loops;
                w.stream->play(w.path, 0);
            } else if (VideoStatus::isError(code)) {
                QTextStream(stderr) << w.path << ": " << code << "\n";
                QCoreApplication::exit(1);
            }
        });
        w.stream->play(w.path);
    }
    // Registered after the streams, so it sees what each clock frame shows.
    Clock::instance().frame.add([&] {
        bool done = true;
        for (Watched& w : videos) {
            const double shown = w.stream->shownFrameTime();
            if (shown < 0)
                continue;
            const bool wrapped = shown < w.lastShown;
            if (wrapped) {
                w.worstRepeat = std::max(w.worstRepeat, w.sameInARow);
                if (shown > Clock::FRAME_DURATION / 2)
                    ++w.lateStarts;
            }
            w.sameInARow = shown == w.lastShown ? w.sameInARow + 1 : 1;
            // Frames within a quarter second of a seam are looked at.
            const double length = w.stream->metadata().duration;
            w.nearSeam = shown < 0.25 || shown > length - 0.25;
            if (w.nearSeam && isBlack(w.display->picture()))
                ++w.blackFrames;
            w.lastShown = shown;
            done = done && w.loops >= loops;
        }
        if (done)
            QCoreApplication::quit();
    });
    const int status = app.exec();

    QTextStream out(stdout);
    bool ok = status == 0;
    for (const Watched& w : videos) {
        const bool clean = w.worstRepeat <= 2 && w.blackFrames == 0 && w.lateStarts == 0;
        ok = ok && clean;
        out << w.path << ": " << w.loops << " loops, longest frame at a seam " << w.worstRepeat
            << " clock frames, " << w.blackFrames << " black frames, " << w.lateStarts << " late starts "
            << (clean ? "ok" : "MISSED") << "\n";
    }
    return ok ? 0 : 1;
}
