#include "content/ContentVersions.h"

#include "content/AssetPathManager.h"
#include "content/InstalledContent.h"
#include "platform/Log.h"
#include "platform/Storage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
/// Where the next link waits before it is renamed over the current one.
const QString NEXT_LINK = QStringLiteral(".cirra-assets-next");
const QString NEXT_PREVIOUS = QStringLiteral(".previous-next");
/// Where an old-layout folder stepped aside in earlier builds, when the file system could
/// not exchange two names.
const QString OLD_FOLDER = QStringLiteral(".cirra-assets-old");
/// The link that takes an old-layout folder's place once the folder has moved into the
/// versions.
const QString ADOPTED_LINK = QStringLiteral(".cirra-assets-adopted");

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

/// Kind of `name` in `fd`, links not followed; 0 when it is missing.
mode_t kindAt(int fd, const QString& name)
{
    struct stat info {};
    return ::fstatat(fd, encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 ? info.st_mode & S_IFMT
                                                                                     : 0;
}

QStringList entriesOf(int fd)
{
    QStringList names;
    DIR* listing = ::fdopendir(::dup(fd));
    if (!listing)
        return names;
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << QFile::decodeName(name);
    }
    ::closedir(listing);
    return names;
}

/// Hard links of every regular file under `from` into `to`, folders made alike; `skip`
/// (at the top only) is left out.
bool linkTree(const NoFollowFs::Dir& from, const NoFollowFs::Dir& to, const QString& shown, QString* error,
              const QString& skip = {})
{
    for (const QString& name : entriesOf(from.fd())) {
        const QString path = shown + QLatin1Char('/') + name;
        const mode_t kind = kindAt(from.fd(), name);
        if (NoFollowFs::isLeftOver(name) || name == skip)
            continue;
        if (kind == S_IFLNK) {
            NoFollowFs::removePlantedLink(from, name, path);
        } else if (kind == S_IFDIR) {
            const NoFollowFs::Dir source = NoFollowFs::openChild(from, name, false, path, error);
            const NoFollowFs::Dir target = NoFollowFs::openChild(to, name, true, path, error);
            if (!source.isOpen() || !target.isOpen() || !linkTree(source, target, path, error))
                return false;
        } else if (kind == S_IFREG && ::linkat(from.fd(), encoded(name).constData(), to.fd(),
                                               encoded(name).constData(), 0) != 0) {
            *error = QStringLiteral("%1 cannot be linked into the new version: %2").arg(path, systemError());
            return false;
        }
    }
    return true;
}

/// Readies a folder of the old layout to become a version in place: planted links, files
/// of stopped writes and anything that is neither a file nor a folder go, at every depth,
/// as they stay out of a version laid out by links (linkTree).
bool tidyTree(const NoFollowFs::Dir& dir, const QString& shown, QString* error)
{
    for (const QString& name : entriesOf(dir.fd())) {
        const QString path = shown + QLatin1Char('/') + name;
        const mode_t kind = kindAt(dir.fd(), name);
        QString why;
        if (kind == S_IFLNK) {
            NoFollowFs::removePlantedLink(dir, name, path);
        } else if (NoFollowFs::isLeftOver(name) || (kind != S_IFDIR && kind != S_IFREG)) {
            if (!NoFollowFs::removeAt(dir, name, &why))
                Log::write(ContentVersions::TAG, why);
        } else if (kind == S_IFDIR) {
            const NoFollowFs::Dir child = NoFollowFs::openChild(dir, name, false, path, error);
            if (!child.isOpen() || !tidyTree(child, path, error))
                return false;
        }
    }
    return true;
}

QString newVersionName()
{
    return QStringLiteral("v%1-%2")
        .arg(QDateTime::currentMSecsSinceEpoch(), 0, 16)
        .arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0'));
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..") && !name.startsWith(QLatin1Char('.'));
}

