#include "content/StartRecord.h"

#include "content/ContentVersions.h"
#include "content/InstalledContent.h"
#include "platform/NoFollowFs.h"
#include "platform/Storage.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QLatin1String VERSION_KEY("version");
const QLatin1String STARTS_KEY("starts");
const QLatin1String HELD_BACK_KEY("heldBack");

QJsonObject readRecord()
{
    const QByteArray data = Storage::readFile(StartRecord::path(), nullptr, Storage::RECORD_LIMIT);
    return QJsonDocument::fromJson(data).object();
}

void writeRecord(const QJsonObject& record, const StartRecord::Log& log)
{
    QString error;
    if (!Storage::writeFile(StartRecord::path(), QJsonDocument(record).toJson(QJsonDocument::Compact),
                            &error))
        log(error);
}

void removeRecord(const StartRecord::Log& log)
{
    QString error;
    if (!NoFollowFs::remove(Storage::privateDir(), StartRecord::FILE_NAME, &error))
        log(error);
}

/// The version record follows the content: it becomes the stamp of the version `name`.
void recordFromStamp(const ContentVersions& versions, const QString& name, const StartRecord::Log& log)
{
    QString error;
    const QString stamp = QDir(versions.pathOf(name)).filePath(InstalledContent::STAMP_FILE);
    const QByteArray restored = Storage::readFile(stamp, &error, Storage::RECORD_LIMIT);
    if (restored.isNull() || !Storage::writeFile(InstalledContent::recordPath(), restored, &error))
        log(error);
}

void fallBack(ContentVersions& versions, const QString& failed, int starts, const StartRecord::Log& log)
{
    const int refused = versions.stampedVersion(failed);
    QString error;
    const QString back = versions.rollBack(&error);
    if (back.isEmpty()) {
        log(QStringLiteral("%1 starts after the content update did not reach the home menu, but %2")
                .arg(starts)
                .arg(error));
        removeRecord(log);
        return;
    }
    log(QStringLiteral(
            "%1 starts in a row after the content update to version %2 did not reach the home menu; "
            "starting on the previous content version %3 and holding version %2 back")
            .arg(starts)
            .arg(refused)
            .arg(versions.stampedVersion(back)));
    recordFromStamp(versions, back, log);
    QJsonObject record;
    record[HELD_BACK_KEY] = refused;
    writeRecord(record, log);
}
} // namespace

QString StartRecord::path()
{
    return Storage::privatePath(FILE_NAME);
}

int StartRecord::heldBackVersion()
{
    return readRecord().value(HELD_BACK_KEY).toInt(-1);
}

int StartRecord::onStart(const Log& log, bool counts)
{
    ContentVersions versions(Storage::storageRoot(), log);
    QString error;
    if (!versions.prepare(&error))
        log(error);
    // The records' writes (this one, the version record, the tracking queue) stopped half-way.
    if (const NoFollowFs::Dir records = NoFollowFs::openDir(Storage::privateDir(), QString(), false, &error);
        records.isOpen())
        NoFollowFs::removeLeftOvers(records, Storage::privateDir());
    // A version made current now starts its trial with this start.
    if (const int switched = switchInStaged(versions, log, counts); switched >= 0)
        return switched;
    QJsonObject record = readRecord();
    const QString onTrial = record.value(VERSION_KEY).toString();
    if (onTrial.isEmpty() || !counts)
        return -1;
    if (onTrial != versions.current()) {
        record.remove(VERSION_KEY);
        record.remove(STARTS_KEY);
        writeRecord(record, log);
        return -1;
    }
    const int starts = record.value(STARTS_KEY).toInt();
    if (starts >= FAILED_STARTS_ALLOWED) {
        fallBack(versions, onTrial, starts, log);
        return -1;
    }
    record[STARTS_KEY] = starts + 1;
    writeRecord(record, log);
    return -1;
}

// The version an update kept aside while the app ran goes in before anything reads the
// content: its trial on record first, as for an update that switches at once, then the
// switch, then the version record from its stamp. One that no longer matches its record
// goes, and the installed content starts.
int StartRecord::switchInStaged(ContentVersions& versions, const Log& log, bool counts)
{
    QString why;
    const QString staged = versions.staged(&why);
    if (staged.isEmpty()) {
        if (!why.isEmpty()) {
            log(QStringLiteral(
                    "the content version kept aside is discarded, the installed content starts: %1")
                    .arg(why));
            versions.dropStaged();
        }
        return -1;
    }
    const int version = versions.stampedVersion(staged);
    // Made current by a start that was stopped before the record went.
    if (staged == versions.current()) {
        versions.dropStaged();
        return -1;
    }
    if (const QString refused = onContentUpdating(staged, log, counts); !refused.isEmpty()) {
        log(QStringLiteral("content version %1 stays aside for a later start: %2").arg(version).arg(refused));
        return -1;
    }
    if (!versions.makeCurrent(staged, &why)) {
        log(QStringLiteral("the content version %1 kept aside cannot be made current (%2); the installed "
                           "content starts")
                .arg(version)
                .arg(why));
        versions.dropStaged();
        return -1;
    }
    versions.dropStaged();
    recordFromStamp(versions, staged, log);
    log(QStringLiteral("content version %1, downloaded and checked at an earlier run, is current")
            .arg(version));
    return version;
}

QString StartRecord::onContentUpdating(const QString& newVersion, const Log& log, bool counts)
{
    QJsonObject record = readRecord();
    record[VERSION_KEY] = newVersion;
    record[STARTS_KEY] = counts ? 1 : 0;
    QString error;
    if (Storage::writeFile(path(), QJsonDocument(record).toJson(QJsonDocument::Compact), &error))
        return {};
    if (ContentVersions(Storage::storageRoot()).current().isEmpty()) {
        log(error +
            QStringLiteral("; with nothing installed to fall back on, the new content goes in all the same"));
        return {};
    }
    return QStringLiteral("the start record cannot be written, so a new version that failed to start would "
                          "never be given up (%1)")
        .arg(error);
}

void StartRecord::onHomeReached(const Log& log)
{
    QJsonObject record = readRecord();
    if (!record.contains(VERSION_KEY))
        return;
    log(QStringLiteral("the home menu is ready on the new content version"));
    record.remove(VERSION_KEY);
    record.remove(STARTS_KEY);
    if (record.isEmpty())
        removeRecord(log);
    else
        writeRecord(record, log);
}
