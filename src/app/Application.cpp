#include "app/Application.h"

#include "app/StartupChecks.h"

#include "ane/NativeExtension.h"
#include "content/InstalledContent.h"
#include "gallery/Gallery.h"
#include "gallery/TextGallery.h"
#include "gallery/ToolkitGallery.h"
#include "platform/Clock.h"
#include "platform/FrameStats.h"
#include "platform/Log.h"
#include "platform/PaintCheck.h"
#include "platform/ServiceNotifier.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/Storage.h"
#include "platform/media/MediaLibraries.h"
#include "tablet/android/AppContext.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/OnScreenKeyboard.h"
#include "version/AppVersion.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>
#include <QThreadPool>

#include <cstdio>
#include <memory>

#include <sys/stat.h>

static void initBuiltinResources()
{
    Q_INIT_RESOURCE(builtin);
    Q_INIT_RESOURCE(builtin_pictures);
    Q_INIT_RESOURCE(superscript_font);
    Q_INIT_RESOURCE(fallback_fonts);
}

void Application::initResources()
{
    initBuiltinResources();
}

QString Application::version()
{
    return appVersion();
}

int Application::run(int argc, char** argv)
{
    // Everything the app makes is its user's only: the private folder holds the client
    // token, the tracking queue and the logs.
    ::umask(077);
    // Names first: the default private folder, where settings.ini lies, is derived from them.
    QCoreApplication::setApplicationName(QStringLiteral("cirra-tablet"));
    QCoreApplication::setOrganizationName(QStringLiteral("Cirra"));
    QCoreApplication::setApplicationVersion(version());

    // The command line is read before the windowing system is touched, so --help and a
    // mistyped option work where there is no display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        QTextStream(stdout)
            << "Usage: cirra-tablet [settings]\n"
               "  or:  cirra-tablet --check-settings [settings]\n"
               "  or:  cirra-tablet --version\n\n"
               "Actions:\n"
               "  --help\n      Print this list and exit.\n"
               "  --version\n      Print the program's version and the installed content's, and "
               "exit.\n"
               "  --check-settings\n      Read every layer of settings (built-in, "
            << Settings::SYSTEM_FILE
            << ", the user's settings.ini, the command line), print each setting's value and where "
               "it came from, then every warning and error; exit 0 when there are none, 1 "
               "otherwise. Starts nothing.\n\nSettings:\n"
            << Settings::helpText() << "\n"
            << StartupChecks::exitStatusHelp() << "\nCtrl+Alt+Q quits the app (also in full screen).\n";
        return 0;
    }
    const bool checkOnly = args.removeAll(QStringLiteral("--check-settings")) > 0;
    const bool versionOnly = args.removeAll(QStringLiteral("--version")) > 0;
    Settings& settings = Settings::instance();
    const bool loaded = settings.load(args);
    if (checkOnly) {
        QTextStream(stdout) << settings.report();
        return loaded && settings.warnings().isEmpty() ? 0 : 1;
    }
    for (const QString& warning : settings.warnings())
        QTextStream(stderr) << "cirra-tablet: warning: " << warning << "\n";
    for (const QString& error : settings.errors())
        QTextStream(stderr) << "cirra-tablet: " << error << "\n";
    if (versionOnly) {
        QTextStream(stdout) << versionText();
        return 0;
    }
    if (!loaded)
        return StartupChecks::BAD_SETTINGS;
    if (const StartupChecks::Failure failure = checkFolders())
        return fail(failure);
    // One instance per storage root: two would update the same content under each other.
    QLockFile instanceLock(QDir(Storage::storageRoot()).filePath(INSTANCE_LOCK));
    if (const StartupChecks::Failure failure =
            StartupChecks::takeInstanceLock(instanceLock, Storage::storageRoot()))
        return fail(failure);
    makePrivateFolderPrivate();
    const bool updateOnly = Settings::instance().isOn(QStringLiteral("update-only"));
    // The update-only mode needs no display; it must run where there is none.
    if (updateOnly && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QApplication> display = StartupChecks::openDisplay(argc, argv);
    QApplication& app = *display;
    initResources();
    // The screens' videos need FFmpeg's libraries: they load beside the rest of start-up.
    // An update on its own never loads them.
    if (!updateOnly)
        MediaLibraries::preload();
    // Qt's raster painter splits a large transformed draw (the home panels in perspective)
    // into pieces for the global thread pool. Handing them to many threads and waking the
    // main thread again cost more CPU than it saved at 24 fps: with one thread the home
    // screen takes less CPU and its slowest frames are no longer. The painter is then the
    // pool's only user: blocking work of the app runs on threads of its own, never there,
    // or painting would wait for it.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Every label names an embedded face: register them before any text is made.
    Fonts::registerFonts();

    // Made once the settings are read (the configuration reads the content folder's
    // location) and before the stage, so that it outlives every component. Its bridge
    // becomes the log's writer: every layer's lines reach the device log from here on.
    AppContext context;

    const QString frameStats = Settings::instance().value(QStringLiteral("frame-stats"));
    if (!frameStats.isEmpty()) {
        FrameStats::instance().enable(frameStats);
        QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { FrameStats::instance().write(); });
    }

    if (updateOnly)
        return runUpdateOnly();

    // The setting's kind admits the two names only.
    const auto renderer = StageView::rendererNamed(Settings::instance().value(QStringLiteral("renderer")))
                              .value_or(StageView::Renderer::Raster);
    Stage stage;
    stage.setInputLockLimit(
        Settings::instance().number(QStringLiteral("input-lock-limit"), Stage::DEFAULT_INPUT_LOCK_LIMIT));
    StageView view(&stage, renderer);
    // The platform's own input panel serves the text fields when the app draws none.
    view.setPlatformInputPanel(!OnScreenKeyboard::wanted());
    QObject::connect(&view, &StageView::quitRequested, &app, &QCoreApplication::quit);
    view.present(Settings::instance().isOn(QStringLiteral("windowed")));
    const std::unique_ptr<PaintCheck> paintCheck = makePaintCheck(&stage, &view);
    Clock::instance().start();
    scheduleScreenshot(&stage, &view);
    scheduleTaps(&stage);
    scheduleQuit();

    // Under systemd: ready once shoppers are served (or start-up has stopped on a screen
    // that stays), then keep-alives from the frame loop for the watchdog. A quit (the daily
    // shut-down) is an ordinary exit, which the service restarts.
    ServiceNotifier notifier;
    const QString gallery = Settings::instance().value(QStringLiteral("gallery"));
    if (gallery.isEmpty()) {
        auto* root = new Cirra_Vedezoror_Rarizedeza;
        root->menuReadySig.addOnce([&notifier] { notifier.notifyReady(); }, &notifier);
        root->stoppedSig.addOnce([&notifier](const QString&) { notifier.notifyReady(); }, &notifier);
        stage.addChild(root);
    } else {
        stage.addChild(makeGalleryPage(gallery));
        notifier.notifyReady();
    }

    return app.exec();
}

