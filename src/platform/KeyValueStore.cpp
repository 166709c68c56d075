#include "platform/KeyValueStore.h"

#include "platform/NoFollowFs.h"
#include "platform/Storage.h"

#include <QFileInfo>

#include <QSettings>

KeyValueStore::KeyValueStore(const QString& name) : _file(Storage::privatePath(name + QStringLiteral(".ini")))
{
}

QVariant KeyValueStore::value(const QString& key, const QVariant& fallback) const
{
    return QSettings(_file, QSettings::IniFormat).value(key, fallback);
}

bool KeyValueStore::setValue(const QString& key, const QVariant& value)
{
    // The atomic save writes through a link to its target: one planted in the file's place
    // goes first (the private folder holds no link of the app's own).
    QString error;
    if (QFileInfo(_file).isSymLink() &&
        (!NoFollowFs::remove(QFileInfo(_file).absolutePath(), QFileInfo(_file).fileName(), &error) ||
         QFileInfo(_file).isSymLink()))
        return false;
    QSettings settings(_file, QSettings::IniFormat);
    // Never fall back to writing the file in place, which a crash could leave half done.
    settings.setAtomicSyncRequired(true);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool KeyValueStore::contains(const QString& key) const
{
    return QSettings(_file, QSettings::IniFormat).contains(key);
}
