#pragma once

#include <QString>

class QApplication;
class DisplayObject;
class QString;
class Stage;
class StageView;

/// Process set-up: media backend, settings, the stage and its window, the application
/// clock, and the timed screenshot and quit of the command line.
class Application {
public:
    /// The lock file under the storage root that keeps a second instance out.
    static inline const QString INSTANCE_LOCK = QStringLiteral(".cirra-tablet.lock");
    /// The exit status of an instance that found another one on its storage root.
    static constexpr int ALREADY_RUNNING_EXIT = 3;

    static int run(int argc, char** argv);

    /// The application's version number, as its descriptor gives it.
    static QString version();

    /// Loads the embedded pictures and fonts of the binary (needed once per process).
    static void initResources();

private:
    /// --update-only: runs start-up without a window until the content is up to date.
    static int runUpdateOnly();
    /// The --gallery page: "text", "toolkit", or the display layer's own page.
    static DisplayObject* makeGalleryPage(const QString& page);
    static void scheduleScreenshot(Stage* stage, StageView* view);
    static void scheduleQuit();
    static void scheduleTaps(Stage* stage);
};
