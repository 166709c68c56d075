#pragma once

#include <QString>

/// Extracts a content archive into a storage root, the way a device would end up after
/// installing it on a clean storage: the root's content folder is removed first, so the
/// result holds exactly the archive's files.
class ArchiveUnpacker {
public:
    static void unpack(const QString& archive, const QString& storageRoot);
};
