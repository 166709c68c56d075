#pragma once

#include <QImage>
#include <QString>

/// The small pictures embedded in the binary (":/builtin/<name>"), read at once and kept
/// for reuse: buttons, arrows and other UI art that many components show.
class BuiltinPictures {
public:
    /// The picture `name` (such as "closeBtn.png"); a null picture, with a log line,
    /// when there is no such embedded picture.
    static QImage get(const QString& name);
    static QString path(const QString& name) { return QStringLiteral(":/builtin/") + name; }
    /// Whether `name` is embedded.
    static bool isEmbedded(const QString& name);
    /// Serves `picture` for `name` from now on, in place of the embedded one (tests stand in
    /// pictures that are not embedded yet).
    static void provide(const QString& name, const QImage& picture);
};
