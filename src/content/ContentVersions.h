#pragma once

#include "platform/NoFollowFs.h"

#include <QJsonObject>
#include <QString>

#include <functional>

/// The content folder as a set of versions under the shared storage root:
///
///     cirra_assets                 a link to .cirra-versions/<current>
///     .cirra-versions/<current>    the version the app reads
///     .cirra-versions/<previous>   the last good one, kept to fall back on
///     .cirra-versions/previous     a link to <previous>
///     .cirra-versions/<staged>     a laid-out version kept aside for the next start
///     .cirra-versions/staged.json  its record: folder, content version, every file's size
///
/// A new version is laid out beside the current one (hard links of the current files, so
/// unchanged files take no room; the archive's files are renamed over them, which leaves
/// the current version's files as they are) and made current by one rename of the
/// "cirra_assets" link. A kill at any moment leaves exactly the old or exactly the new
/// version. Folders other than the current and the previous one are removed.
///
/// A version kept aside (an update that finished while the app was already showing its
/// content) is complete and flushed before its record is written, so a kill leaves either
/// no record (the folder is removed at the next start like any other) or a whole one. The
/// next start makes it current, after checking that its folder still matches the record.
///
/// prepare() runs once at start: it moves a content folder of the old layout (a real
/// folder) into the versions (stamped with the version record the earlier build kept), and removes what an
/// interrupted update left behind (the temporary files of stopped writes among it; see
/// NoFollowFs::isLeftOver).
class ContentVersions {
public:
    static inline const QString TAG = QStringLiteral("ContentVersions");
    static inline const QString VERSIONS_FOLDER = QStringLiteral(".cirra-versions");
    static inline const QString PREVIOUS_LINK = QStringLiteral("previous");
    /// Where an update stages the archive's files (see ArchiveExtractor); a start removes
    /// what an interrupted one left there.
    static inline const QString STAGING_FOLDER = QStringLiteral(".cirra-staging");
    /// The version record stamped into each version folder (a name no archive entry can
    /// take): the truth of what a version is, written before it is made current.
    static inline const QString STAMP_FILE = QStringLiteral(".version.json");
    /// The record of the version kept aside, in the versions folder.
    static inline const QString STAGED_RECORD = QStringLiteral("staged.json");
    /// The largest record of a version kept aside that is read (a line per file).
    static constexpr qint64 STAGED_RECORD_LIMIT = qint64(16) << 20;

    using Log = std::function<void(const QString&)>;

    explicit ContentVersions(QString storageRoot, Log log = {});

    /// Moves an old-layout content folder into the versions and tidies up; false and
    /// `error` when the storage cannot be put in order.
    bool prepare(QString* error);
    /// Only the first part of prepare(): a content folder of the old layout becomes a version.
    bool adoptOldLayout(QString* error);

    /// The current version's folder name; empty when no content is installed.
    QString current() const;
    /// The last good version's folder name; empty when there is none.
    QString previous() const;
    /// The absolute path of a version's folder.
    QString pathOf(const QString& name) const;

    /// Makes a new version folder holding hard links of the current version's files (the
    /// current stamp left out: it names another version); returns its name (empty, with
    /// `error`, on failure).
    QString layOutNext(QString* error);
    /// Writes `record` as the stamp of the version folder `name`.
    bool stamp(const QString& name, const QByteArray& record, QString* error);
    /// The content version the stamp of the version folder `name` records; -1 when unknown.
    int stampedVersion(const QString& name) const;
    /// Makes `name` current in one rename; the version it replaces becomes the previous
    /// one, unless both are stamped with the same content version (the last good one of
    /// another version stays then); older ones are removed, and so is a version kept aside
    /// other than `name` (it was laid out before this one).
    bool makeCurrent(const QString& name, QString* error);
    /// Makes the previous version current again and removes the one it replaces; the
    /// name of the version now current (empty, with `error`, when there is none to go back to).
    QString rollBack(QString* error);
    /// Removes a version folder that never became current (an update that failed); the
    /// version kept aside stays.
    void discard(const QString& name);

    /// Keeps the laid-out version `name` (stamped and flushed) aside to be made current at
    /// the next start: writes its record, which lists every file of it with its size. A
    /// version kept aside before goes. Blocking work: for a worker thread.
    bool keepAside(const QString& name, QString* error);
    /// The folder name of the version kept aside when its folder still matches its record
    /// (every file there at its size, its stamp of the recorded version). Empty otherwise:
    /// with `why` when something was kept aside but cannot be used.
    QString staged(QString* why) const;
    /// Removes the record of the version kept aside, and its folder unless it is current.
    void dropStaged();

private:
    NoFollowFs::Dir openRoot(QString* error) const;
    NoFollowFs::Dir openVersions(bool create, QString* error) const;
    /// The version folder a link in `dir` names, when it is a real version folder.
    QString linkedVersion(const NoFollowFs::Dir& dir, const QString& link, const QString& prefix) const;
    bool migrate(const NoFollowFs::Dir& root, QString* error);
    void stampAdopted(const NoFollowFs::Dir& folder);
    /// Points the link `link` in `dir` at `target`, replacing what is there in one rename.
    bool pointLink(const NoFollowFs::Dir& dir, const QString& link, const QString& target, QString* error);
    void removeOthers(const NoFollowFs::Dir& versions);
    /// The folder the record of the version kept aside names; empty without a usable one.
    QString stagedName() const;
    /// Why the folder `name` differs from the `files` of its record; empty when it matches.
    QString stagedMismatch(const QString& name, const QJsonObject& files) const;
    void log(const QString& message) const;

    QString _root;
    Log _log;
};
