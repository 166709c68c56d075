#pragma once

#include <QString>

#include <functional>
#include <optional>

/// The free space of the disk that holds a path, for the guards that keep a download or
/// an extraction from filling it. Read with statvfs(), which answers where the mount table
/// cannot be read (a chroot, a container); a guard that gets no answer refuses, never
/// passes. Tests put a reader of their own in its place.
class FreeSpace {
public:
    /// Bytes this process may still write on the disk of `path`; nullopt, with `why`, when
    /// that cannot be read.
    using Reader = std::function<std::optional<qint64>(const QString& path, QString* why)>;

    static std::optional<qint64> available(const QString& path, QString* why);
    /// Replaces the reader and returns the one it replaced; an empty one restores statvfs().
    /// Set before the work that reads it starts (extractions read it on their own thread).
    static Reader setReader(Reader reader);
};
