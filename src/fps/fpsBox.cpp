/*
 * Counts frame signals and, at each tick of a one-second timer, turns the count into a line of
 * text, then starts again from zero. The screen size is added just while the field is on stage and
 * the screen exists.
 */
#include "fps/fpsBox.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Timer.h"

#include <cmath>
#include <numeric>

fpsBox::fpsBox(Stage* screen, const QString& versionText)
    : AbstractTextField(), _screen(screen), _version(versionText), _timer(std::make_unique<Timer>(1.0))
{
    setDefaultTextFormat(TextFormat()
                             .withFont(QStringLiteral("Verdana"))
                             .withSize(FONT_SIZE)
                             .withColor(0x000000)
                             .withMargins(MARGIN, MARGIN));
    setEmbedFonts(false);
    setBackground(true);
    setBackgroundColor(BACKGROUND);
    setMouseEnabled(false);
    setText(QStringLiteral("-- FPS ---- AV"));
    Clock::instance().frame.add([this] { ++_frames; }, this);
    _timer->tick.add([this] { onSecond(); });
    _timer->start();
}

fpsBox::~fpsBox() = default;

void fpsBox::onSecond()
{
    _samples.push_back(_frames);
    // Four samples collapse into their mean, which then counts as the first of the next four: 60,
    // 50, 60, 50 leave 55. Until the first collapse, front() is the first second's count.
    if (_samples.size() == SAMPLES_PER_AVERAGE) {
        const double mean = std::accumulate(_samples.begin(), _samples.end(), 0.0) / SAMPLES_PER_AVERAGE;
        _samples = {mean};
    }
    QString line = QStringLiteral("%1 FPS %2 AV").arg(_frames).arg(std::floor(_samples.front() + 0.5));
    line += QStringLiteral(" /%1").arg(Clock::FRAME_RATE);
    if (isOnStage() && _screen)
        line += QStringLiteral(", res - %1 x %2").arg(_screen->stageWidth()).arg(_screen->stageHeight());
    setText(line + QStringLiteral("\nversion: ") + _version + _info);
    _frames = 0;
}