/// Every regular file below `dir` with its size, by its path below the version folder
/// (`below`); links are not followed.
bool listFiles(const NoFollowFs::Dir& dir, const QString& below, const QString& shown, QJsonObject* files,
               QString* error)
{
    for (const QString& name : entriesOf(dir.fd())) {
        const QString path = below.isEmpty() ? name : below + QLatin1Char('/') + name;
        const QString shownPath = shown + QLatin1Char('/') + name;
        struct stat info {};
        if (::fstatat(dir.fd(), encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            *error = QStringLiteral("%1 cannot be read: %2").arg(shownPath, systemError());
            return false;
        }
        if (S_ISDIR(info.st_mode)) {
            const NoFollowFs::Dir child = NoFollowFs::openChild(dir, name, false, shownPath, error);
            if (!child.isOpen() || !listFiles(child, path, shownPath, files, error))
                return false;
        } else if (S_ISREG(info.st_mode)) {
            files->insert(path, double(info.st_size));
        }
    }
    return true;
}

} // namespace

ContentVersions::ContentVersions(QString storageRoot, Log log)
    : _root(QDir::cleanPath(QDir(storageRoot).absolutePath())), _log(std::move(log))
{
}

void ContentVersions::log(const QString& message) const
{
    if (_log)
        _log(message);
}

NoFollowFs::Dir ContentVersions::openRoot(QString* error) const
{
    return NoFollowFs::openDir(_root, QString(), true, error);
}

NoFollowFs::Dir ContentVersions::openVersions(bool create, QString* error) const
{
    return NoFollowFs::openDir(_root, VERSIONS_FOLDER, create, error);
}

QString ContentVersions::pathOf(const QString& name) const
{
    return _root + QLatin1Char('/') + VERSIONS_FOLDER + QLatin1Char('/') + name;
}

QString ContentVersions::linkedVersion(const NoFollowFs::Dir& dir, const QString& link,
                                       const QString& prefix) const
{
    char target[PATH_MAX] = {};
    const ssize_t length = ::readlinkat(dir.fd(), encoded(link).constData(), target, sizeof target - 1);
    if (length <= 0)
        return {};
    const QString text = QFile::decodeName(QByteArray(target, int(length)));
    if (!text.startsWith(prefix))
        return {};
    const QString name = text.mid(prefix.size());
    QString error;
    const NoFollowFs::Dir versions = NoFollowFs::openDir(_root, VERSIONS_FOLDER, false, &error);
    return isPlainName(name) && versions.isOpen() && kindAt(versions.fd(), name) == S_IFDIR ? name
                                                                                            : QString();
}

QString ContentVersions::current() const
{
    QString error;
    const NoFollowFs::Dir root = NoFollowFs::openDir(_root, QString(), false, &error);
    return root.isOpen()
               ? linkedVersion(root, AssetPathManager::ASSETS_FOLDER, VERSIONS_FOLDER + QLatin1Char('/'))
               : QString();
}

QString ContentVersions::previous() const
{
    QString error;
    const NoFollowFs::Dir versions = openVersions(false, &error);
    const QString name = versions.isOpen() ? linkedVersion(versions, PREVIOUS_LINK, QString()) : QString();
    return name == current() ? QString() : name;
}

bool ContentVersions::adoptOldLayout(QString* error)
{
    const NoFollowFs::Dir root = openRoot(error);
    if (!root.isOpen())
        return false;
    const QByteArray assets = encoded(AssetPathManager::ASSETS_FOLDER);
    // A move stopped between its two renames: the folder moved in, its link goes in place.
    if (kindAt(root.fd(), AssetPathManager::ASSETS_FOLDER) == 0 &&
        !linkedVersion(root, ADOPTED_LINK, VERSIONS_FOLDER + QLatin1Char('/')).isEmpty())
        ::renameat(root.fd(), encoded(ADOPTED_LINK).constData(), root.fd(), assets.constData());
    // An earlier build's move without the exchange stopped between its two renames: the
    // folder goes back.
    if (kindAt(root.fd(), AssetPathManager::ASSETS_FOLDER) == 0 && kindAt(root.fd(), OLD_FOLDER) == S_IFDIR)
        ::renameat(root.fd(), encoded(OLD_FOLDER).constData(), root.fd(), assets.constData());
    return kindAt(root.fd(), AssetPathManager::ASSETS_FOLDER) != S_IFDIR || migrate(root, error);
}

