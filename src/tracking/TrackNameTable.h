#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

/// One name table of the tracking configuration: key → the name that is reported.
class TrackNameTable {
public:
    TrackNameTable() = default;
    explicit TrackNameTable(const QJsonObject& names);

    /// The name for the key; a null text when the key is missing (the tag then carries no
    /// name in that place).
    QString operator[](QAnyStringView key) const { return _names.value(key.toString()); }
    bool contains(QAnyStringView key) const { return _names.contains(key.toString()); }
    /// Element `index` of the list of names under the key; a null text when the key holds
    /// no list or the list is shorter.
    QString item(QAnyStringView key, qsizetype index) const
    {
        const QStringList list = _lists.value(key.toString());
        return index >= 0 && index < list.size() ? list.at(index) : QString();
    }
    int size() const { return static_cast<int>(_names.size()); }

private:
    QHash<QString, QString> _names;
    QHash<QString, QStringList> _lists;
};
