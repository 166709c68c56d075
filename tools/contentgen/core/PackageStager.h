#pragma once

#include "core/ArchiveEntries.h"

#include <QList>
#include <QString>

/// Lays out the files of one content version as a content folder (the archive's members
/// below "cirra_assets/"), which `cirra-content pack` then checks and packs.
class PackageStager {
public:
    /// Replaces `folder` with a copy of every entry's file at its place in the package.
    static void stage(const QList<ArchiveEntry>& entries, const QString& folder);
};
