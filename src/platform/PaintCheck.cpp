#include "platform/PaintCheck.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "platform/StageView.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
const QString TAG = QStringLiteral("PaintCheck");

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool pixelsDiffer(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > PaintCheck::CHANNEL_TOLERANCE ||
           std::abs(qGreen(a) - qGreen(b)) > PaintCheck::CHANNEL_TOLERANCE ||
           std::abs(qBlue(a) - qBlue(b)) > PaintCheck::CHANNEL_TOLERANCE;
}
} // namespace

PaintCheck::PaintCheck(Stage* stage, StageView* view, int everyFrames, const QString& folder)
    : _stage(stage), _view(view), _everyFrames(std::max(1, everyFrames)), _folder(folder)
{
    Clock::instance().frame.add([this] { onFrame(); }, this);
    // A tap changes what is shown: the frame after it is compared too.
    stage->stageMouseUp.add([this](PointerEvent&) { _tapped = true; }, this);
    Log::write(TAG, QStringLiteral("comparing the window with the stage every %1 frames and after every tap; "
                                   "mismatches are saved in %2")
                        .arg(_everyFrames)
                        .arg(QDir::toNativeSeparators(folder)));
}

PaintCheck::~PaintCheck()
{
    Log::write(TAG, QStringLiteral("%1 checks, %2 mismatches").arg(_checks).arg(_mismatches));
}

void PaintCheck::onFrame()
{
    if (++_frames % _everyFrames == 0 || std::exchange(_tapped, false))
        scheduleCheck();
}

void PaintCheck::scheduleCheck()
{
    // After the frame: the handlers that follow this one in the same step have changed the
    // stage too, and the window has been asked to repaint what they changed.
    if (std::exchange(_scheduled, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            _scheduled = false;
            checkNow();
        },
        Qt::QueuedConnection);
}

bool PaintCheck::checkNow()
{
    if (!_view->isVisible() || !_view->windowHandle() || !_view->windowHandle()->isExposed())
        return true;
    // The scene's repaint requests and the window's update requests are posted events:
    // delivered now, the window repaints exactly what it would have repainted anyway.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    const QImage shown = windowPixels();
    const QImage expected = _view->grabFrame().convertToFormat(QImage::Format_RGB32);
    ++_checks;
    if (shown.size() != expected.size()) {
        Log::write(TAG, QStringLiteral("the window shows %1x%2, the stage is %3x%4; not compared")
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(expected.width())
                            .arg(expected.height()));
        return true;
    }
    const QRegion region = differences(shown, expected);
    if (region.isEmpty())
        return true;
    report(region, shown, expected);
    return false;
}

QImage PaintCheck::windowPixels() const
{
    // What the window system holds for the window: on X11 its pixels as the server shows
    // them, whichever renderer drew them.
    QScreen* screen = _view->screen() ? _view->screen() : QGuiApplication::primaryScreen();
    const QSize size(int(_stage->stageWidth()), int(_stage->stageHeight()));
    const QPixmap pixels = screen->grabWindow(_view->winId(), 0, 0, size.width(), size.height());
    return pixels.toImage().convertToFormat(QImage::Format_RGB32);
}

QRegion PaintCheck::differences(const QImage& shown, const QImage& expected)
{
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    QRegion region;
    for (int ty = 0; ty < a.height(); ty += TILE) {
        const int th = std::min(TILE, a.height() - ty);
        for (int tx = 0; tx < a.width(); tx += TILE) {
            const int tw = std::min(TILE, a.width() - tx);
            int differing = 0;
            for (int y = ty; y < ty + th && differing < PIXELS_PER_TILE; ++y) {
                const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
                const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
                for (int x = tx; x < tx + tw; ++x)
                    differing += pixelsDiffer(la[x], lb[x]) ? 1 : 0;
            }
            if (differing >= PIXELS_PER_TILE)
                region += QRect(tx, ty, tw, th);
        }
    }
    return region;
}

void PaintCheck::report(const QRegion& region, const QImage& shown, const QImage& expected)
{
    ++_mismatches;
    QDir().mkpath(_folder);
    const QString stem = QDir(_folder).filePath(
        QStringLiteral("paint-mismatch-%1-%2").arg(_mismatches, 3, 10, QLatin1Char('0')).arg(_frames));
    const QString shownFile = stem + QStringLiteral("-window.png");
    const QString expectedFile = stem + QStringLiteral("-stage.png");
    const bool saved = shown.save(shownFile) && expected.save(expectedFile);
    QStringList parts;
    for (const QRect& r : region)
        parts << describe(r);
    // Long lists of squares say little more than their outline.
    const QString squares =
        parts.size() > 8 ? QStringLiteral("%1 squares").arg(parts.size()) : parts.join(QStringLiteral("; "));
    Log::write(TAG, QStringLiteral("mismatch %1 at %2 s (frame %3): the window differs from the stage in %4 "
                                   "(%5)%6")
                        .arg(_mismatches)
                        .arg(Clock::instance().now(), 0, 'f', 2)
                        .arg(_frames)
                        .arg(describe(region.boundingRect()))
                        .arg(squares)
                        .arg(saved ? QStringLiteral("; pictures: %1, %2").arg(shownFile, expectedFile)
                                   : QStringLiteral("; the pictures could not be saved in %1").arg(_folder)));
}
