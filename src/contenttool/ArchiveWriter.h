#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

/// Writes a content archive: every file given, under "cirra_assets/", in name order with
/// each folder entry ahead of its files, all stamped with one time (so the same files give
/// the same bytes); pictures and videos are stored as they are, other files deflated. The
/// archive is written beside its place and renamed into it once complete.
class ArchiveWriter {
public:
    /// Packs `files` (paths relative to `contentFolder`) into `output`; false, with
    /// `error` set, when it cannot.
    static bool write(const QString& contentFolder, QStringList files, const QString& output,
                      const QDateTime& stamp, QString* error);
};
