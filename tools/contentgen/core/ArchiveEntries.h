#pragma once

#include <QList>
#include <QString>

/// The members of one content archive: where each file goes inside the archive and
/// which built file it is. The build writes them as an entries file, one member a line,
/// "<archive path><TAB><source file>".
struct ArchiveEntry {
    QString archivePath;
    QString source;
};

class ArchiveEntries {
public:
    static QList<ArchiveEntry> read(const QString& entriesFile);
    /// True when `archivePath` is one of the members.
    static bool contains(const QList<ArchiveEntry>& entries, const QString& archivePath);
};
