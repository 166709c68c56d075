#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

/// One name table of the tracking configuration: key → the name that is reported. A few
/// keys hold a list of names instead ("channels", "shows", "custom_tv_feature_names"),
/// of which a screen reports the n-th.
class TrackNameTable {
public:
    TrackNameTable() = default;
    explicit TrackNameTable(const QJsonObject& names);

    /// The name for the key; a null text when the key is missing or holds a list (the tag
    /// then carries no name in that place).
    QString operator[](QAnyStringView key) const { return _names.value(key.toString()); }
    /// The n-th name (from 0) of a list-valued key; a null text when the key holds no list,
    /// n is out of range or that entry is not text.
    QString at(QAnyStringView key, qsizetype n) const;
    bool contains(QAnyStringView key) const
    {
        return _names.contains(key.toString()) || _lists.contains(key.toString());
    }
    int size() const { return static_cast<int>(_names.size() + _lists.size()); }
    /// Element `index` of the list of names under the key; a null text when the key holds
    /// no list or the list is shorter.
    QString item(QAnyStringView key, qsizetype index) const
    {
        const QStringList list = _lists.value(key.toString());
        return index >= 0 && index < list.size() ? list.at(index) : QString();
    }

private:
    QHash<QString, QString> _names;
    QHash<QString, QStringList> _lists;
};
