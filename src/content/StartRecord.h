#pragma once

#include <QString>

#include <functional>

class ContentVersions;

/// The crash-loop guard's record, "start.json" in the private folder. A start right after
/// a content update counts until the home menu is ready; when three starts in a row on the
/// new version never reach it, the next start goes back to the previous (last good)
/// version, says why in the log, and holds the refused version back from the next checks
/// (a later version is taken as usual). Two such starts are not enough.
///
/// The record: {"version": folder of the version on trial, "starts": starts on it so far,
/// "heldBack": content version refused after a fall-back}.
class StartRecord {
public:
    static inline const QString TAG = QStringLiteral("StartRecord");
    static inline const QString FILE_NAME = QStringLiteral("start.json");
    /// Starts on a new version that may miss the home menu before the app falls back.
    static constexpr int FAILED_STARTS_ALLOWED = 3;

    using Log = std::function<void(const QString&)>;

    /// At every start, before the version check: puts the content folder in order, makes a
    /// version kept aside by an update at an earlier run current (its trial begins with
    /// this start) or else, when `counts` (a start that means to reach the home menu),
    /// counts this start when a version is on trial and falls back after too many. Returns
    /// the content version it made current, -1 when none.
    static int onStart(const Log& log, bool counts = true);
    /// The version folder `newVersion` is about to be made current; `counts`: this start
    /// is its first. Its trial is recorded before the switch, so that no start on it goes
    /// uncounted. Returns why it may not be made current (the record cannot be written, so
    /// the guard would be off) when there is installed content to keep; empty otherwise.
    static QString onContentUpdating(const QString& newVersion, const Log& log, bool counts = true);
    /// The home menu is ready: the version on trial is good.
    static void onHomeReached(const Log& log);

    /// The content version a fall-back refused; -1 when none.
    static int heldBackVersion();

    static QString path();

private:
    static int switchInStaged(ContentVersions& versions, const Log& log, bool counts);
};