QString Application::versionText()
{
    const InstalledContent content = InstalledContent::read([](const QString&) {});
    QString installed = QStringLiteral("none installed");
    if (content.present)
        installed = content.versionKnown() ? QString::number(content.version) : QStringLiteral("unknown");
    return QStringLiteral("cirra-tablet %1\ncontent version: %2 (in %3)\n")
        .arg(version(), installed, Storage::storageRoot());
}

void Application::makePrivateFolderPrivate()
{
    const QString folder = Storage::privateDir();
    QString error;
    if (const int mended = Storage::makePrivate(folder, &error); mended > 0)
        Log::write(
            QStringLiteral("Application"),
            QStringLiteral("the private folder %1 was open to other users: %2 entries made readable by "
                           "their owner only (folders 0700, files 0600)")
                .arg(folder)
                .arg(mended));
    if (!error.isEmpty())
        Log::write(QStringLiteral("Application"),
                   QStringLiteral("the private folder %1 stays open to other users: %2").arg(folder, error));
}

int Application::fail(const StartupChecks::Failure& failure)
{
    QTextStream(stderr) << "cirra-tablet: " << failure.message << "\n";
    return failure.status;
}

StartupChecks::Failure Application::checkFolders()
{
    if (auto failure =
            StartupChecks::usableFolder(Storage::privateDir(), QStringLiteral("private folder"), 0700))
        return failure;
    return StartupChecks::usableFolder(Storage::storageRoot(), QStringLiteral("storage root"), 0700);
}

