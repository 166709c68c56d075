#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

/// File work beneath a base folder (the storage root, the private folder) that never
/// follows a link below the base: every step is opened relative to the folder before it
/// with O_NOFOLLOW. The base itself may be a link (an installer's choice); nothing under
/// it may. A link met where a folder must be is logged and removed (the link itself,
/// never what it points to) and, when folders are being made, a real folder takes its place.
///
/// Paths below the base are relative, "/"-separated, and never hold ".." (callers check
/// archive names before they get here).
class NoFollowFs {
public:
    static inline const QString TAG = QStringLiteral("NoFollowFs");

    /// An open folder descriptor, closed when it goes.
    class Dir {
    public:
        Dir() = default;
        explicit Dir(int fd) : _fd(fd) {}
        Dir(Dir&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
        Dir& operator=(Dir&& other) noexcept;
        Dir(const Dir&) = delete;
        Dir& operator=(const Dir&) = delete;
        ~Dir();
        int fd() const { return _fd; }
        bool isOpen() const { return _fd >= 0; }

    private:
        int _fd = -1;
    };

    /// Opens `base`/`relative` as a folder; with `create`, missing folders are made.
    /// Returns a closed Dir and fills `error` when it cannot.
    static Dir openDir(const QString& base, const QString& relative, bool create, QString* error);
    /// Opens the folder `name` inside `parent` without following a link; see openDir.
    static Dir openChild(const Dir& parent, const QString& name, bool create, const QString& shownPath,
                         QString* error);

    /// Writes `data` as the file `name` in `dir`: a temporary file, flushed, renamed over
    /// the old one. A link in the file's place is replaced, not written through.
    static bool writeFileAt(const Dir& dir, const QString& name, const QByteArray& data, QString* error);

    /// Opens a new read-write file in `dir` that has no name (O_TMPFILE; where the file
    /// system lacks it, made under UNNAMED_PREFIX and unlinked at once), so nothing of it is
    /// left when the descriptor closes or the process dies. Returns the descriptor, or -1
    /// with `error` filled in.
    static int openUnnamedFile(const Dir& dir, QString* error);

    /// The names these writes give their files while they last: ".NAME" TEMP_MARK "PID-N"
    /// (writeFileAt) and UNNAMED_PREFIX "PID-N" (openUnnamedFile). A kill can leave one.
    static inline const QString TEMP_MARK = QStringLiteral(".tmp-");
    static inline const QString UNNAMED_PREFIX = QStringLiteral(".unnamed-");
    /// Whether `name` is such a file's name, whatever process made it.
    static bool isLeftOver(const QString& name);
    /// Removes the files of such names directly in `dir` (one instance per storage root, so
    /// none belongs to a write under way); `shownPath` names the folder in the log.
    static void removeLeftOvers(const Dir& dir, const QString& shownPath);

    /// Removes `name` in `dir`: a file or a link is unlinked, a folder is emptied without
    /// following any link inside it and then removed. A missing entry is no failure.
    static bool removeAt(const Dir& dir, const QString& name, QString* error);
    /// removeAt for `base`/`relative`, which the app made itself: a link in its place was
    /// planted and is logged as such. The folders on the way are not made.
    static bool remove(const QString& base, const QString& relative, QString* error);

    /// Whether `name` in `dir` is a link (not followed).
    static bool isLinkAt(const Dir& dir, const QString& name);
    /// Removes the link `name` in `dir` and logs it as planted; `shownPath` names it in the log.
    static void removePlantedLink(const Dir& dir, const QString& name, const QString& shownPath);

    /// Flushes the folder itself (its entries: renames, new files) to disk.
    static void syncDir(const Dir& dir);
};
