#pragma once

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class AppContext;

/// Per-test-case isolation: the application clock at 0 without pending calls, settings
/// pointing the private folder and the storage root into a temporary folder, no content
/// server, the built-in resources, and a fresh AppContext made on those settings (make
/// the environment before the stage and components, destroy it after them).
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    QString dataDir() const;
    QString storageRoot() const;
    /// Runs deferred deletes (components removed from the tree are freed this way).
    static void flushDeletes();
    /// Handles events (loopback replies, queued calls) and steps the application clock
    /// until `done` holds; false when it still does not after `timeoutMs` of real time (the
    /// bound for network work, never a time the app waits for). The clock moves by a tenth
    /// of a frame after each millisecond of handling events, so it runs at most about four
    /// times faster than real time and loopback requests finish long before their timeout.
    static bool stepUntil(const std::function<bool()>& done, int timeoutMs = 10000);

private:
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<AppContext> _context;
};