bool ContentVersions::prepare(QString* error)
{
    if (!adoptOldLayout(error))
        return false;
    const NoFollowFs::Dir root = openRoot(error);
    if (!root.isOpen())
        return false;
    const mode_t kind = kindAt(root.fd(), AssetPathManager::ASSETS_FOLDER);
    if (kind == S_IFLNK && current().isEmpty()) {
        // Not a link this app made: nothing installed is behind it.
        NoFollowFs::removePlantedLink(root, AssetPathManager::ASSETS_FOLDER,
                                      _root + QLatin1Char('/') + AssetPathManager::ASSETS_FOLDER);
    }
    QString ignored;
    NoFollowFs::removeAt(root, NEXT_LINK, &ignored);
    NoFollowFs::removeAt(root, ADOPTED_LINK, &ignored);
    NoFollowFs::removeAt(root, OLD_FOLDER, &ignored);
    if (!NoFollowFs::remove(_root, STAGING_FOLDER, &ignored))
        log(ignored);
    if (kindAt(root.fd(), VERSIONS_FOLDER) == S_IFLNK)
        NoFollowFs::removePlantedLink(root, VERSIONS_FOLDER, _root + QLatin1Char('/') + VERSIONS_FOLDER);
    NoFollowFs::removeLeftOvers(root, _root);
    const NoFollowFs::Dir versions = openVersions(false, &ignored);
    if (!versions.isOpen())
        return true;
    removeOthers(versions);
    // A stamp's write stopped half-way leaves its temporary file at a version's top.
    for (const QString& name : {current(), previous()}) {
        if (name.isEmpty())
            continue;
        const NoFollowFs::Dir version = NoFollowFs::openChild(versions, name, false, pathOf(name), &ignored);
        if (version.isOpen())
            NoFollowFs::removeLeftOvers(version, pathOf(name));
    }
    return true;
}

// The old layout's folder becomes the first version where it lies: tidied, stamped, moved
// into the versions by one rename, and a link made for it beforehand is renamed into its
// place. No file is copied or linked, so nothing needs flushing but the two folders. A kill
// before the folder's rename leaves the old folder (its link is removed at the next start,
// which moves it again); after it, the version and its link, which the next start puts in
// place (adoptOldLayout).
bool ContentVersions::migrate(const NoFollowFs::Dir& root, QString* error)
{
    const QString name = newVersionName();
    const QString shown = _root + QLatin1Char('/') + AssetPathManager::ASSETS_FOLDER;
    const NoFollowFs::Dir versions = openVersions(true, error);
    if (!versions.isOpen())
        return false;
    {
        const NoFollowFs::Dir source =
            NoFollowFs::openChild(root, AssetPathManager::ASSETS_FOLDER, false, shown, error);
        if (!source.isOpen() || !tidyTree(source, shown, error))
            return false;
        stampAdopted(source);
    }
    QString ignored;
    NoFollowFs::removeAt(root, ADOPTED_LINK, &ignored);
    const QByteArray assets = encoded(AssetPathManager::ASSETS_FOLDER);
    const QByteArray link = encoded(ADOPTED_LINK);
    if (::symlinkat(encoded(VERSIONS_FOLDER + QLatin1Char('/') + name).constData(), root.fd(),
                    link.constData()) != 0) {
        *error = QStringLiteral("the link for the content folder cannot be made: %1").arg(systemError());
        return false;
    }
    NoFollowFs::syncDir(root);
    if (::renameat(root.fd(), assets.constData(), versions.fd(), encoded(name).constData()) != 0) {
        *error = QStringLiteral("the content folder cannot be moved into %1: %2")
                     .arg(VERSIONS_FOLDER, systemError());
        NoFollowFs::removeAt(root, ADOPTED_LINK, &ignored);
        return false;
    }
    NoFollowFs::syncDir(versions);
    if (::renameat(root.fd(), link.constData(), root.fd(), assets.constData()) != 0) {
        *error =
            QStringLiteral("the content folder was moved into %1/%2, but its link cannot take its place: %3")
                .arg(VERSIONS_FOLDER, name, systemError());
        return false;
    }
    NoFollowFs::syncDir(root);
    log(QStringLiteral("moved the content folder into %1/%2").arg(VERSIONS_FOLDER, name));
    return true;
}

