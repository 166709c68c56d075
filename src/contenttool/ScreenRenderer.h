#pragma once

#include "contenttool/DrawnMedia.h"
#include <QByteArray>

#include <QImage>
#include <QString>

#include <vector>

/// Draws the app's real screens offscreen: a fresh start of the app's root screen on a
/// storage root, with no content server, a path opened as --open opens it, and pictures of
/// the stage taken at given moments. The application clock is stepped frame by frame and
/// the event loop emptied after each step (pictures decode there, videos decode as the
/// clock steps), so the same package always gives the same pictures.
class ScreenRenderer {
public:
    explicit ScreenRenderer(QString storageRoot);

    struct Rendering {
        std::vector<QImage> pictures;
        /// At each moment, the package's pictures and videos on the stage.
        std::vector<std::vector<DrawnMedia::Item>> drawn;
        /// The app's device log of the run.
        QByteArray log;
        /// Why the app did not open the path (its log line), or empty when it did.
        QString unopened;
    };

    /// Pictures of the stage at each of `moments` (seconds of the clock, rising) after a
    /// start that opens `path` (empty: the home screen).
    Rendering render(const QString& path, const std::vector<double>& moments) const;

private:
    QString _storageRoot;
};
