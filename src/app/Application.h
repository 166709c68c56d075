#pragma once

#include "app/StartupChecks.h"

#include <QString>

#include <memory>

class QApplication;
class DisplayObject;
class PaintCheck;
class QString;
class Stage;
class StageView;

/// Process set-up: media backend, settings, the stage and its window, the application
/// clock, and the timed screenshot and quit of the command line.
class Application {
public:
    /// The lock file under the storage root that keeps a second instance out.
    static inline const QString INSTANCE_LOCK = QStringLiteral(".cirra-tablet.lock");

    static int run(int argc, char** argv);

    /// The application's version number, as its descriptor gives it.
    static QString version();

    /// --version: the program's version and that of the installed content.
    static QString versionText();

    /// Loads the embedded pictures and fonts of the binary (needed once per process).
    static void initResources();

private:
    /// Prints the failure's line and returns its exit status.
    static int fail(const StartupChecks::Failure& failure);
    /// The private folder and the storage root, made where missing and usable.
    static StartupChecks::Failure checkFolders();
    /// Mends the private folder's permissions where they let others in, with a line.
    static void makePrivateFolderPrivate();
    /// --update-only: runs start-up without a window until the content is up to date.
    static int runUpdateOnly();
    /// The --gallery page: "text", "toolkit", or the display layer's own page.
    static DisplayObject* makeGalleryPage(const QString& page);
    /// --check-paint: the comparison of the window with the stage (null without it).
    static std::unique_ptr<PaintCheck> makePaintCheck(Stage* stage, StageView* view);
    static void scheduleScreenshot(Stage* stage, StageView* view);
    static void scheduleQuit();
    static void scheduleTaps(Stage* stage);
};