// Content of an earlier build has no stamp: the version record it kept beside it says what
// it is, so that a fall-back to it restores an honest record.
void ContentVersions::stampAdopted(const NoFollowFs::Dir& folder)
{
    if (kindAt(folder.fd(), STAMP_FILE) != 0)
        return;
    QString why;
    const QByteArray record = Storage::readFile(InstalledContent::recordPath(), &why, Storage::RECORD_LIMIT);
    const QJsonValue version = QJsonDocument::fromJson(record).object().value(QLatin1String("version"));
    if (!version.isDouble()) {
        log(QStringLiteral("the adopted content has no version record to stamp it with (%1)")
                .arg(why.isEmpty() ? QStringLiteral("the record holds no version") : why));
        return;
    }
    if (!NoFollowFs::writeFileAt(folder, STAMP_FILE, record, &why))
        return log(QStringLiteral("the version stamp of the adopted content cannot be written: %1").arg(why));
    log(QStringLiteral("stamped the adopted content with version %1 from its version record")
            .arg(version.toInt()));
}

bool ContentVersions::stamp(const QString& name, const QByteArray& record, QString* error)
{
    const NoFollowFs::Dir versions = openVersions(false, error);
    const NoFollowFs::Dir folder = versions.isOpen()
                                       ? NoFollowFs::openChild(versions, name, false, pathOf(name), error)
                                       : NoFollowFs::Dir();
    QString why;
    if (folder.isOpen() && NoFollowFs::writeFileAt(folder, STAMP_FILE, record, &why))
        return true;
    if (!why.isEmpty())
        *error = QStringLiteral("the version stamp of %1 cannot be written: %2").arg(pathOf(name), why);
    return false;
}

int ContentVersions::stampedVersion(const QString& name) const
{
    if (!isPlainName(name))
        return -1;
    const QByteArray stamp =
        Storage::readFile(QDir(pathOf(name)).filePath(STAMP_FILE), nullptr, Storage::RECORD_LIMIT);
    const QJsonValue version = QJsonDocument::fromJson(stamp).object().value(QLatin1String("version"));
    return version.isDouble() && version.toDouble() >= 0 ? version.toInt() : -1;
}

QString ContentVersions::layOutNext(QString* error)
{
    const NoFollowFs::Dir versions = openVersions(true, error);
    if (!versions.isOpen())
        return {};
    const QString name = newVersionName();
    const NoFollowFs::Dir target = NoFollowFs::openChild(versions, name, true, pathOf(name), error);
    if (!target.isOpen())
        return {};
    if (const QString now = current(); !now.isEmpty()) {
        const NoFollowFs::Dir source = NoFollowFs::openChild(versions, now, false, pathOf(now), error);
        if (!source.isOpen() || !linkTree(source, target, pathOf(now), error, STAMP_FILE)) {
            discard(name);
            return {};
        }
    }
    return name;
}

bool ContentVersions::pointLink(const NoFollowFs::Dir& dir, const QString& link, const QString& target,
                                QString* error)
{
    const QString next = link == PREVIOUS_LINK ? NEXT_PREVIOUS : NEXT_LINK;
    QString ignored;
    NoFollowFs::removeAt(dir, next, &ignored);
    if (::symlinkat(encoded(target).constData(), dir.fd(), encoded(next).constData()) != 0 ||
        ::renameat(dir.fd(), encoded(next).constData(), dir.fd(), encoded(link).constData()) != 0) {
        *error = QStringLiteral("%1 cannot point to %2: %3").arg(link, target, systemError());
        return false;
    }
    NoFollowFs::syncDir(dir);
    return true;
}

