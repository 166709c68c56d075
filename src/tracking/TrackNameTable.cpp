#include "tracking/TrackNameTable.h"

#include <QJsonArray>
#include <QVariant>

TrackNameTable::TrackNameTable(const QJsonObject& names)
{
    for (auto it = names.begin(); it != names.end(); ++it) {
        _names.insert(it.key(), it.value().toString());
        if (it.value().isArray())
            _lists.insert(it.key(), it.value().toVariant().toStringList());
    }
}
