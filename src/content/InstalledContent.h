#pragma once

#include "content/ContentVersions.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

/// What the desktop backend knows of the content on the device: the version record
/// "version.json" in the private folder, or else content copied into the content folder
/// by hand (a "document.json" there counts as version 0).
///
/// The record is kept twice: in the private folder, and as a stamp inside the content
/// folder (".version.json", a name no archive entry can take). The stamp is the truth: an
/// update writes it into the new version before that is made current, so it always goes
/// with the content. A record that is missing, cannot be read or differs from the stamp is
/// rewritten from it; with no usable stamp the record is used, and with neither the version
/// is unknown, never 0, so a lost record cannot send the device back to version 1.
struct InstalledContent {
    static inline const QString VERSION_FILE = QStringLiteral("version.json");
    static inline const QString STAMP_FILE = ContentVersions::STAMP_FILE;
    /// The version of installed content whose record was lost.
    static constexpr int UNKNOWN_VERSION = -1;

    bool present = false;
    int version = 0;
    QString date = QStringLiteral("-");
    QString description = QStringLiteral("-");
    /// The application version that wrote the record; empty when unknown.
    QString apkVersion;

    bool versionKnown() const { return version != UNKNOWN_VERSION; }

    /// Reads what is installed now: the stamp, with the record rewritten from it when they
    /// differ (a failed rewrite is logged; the stamp still counts).
    static InstalledContent read(const std::function<void(const QString&)>& log);
    /// Writes the record: the stamp in the content folder (when there is one; a failure
    /// there is only logged), then the private record. A private record that cannot be
    /// written (a full private folder) is logged and no failure when the stamp records the
    /// same content version: the record is rebuilt from it at the next read. Otherwise
    /// returns false and fills `error`; the previous record then stays as it was.
    static bool writeRecord(const QByteArray& json, QString* error,
                            const std::function<void(const QString&)>& log);

    /// Whether the private folder takes the record now: it is written again as it is (or
    /// from the stamp); false with `error` when it cannot be (a full private folder).
    static bool recordWritable(QString* error);

    static QString recordPath();
    static QString stampPath();

private:
    static void rewriteFromStamp(const std::function<void(const QString&)>& log);
    /// The record in `path` when it holds a JSON object with a whole "version" from 0.
    static std::optional<InstalledContent> readRecord(const QString& path, QString* why);
};
