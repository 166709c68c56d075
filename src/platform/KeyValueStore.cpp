#include "platform/KeyValueStore.h"

#include "platform/Storage.h"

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
