#pragma once

#include <QByteArray>
#include <QHash>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QUrl>

/// A content server over loopback for tests: files held in memory, served by name by
/// QHttpServer, with a count of the requests per file. publish() adds a content version
/// and rewrites the manifest "manifest.json".
class ContentServer : public QObject {
    Q_OBJECT
public:
    static inline const QString MANIFEST = QStringLiteral("manifest.json");

    ContentServer();

    void put(const QString& name, const QByteArray& body);
    /// From now on `name` answers with this HTTP status and no body.
    void failWith(const QString& name, int status);
    QUrl url(const QString& name) const;
    QUrl manifestUrl() const { return url(MANIFEST); }
    int requests(const QString& name) const { return _requests.value(name); }

    /// Adds version `version` with its archive (as "cirra_assets_v<version>.zip") to the
    /// manifest, with the archive's true size and SHA-256 unless `entry` says otherwise.
    void publish(int version, const QByteArray& archive, const QJsonObject& entry = {});
    QString archiveName(int version) const;
    /// The manifest's top-level fields besides "versions".
    QJsonObject manifestFields{{QStringLiteral("environment"), QStringLiteral("test")},
                               {QStringLiteral("latestAppVersion"), QStringLiteral("9.9.9")}};
    void writeManifest();

private:
    QHttpServer _server;
    quint16 _port = 0;
    QHash<QString, QByteArray> _files;
    QHash<QString, int> _failures;
    QHash<QString, int> _requests;
    QJsonArray _versions;
};
