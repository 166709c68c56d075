#pragma once

#include <QByteArray>
#include <QString>

/// The systemd journal behind standard error. A service whose output systemd sends to the
/// journal gets JOURNAL_STREAM="<device>:<inode>" naming that stream; while standard error
/// is that stream, each line written there becomes a journal entry, which carries its own
/// time and takes its priority from a "<N>" prefix.
class JournalStream {
public:
    /// Informational: the priority of every log line (the app has no log levels).
    static constexpr int PRIORITY_INFO = 6;

    /// Whether `fd` is the stream that `variable` (a JOURNAL_STREAM value) names.
    static bool names(const QByteArray& variable, int fd);
    /// Whether standard error goes to the journal, from this process's JOURNAL_STREAM.
    static bool isStandardError();
    /// One log line for standard error: "<ISO time> tag: message" for a terminal or a file,
    /// "<6>tag: message" for the journal.
    static QString line(const QString& tag, const QString& message, bool toJournal);
};
