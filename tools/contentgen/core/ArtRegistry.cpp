/*
 * Keeps one process-wide table from art name to paint function, filled by constructing Entry
 * objects.
 */
#include "core/ArtRegistry.h"

#include <QHash>

#include <stdexcept>

// A function-local static is created on first use, so static Entry objects in other source files
// can register whatever order they are initialised in.
static QHash<QString, Art>& table()
{
    static QHash<QString, Art> arts;
    return arts;
}

ArtRegistry::Entry::Entry(const char* name, Art art)
{
    const QString key = QString::fromLatin1(name);
    if (table().contains(key))
        throw std::logic_error("art registered twice: " + std::string(name));
    table().insert(key, std::move(art));
}

const Art* ArtRegistry::find(const QString& name)
{
    auto it = table().constFind(name);
    return it == table().constEnd() ? nullptr : &it.value();
}

QStringList ArtRegistry::names()
{
    QStringList out = table().keys();
    out.sort();
    return out;
}
