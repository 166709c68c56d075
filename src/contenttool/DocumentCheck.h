#pragma once

#include "contenttool/Finding.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/// Reads a content folder's documents with the app's own readers (the configuration
/// document with ConfigModel, the tracking configuration with TrackModel) and turns what
/// they refuse, which they say through the log, into findings: a value read with a
/// fallback is a warning, one a screen cannot use (shown as nothing, names no file) and a
/// document the app refuses are errors.
class DocumentCheck {
public:
    /// The configuration document when the app can read it (the media and text checks
    /// walk it); none when it refuses it.
    static std::optional<QJsonObject> run(const QString& contentFolder, Findings* findings);

    /// The finding for one line a reader logged: "\"PATH\" what; how it is read".
    static Finding fromReaderLine(const QString& tag, const QString& message);

private:
    static std::optional<QJsonObject> readConfiguration(const QString& contentFolder, Findings* findings);
    static void readTracking(const QString& contentFolder, Findings* findings);
};
