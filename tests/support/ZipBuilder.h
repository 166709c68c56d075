#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// Builds a ZIP archive in memory with QuaZip, entries in the order they are added and
/// names stored exactly as given (so tests can make hostile ones).
class ZipBuilder {
public:
    ZipBuilder& file(const QString& name, const QByteArray& data);
    /// A file entry kept as it is, not deflated.
    ZipBuilder& stored(const QString& name, const QByteArray& data);
    /// A folder entry; the name should end in "/".
    ZipBuilder& folder(const QString& name);
    /// A symbolic link entry pointing at `target`.
    ZipBuilder& link(const QString& name, const QString& target);

    QByteArray build() const;
    /// The entry names of an archive, in order.
    static QStringList names(const QByteArray& archive);

    /// What an entry's headers (local and central) may be made to say about it.
    enum class Field { UncompressedSize, Crc };
    /// `archive` with `field` of the entry `name` rewritten as `value` in both headers, the
    /// entry's bytes left alone: a damaged or lying package.
    static QByteArray withField(QByteArray archive, const QString& name, Field field, quint32 value);
    /// The value of `field` the central directory gives for `name`.
    static quint32 field(const QByteArray& archive, const QString& name, Field field);
    /// Where the data of the entry `name` begins in `archive`.
    static qsizetype dataOffset(const QByteArray& archive, const QString& name);

private:
    struct Entry {
        QString name;
        QByteArray data;
        quint32 externalAttr = 0;
        bool deflated = true;
    };
    QList<Entry> _entries;
};
