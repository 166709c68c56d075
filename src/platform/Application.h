#pragma once

class QApplication;
class Stage;

/// Process set-up: media backend, settings, the stage and its window, the application
/// clock, and the timed screenshot and quit of the command line.
class Application {
public:
    static int run(int argc, char** argv);

    /// Loads the embedded pictures and fonts of the binary (needed once per process).
    static void initResources();
    /// Selects Qt Multimedia's FFmpeg backend; call before the QApplication exists.
    static void selectMediaBackend();

private:
    static void scheduleScreenshot(Stage* stage);
    static void scheduleQuit();
};
