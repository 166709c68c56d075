#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// Builds a ZIP archive in memory with QuaZip, entries in the order they are added and
/// names stored exactly as given (so tests can make hostile ones).
class ZipBuilder {
public:
    ZipBuilder& file(const QString& name, const QByteArray& data);
    /// A folder entry; the name should end in "/".
    ZipBuilder& folder(const QString& name);
    /// A symbolic link entry pointing at `target`.
    ZipBuilder& link(const QString& name, const QString& target);

    QByteArray build() const;
    /// The entry names of an archive, in order.
    static QStringList names(const QByteArray& archive);

private:
    struct Entry {
        QString name;
        QByteArray data;
        quint32 externalAttr = 0;
    };
    QList<Entry> _entries;
};