int Application::runUpdateOnly()
{
    using Root = Cirra_Vedezoror_Rarizedeza;
    Stage stage;
    Clock::instance().start();
    auto* root = new Root(Root::StartMode::UpdateOnly);
    int exitCode = StartupChecks::UPDATE_FAILED;
    root->contentReadySig.addOnce([&exitCode] {
        // Running on the installed content because the server could not be asked is no
        // success of an update.
        const QString problem = NativeExtension::getInstance()->lastCheckProblem();
        if (!problem.isEmpty()) {
            QTextStream(stderr) << "cirra-tablet: the version check failed: " << problem << "\n";
            exitCode = StartupChecks::UPDATE_FAILED;
            QApplication::quit();
            return;
        }
        QTextStream(stdout) << "cirra-tablet: content version "
                            << NativeExtension::getInstance()->getLocalAssetVersion()
                            << " is installed and up to date\n";
        exitCode = 0;
        QApplication::quit();
    });
    root->stoppedSig.addOnce([&exitCode](const QString& why) {
        QTextStream(stderr) << "cirra-tablet: the content update failed: " << why << "\n";
        exitCode = StartupChecks::UPDATE_FAILED;
        QApplication::quit();
    });
    stage.addChild(root);
    QApplication::exec();
    return exitCode;
}

DisplayObject* Application::makeGalleryPage(const QString& page)
{
    if (page == QLatin1String("text"))
        return new TextGallery;
    if (page == QLatin1String("toolkit"))
        return new ToolkitGallery;
    return new Gallery;
}

std::unique_ptr<PaintCheck> Application::makePaintCheck(Stage* stage, StageView* view)
{
    if (!Settings::instance().isOn(QStringLiteral("check-paint")))
        return nullptr;
    const int every = int(
        Settings::instance().number(QStringLiteral("check-paint-every"), PaintCheck::DEFAULT_EVERY_FRAMES));
    return std::make_unique<PaintCheck>(stage, view, every, Storage::privatePath(QStringLiteral("logs")));
}

void Application::scheduleScreenshot(Stage* stage, StageView* view)
{
    const QString file = Settings::instance().value(QStringLiteral("screenshot"));
    if (file.isEmpty())
        return;
    const double at = Settings::instance().number(QStringLiteral("screenshot-at"), 3);
    Clock::instance().callLater(at, [stage, view, file] {
        QDir().mkpath(QFileInfo(file).absolutePath());
        // Through the window's own renderer where it draws through OpenGL.
        const QImage shot =
            view && view->renderer() == StageView::Renderer::OpenGL ? view->grabFrame() : stage->snapshot();
        if (!shot.save(file))
            QTextStream(stderr) << "cirra-tablet: could not write the screenshot " << file << "\n";
    });
}

void Application::scheduleTaps(Stage* stage)
{
    const QString taps = Settings::instance().value(QStringLiteral("taps"));
    for (const QString& tap : taps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList placeAndTime = tap.trimmed().split(QLatin1Char('@'));
        const QStringList place = placeAndTime.value(0).split(QLatin1Char(','));
        bool okX = false, okY = false, okAt = false;
        const double x = place.value(0).toDouble(&okX);
        const double y = place.value(1).toDouble(&okY);
        const double at = placeAndTime.value(1).toDouble(&okAt);
        if (placeAndTime.size() != 2 || place.size() != 2 || !okX || !okY || !okAt || at < 0) {
            QTextStream(stderr) << "cirra-tablet: --taps: \"" << tap << "\" is not x,y@seconds; skipped\n";
            continue;
        }
        Clock::instance().callLater(at, [stage, x, y] { stage->tap(QPointF(x, y)); });
    }
}

void Application::scheduleQuit()
{
    const double after = Settings::instance().number(QStringLiteral("quit-after"), -1);
    if (after >= 0)
        Clock::instance().callLater(after, [] { QApplication::quit(); });
}