bool ContentVersions::makeCurrent(const QString& name, QString* error)
{
    const NoFollowFs::Dir root = openRoot(error);
    const NoFollowFs::Dir versions = openVersions(false, error);
    if (!root.isOpen() || !versions.isOpen())
        return false;
    // A second copy of the version now current is no version to fall back on.
    const QString old = current();
    const bool sameVersion = stampedVersion(old) >= 0 && stampedVersion(old) == stampedVersion(name);
    if (sameVersion)
        log(QStringLiteral("content version %1 is installed again; the previous version stays")
                .arg(stampedVersion(name)));
    if (!old.isEmpty() && !sameVersion && !pointLink(versions, PREVIOUS_LINK, old, error))
        return false;
    if (!pointLink(root, AssetPathManager::ASSETS_FOLDER, VERSIONS_FOLDER + QLatin1Char('/') + name, error))
        return false;
    log(QStringLiteral("content version folder %1 is current").arg(name));
    // A version kept aside from before this one would take the device back at the next start.
    if (const QString aside = stagedName(); !aside.isEmpty() && aside != name) {
        log(QStringLiteral("the content version kept aside in %1 goes: a later update is current")
                .arg(aside));
        dropStaged();
    }
    removeOthers(versions);
    return true;
}

QString ContentVersions::rollBack(QString* error)
{
    const QString back = previous();
    if (back.isEmpty()) {
        *error = QStringLiteral("there is no previous content version to go back to");
        return {};
    }
    const QString bad = current();
    const NoFollowFs::Dir root = openRoot(error);
    const NoFollowFs::Dir versions = openVersions(false, error);
    if (!root.isOpen() || !versions.isOpen() ||
        !pointLink(root, AssetPathManager::ASSETS_FOLDER, VERSIONS_FOLDER + QLatin1Char('/') + back, error))
        return {};
    QString ignored;
    NoFollowFs::removeAt(versions, PREVIOUS_LINK, &ignored);
    if (!bad.isEmpty() && !NoFollowFs::removeAt(versions, bad, &ignored))
        log(ignored);
    log(QStringLiteral("went back to the content version folder %1 from %2").arg(back, bad));
    return back;
}

void ContentVersions::discard(const QString& name)
{
    QString error;
    if (!isPlainName(name) || name == current() || name == previous() || name == stagedName())
        return;
    if (!NoFollowFs::remove(_root, VERSIONS_FOLDER + QLatin1Char('/') + name, &error))
        log(error);
}

void ContentVersions::removeOthers(const NoFollowFs::Dir& versions)
{
    const QString keepCurrent = current();
    const QString keepPrevious = previous();
    const QString keepStaged = stagedName();
    for (const QString& name : entriesOf(versions.fd())) {
        const mode_t kind = kindAt(versions.fd(), name);
        if (name == keepCurrent || name == keepPrevious ||
            (name == PREVIOUS_LINK && !keepPrevious.isEmpty()) ||
            (name == keepStaged && !keepStaged.isEmpty()) || (name == STAGED_RECORD && kind == S_IFREG))
            continue;
        QString error;
        if (kind == S_IFLNK && name != PREVIOUS_LINK && name != NEXT_PREVIOUS)
            NoFollowFs::removePlantedLink(versions, name, pathOf(name));
        else if (!NoFollowFs::removeAt(versions, name, &error))
            log(error);
        else if (kind == S_IFDIR)
            log(QStringLiteral("removed the old content version folder %1").arg(name));
    }
}

QString ContentVersions::stagedName() const
{
    const QByteArray record = Storage::readFile(pathOf(STAGED_RECORD), nullptr, STAGED_RECORD_LIMIT);
    const QString name = QJsonDocument::fromJson(record).object().value(QLatin1String("folder")).toString();
    return isPlainName(name) ? name : QString();
}

