#pragma once

#include <QString>

#include <memory>

#include <sys/types.h>

class QApplication;
class QLockFile;

/// What start-up checks before the app runs, each failure with one line for standard error
/// (the journal under the service) and an exit status of its own, so that a supervisor or
/// a technician can tell them apart. The statuses are listed in --help and the README.
class StartupChecks {
public:
    /// --update-only: the update or the version check failed.
    static constexpr int UPDATE_FAILED = 1;
    /// A setting or option is unknown, missing its value, or has a value outside its kind.
    static constexpr int BAD_SETTINGS = 2;
    /// A live process holds the instance lock of the storage root.
    static constexpr int ALREADY_RUNNING = 3;
    /// The private folder or the storage root cannot be made, listed or written in.
    static constexpr int FOLDER_UNUSABLE = 4;
    /// The private folder or the storage root is something other than a folder.
    static constexpr int NOT_A_FOLDER = 5;
    /// No window system could be reached (no display).
    static constexpr int NO_DISPLAY = 6;

    struct Failure {
        int status = 0;
        QString message;
        explicit operator bool() const { return status != 0; }
    };

    /// Makes the folder `path` where it is missing (each missing part with `mode`) and checks
    /// that it is a folder this process can list and make files in. `role` names it in the
    /// message ("private folder", "storage root").
    static Failure usableFolder(const QString& path, const QString& role, mode_t mode);
    /// Takes `lock` (in `root`): a lock held by a live process is ALREADY_RUNNING with its
    /// process id, any other failure to take it is FOLDER_UNUSABLE with the reason.
    static Failure takeInstanceLock(QLockFile& lock, const QString& root);
    /// Connects to the window system. Where Qt finds none it would abort (a core dump under
    /// the service); this prints one line naming the platform and exits with NO_DISPLAY.
    static std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);
    /// The lines of --help that list the exit statuses.
    static QString exitStatusHelp();
};
