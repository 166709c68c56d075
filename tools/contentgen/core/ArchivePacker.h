#pragma once

#include "core/ArchiveEntries.h"

#include <QDateTime>
#include <QString>

/// Writes a content archive: a folder entry for every folder ahead of its files, members
/// in path order, pictures and videos stored as they are (they are compressed already),
/// text deflated, every entry stamped with the version's date so that the same sources
/// always give the same bytes.
class ArchivePacker {
public:
    static void pack(const QList<ArchiveEntry>& entries, const QString& output, const QDateTime& stamp);
};
