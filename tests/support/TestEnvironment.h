#pragma once

#include <QString>
#include <QTemporaryDir>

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

private:
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<AppContext> _context;
};
