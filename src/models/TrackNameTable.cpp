/*
 * Copies a JSON object into a hash; non-string values become null texts.
 */
#include "models/TrackNameTable.h"

TrackNameTable::TrackNameTable(const QJsonObject& names)
{
    for (auto it = names.begin(); it != names.end(); ++it)
        _names.insert(it.key(), it.value().toString());
}
