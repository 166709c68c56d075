#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <utility>

/// A copy of the built sample content folder (the latest version) for a test to change:
/// a package the content team might hand over, broken or not.
class SamplePackage {
public:
    /// The built sample content: its archives and manifest.
    static QString sampleDir();
    /// The installed latest version of it.
    static QString sampleFolder();

    SamplePackage();

    /// The copy's content folder, or a file below it.
    QString folder(const QString& below = {}) const;
    /// A scratch path beside the copy.
    QString scratch(const QString& name) const { return _dir.filePath(name); }

    QJsonObject document() const;
    /// A text of "global" (an element of its array when `index` is given).
    QString globalValue(const char* key, int index = -1) const;
    /// Rewrites the document with `change` applied.
    void changeDocument(const std::function<void(QJsonObject&)>& change);
    /// Replaces the file (never writing through a link or into the original).
    void writeFile(const QString& below, const QByteArray& bytes);
    /// The package as an archive, every file under cirra_assets/, with `extra` entries
    /// (name, bytes) and `links` (name, target).
    QString archive(const QList<std::pair<QString, QByteArray>>& extra = {},
                    const QList<std::pair<QString, QString>>& links = {});

    static QByteArray fileBytes(const QString& path);

private:
    QTemporaryDir _dir;
};