bool ContentVersions::keepAside(const QString& name, QString* error)
{
    const NoFollowFs::Dir versions = openVersions(false, error);
    if (!versions.isOpen())
        return false;
    if (!isPlainName(name) || kindAt(versions.fd(), name) != S_IFDIR) {
        *error = QStringLiteral("there is no version folder %1 to keep aside").arg(pathOf(name));
        return false;
    }
    const NoFollowFs::Dir folder = NoFollowFs::openChild(versions, name, false, pathOf(name), error);
    QJsonObject files;
    if (!folder.isOpen() || !listFiles(folder, QString(), pathOf(name), &files, error))
        return false;
    const QString earlier = stagedName();
    const int version = stampedVersion(name);
    const QJsonObject record{{QStringLiteral("folder"), name},
                             {QStringLiteral("version"), version},
                             {QStringLiteral("files"), files}};
    QString why;
    if (!NoFollowFs::writeFileAt(versions, STAGED_RECORD,
                                 QJsonDocument(record).toJson(QJsonDocument::Compact), &why)) {
        *error = QStringLiteral("the record %1 cannot be written: %2").arg(pathOf(STAGED_RECORD), why);
        return false;
    }
    NoFollowFs::syncDir(versions);
    if (earlier != name)
        discard(earlier);
    log(QStringLiteral("content version %1 is kept aside in %2 for the next start").arg(version).arg(name));
    return true;
}

QString ContentVersions::staged(QString* why) const
{
    const QString path = pathOf(STAGED_RECORD);
    if (!Storage::exists(path))
        return {};
    QString error;
    const QByteArray data = Storage::readFile(path, &error, STAGED_RECORD_LIMIT);
    const QJsonObject record = QJsonDocument::fromJson(data).object();
    const QString name = record.value(QLatin1String("folder")).toString();
    const QJsonValue version = record.value(QLatin1String("version"));
    const QJsonValue files = record.value(QLatin1String("files"));
    QString wrong;
    const NoFollowFs::Dir versions = openVersions(false, &error);
    if (data.isNull())
        wrong = QStringLiteral("its record %1 cannot be read (%2)").arg(path, error);
    else if (!isPlainName(name) || !version.isDouble() || version.toInt() < 0 || !files.isObject() ||
             files.toObject().isEmpty())
        wrong = QStringLiteral("its record %1 is incomplete").arg(path);
    else if (!versions.isOpen() || kindAt(versions.fd(), name) != S_IFDIR)
        wrong = QStringLiteral("its folder %1 is missing").arg(pathOf(name));
    else if (stampedVersion(name) != version.toInt())
        wrong = QStringLiteral("its stamp does not say version %1").arg(version.toInt());
    else
        wrong = stagedMismatch(name, files.toObject());
    if (wrong.isEmpty())
        return name;
    *why = wrong;
    return {};
}

QString ContentVersions::stagedMismatch(const QString& name, const QJsonObject& files) const
{
    QString error;
    const NoFollowFs::Dir versions = openVersions(false, &error);
    const NoFollowFs::Dir folder = versions.isOpen()
                                       ? NoFollowFs::openChild(versions, name, false, pathOf(name), &error)
                                       : NoFollowFs::Dir();
    if (!folder.isOpen())
        return QStringLiteral("its folder %1 cannot be opened: %2").arg(pathOf(name), error);
    // Walked as the record was made, without following a link: what a link reaches is no part of it.
    QJsonObject found;
    if (!listFiles(folder, QString(), pathOf(name), &found, &error))
        return error;
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString shown = pathOf(name) + QLatin1Char('/') + it.key();
        if (!found.contains(it.key()))
            return QStringLiteral("its file %1 is missing").arg(shown);
        if (found.value(it.key()).toDouble() != it.value().toDouble())
            return QStringLiteral("its file %1 is %2 bytes long, not %3")
                .arg(shown)
                .arg(qint64(found.value(it.key()).toDouble()))
                .arg(qint64(it.value().toDouble()));
    }
    return {};
}

void ContentVersions::dropStaged()
{
    const QString name = stagedName();
    QString error;
    const NoFollowFs::Dir versions = openVersions(false, &error);
    if (!versions.isOpen())
        return;
    if (!NoFollowFs::removeAt(versions, STAGED_RECORD, &error))
        log(error);
    NoFollowFs::syncDir(versions);
    discard(name);
}
