#pragma once

#include <QString>

#include <functional>

/// The process's one log sink: every layer writes "tag: message" lines here. Until a
/// writer is installed (the device bridge installs itself), lines go to standard error
/// with a timestamp. Any thread may write; lines from other threads than the main one
/// reach the writer on the main thread, in order.
class Log {
public:
    using Writer = std::function<void(const QString& tag, const QString& message)>;

    static void write(const QString& tag, const QString& message);
    /// Replaces the writer and returns the one it replaced; an empty writer restores
    /// standard error.
    static Writer setWriter(Writer writer);
    /// The line standard error receives: "<ISO time> tag: message" (the journal's form when
    /// standard error is the journal).
    static void writeToStandardError(const QString& tag, const QString& message);
};
