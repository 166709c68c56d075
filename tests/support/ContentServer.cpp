/*
 * Serves named byte arrays over loopback HTTP, with failures and request counts kept in tables
 * keyed by the same name. Publishing stores an archive, appends its record to the version list and
 * then rewrites the manifest from that list, so both are fetched through the one route.
 */
#include "support/ContentServer.h"

#include <QCryptographicHash>
#include <QJsonDocument>

ContentServer::ContentServer()
{
    _server.route(QStringLiteral("/<arg>"), [this](const QString& name) {
        // Counted before the lookups, so requests answered with a failure or 404 are included.
        ++_requests[name];
        // A set failure wins over a stored file of the same name.
        if (_failures.contains(name))
            return QHttpServerResponse(QHttpServerResponse::StatusCode(_failures.value(name)));
        if (!_files.contains(name))
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        return QHttpServerResponse(QByteArrayLiteral("application/octet-stream"), _files.value(name));
    });
    _port = _server.listen(QHostAddress::LocalHost);
    Q_ASSERT(_port != 0);
}

void ContentServer::put(const QString& name, const QByteArray& body)
{
    // Storing a file ends its failure; since publish() rewrites the manifest through here, a
    // manifest failure must be set after publishing.
    _failures.remove(name);
    _files.insert(name, body);
}

void ContentServer::failWith(const QString& name, int status)
{
    _failures.insert(name, status);
}

QUrl ContentServer::url(const QString& name) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(_port).arg(name));
}

QString ContentServer::archiveName(int version) const
{
    return QStringLiteral("cirra_assets_v%1.zip").arg(version);
}

void ContentServer::publish(int version, const QByteArray& archive, const QJsonObject& entry)
{
    put(archiveName(version), archive);
    QJsonObject record{
        {QStringLiteral("version"), version},
        {QStringLiteral("archive"), archiveName(version)},
        {QStringLiteral("size"), archive.size()},
        {QStringLiteral("sha256"),
         QString::fromLatin1(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex())},
        {QStringLiteral("date"), QStringLiteral("2026-12-%1").arg(version, 2, 10, QLatin1Char('0'))},
        {QStringLiteral("description"), QStringLiteral("Version %1").arg(version)},
    };
    // Values in the entry replace the computed ones, so a test can announce a wrong size or
    // checksum.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.value().isUndefined())
            record.remove(it.key());
        else
            record.insert(it.key(), it.value());
    }
    _versions.append(record);
    writeManifest();
}

void ContentServer::writeManifest()
{
    // Works on a copy, so the public fields never gain the version list.
    QJsonObject manifest = manifestFields;
    manifest.insert(QStringLiteral("versions"), _versions);
    put(MANIFEST, QJsonDocument(manifest).toJson());
}
