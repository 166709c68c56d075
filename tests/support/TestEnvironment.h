#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

/// Per-test-case isolation: a fresh application clock, settings pointing the private
/// folder and the storage root into a temporary folder, no content server, and the
/// built-in resources.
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
};
