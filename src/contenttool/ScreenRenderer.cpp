#include "contenttool/ScreenRenderer.h"

#include "ane/DeviceLog.h"
#include "content/AssetPathManager.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "platform/media/PictureDecoder.h"
#include "tablet/android/AppContext.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

namespace {
/// The line the app logs for a path it cannot open (OpenPaths).
const QByteArray UNOPENED = QByteArrayLiteral("OpenPaths: ");
/// Hands over what the last step queued: replies, decoded pictures, deferred deletes.
void emptyEventLoop()
{
    PictureDecoder::instance().waitForWorker();
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

/// The same device wherever the proof runs: the about screen shows its identity, and a
/// system too old for the upgrade prompt keeps it off every screen.
void setDevice(Settings& settings)
{
    settings.set(QStringLiteral("device-id"), QStringLiteral("proof-sheet"));
    settings.set(QStringLiteral("device-model"), QStringLiteral("Cirra kiosk"));
    settings.set(QStringLiteral("device-os"), QStringLiteral("4.1.2"));
}
} // namespace

ScreenRenderer::ScreenRenderer(QString storageRoot) : _storageRoot(std::move(storageRoot)) {}

ScreenRenderer::Rendering ScreenRenderer::render(const QString& path,
                                                 const std::vector<double>& moments) const
{
    // Each start has a private folder of its own: nothing of an earlier one (the start
    // record, the tracking queue) changes how the next one starts.
    QTemporaryDir data;
    Settings& settings = Settings::instance();
    settings.set(QStringLiteral("storage-root"), _storageRoot);
    settings.set(QStringLiteral("data-dir"), data.path());
    settings.set(QStringLiteral("content-server"), QString());
    settings.set(QStringLiteral("open"), path);
    setDevice(settings);
    Clock& clock = Clock::instance();
    clock.reset();
    // The same pictures at every run: each step waits for those asked for before it.
    PictureDecoder::instance().setStepWait(-1);
    Rendering out;
    {
        AppContext context;
        Stage stage;
        stage.addChild(new Cirra_Vedezoror_Rarizedeza);
        for (const double moment : moments) {
            while (clock.now() + Clock::FRAME_DURATION / 2 < moment) {
                clock.advanceFrames(1);
                emptyEventLoop();
            }
            out.pictures.push_back(stage.snapshot());
            out.drawn.push_back(DrawnMedia::collect(&stage, AssetPathManager::getAssetsPath()));
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    out.log = Storage::readFile(DeviceLog::filePath());
    for (const QByteArray& line : out.log.split('\n'))
        if (const qsizetype at = line.indexOf(UNOPENED); at >= 0)
            out.unopened = QString::fromUtf8(line.mid(at + UNOPENED.size())).trimmed();
    clock.reset();
    return out;
}
