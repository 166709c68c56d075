#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QJsonObject>
#include <QString>

/// One name table of the tracking configuration: key → the name that is reported.
class TrackNameTable {
public:
    TrackNameTable() = default;
    explicit TrackNameTable(const QJsonObject& names);

    /// The name for the key; a null text when the key is missing (the tag then carries no
    /// name in that place).
    QString operator[](QAnyStringView key) const { return _names.value(key.toString()); }
    bool contains(QAnyStringView key) const { return _names.contains(key.toString()); }
    int size() const { return static_cast<int>(_names.size()); }

private:
    QHash<QString, QString> _names;
};
