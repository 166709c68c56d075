#pragma once

#include <QString>
#include <QVariant>

/// A small persistent key-value store kept in the private folder, one file per store name.
class KeyValueStore {
public:
    explicit KeyValueStore(const QString& name);

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    /// Stores the value; the file is replaced whole (a temporary file and a rename), so a
    /// failed write leaves the previous one. Returns false when it could not be written.
    bool setValue(const QString& key, const QVariant& value);
    bool contains(const QString& key) const;
    QString fileName() const { return _file; }

private:
    QString _file;
};
