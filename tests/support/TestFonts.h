#pragma once

#include <QStringList>

/// Loads the built-in resources and registers the embedded faces, as start-up does.
class TestFonts {
public:
    /// Returns the registration failures (empty when all faces are there).
    static QStringList ensureRegistered();
};
