#pragma once

#include <QString>
#include <QVariant>

/// A small persistent key-value store kept in the private folder, one file per store name.
class KeyValueStore {
public:
    explicit KeyValueStore(const QString& name);

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    void setValue(const QString& key, const QVariant& value);
    bool contains(const QString& key) const;
    QString fileName() const { return _file; }

private:
    QString _file;
};
