#include "models/TrackNameTable.h"

#include <QJsonArray>

TrackNameTable::TrackNameTable(const QJsonObject& names)
{
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (!it.value().isArray()) {
            _names.insert(it.key(), it.value().toString());
            continue;
        }
        QStringList list;
        for (const QJsonValue& name : it.value().toArray())
            list.append(name.toString());
        _lists.insert(it.key(), list);
    }
}

QString TrackNameTable::at(QAnyStringView key, qsizetype n) const
{
    const auto it = _lists.constFind(key.toString());
    if (it == _lists.constEnd() || n < 0 || n >= it->size())
        return {};
    return it->at(n);
}
