#include "AnalyticsCollector.h"

#include "FormDecoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <cmath>

namespace {
const QByteArray MATOMO_GREETING = QByteArrayLiteral("This resource is part of Matomo.");
}

AnalyticsCollector::AnalyticsCollector(QObject* parent) : QObject(parent)
{
    _server.route(QStringLiteral("/matomo.php"),
                  [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                      std::optional<QHttpServerResponse> response = handle(request);
                      if (response)
                          response->write(std::move(responder));
                      else
                          responder.socket()->disconnectFromHost();
                  });
}

bool AnalyticsCollector::listen(quint16 port)
{
    // The server returns the port it really got, or 0 on failure, so a port picked by the system
    // is known from here on.
    _port = _server.listen(QHostAddress::LocalHost, port);
    return _port != 0;
}

QUrl AnalyticsCollector::trackingUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/matomo.php").arg(_port));
}

void AnalyticsCollector::failWith(int status, int times)
{
    // The count goes down with each failed request: 2 fails two requests and then accepts again,
    // while a negative count never runs out.
    _failStatus = status;
    _failTimes = times;
}

void AnalyticsCollector::hangUpAtRandom(double share, quint32 seed)
{
    _hangUpShare = share;
    _hangUpDraws.seed(seed);
}

void AnalyticsCollector::hangUpInOutages(double every, double lasting)
{
    _outageEvery = every;
    _outageLasting = lasting;
    _sinceOutagesSet.start();
}

bool AnalyticsCollector::hangsUpNow()
{
    if (_hangUpTimes > 0) {
        --_hangUpTimes;
        return true;
    }
    if (_outageEvery > 0 && std::fmod(_sinceOutagesSet.elapsed() / 1000.0, _outageEvery) < _outageLasting)
        return true;
    return _hangUpShare > 0 && _hangUpDraws.generateDouble() < _hangUpShare;
}

void AnalyticsCollector::setOffline(bool offline)
{
    // Only the listening sockets are closed. Going online again uses the stored port, so an
    // address handed out earlier stays valid, and sockets that already listen are left alone.
    for (QTcpServer* server : _server.servers()) {
        if (offline)
            server->close();
        else if (!server->isListening())
            server->listen(QHostAddress::LocalHost, _port);
    }
}

std::optional<QHttpServerResponse> AnalyticsCollector::handle(const QHttpServerRequest& request)
{
    const QByteArray query = request.url().query(QUrl::FullyEncoded).toUtf8();
    const QByteArray body = request.body();
    if (!query.isEmpty())
        return track({query}, false, QString());
    if (request.method() == QHttpServerRequest::Method::Post && body.trimmed().startsWith('{')) {
        const QJsonObject bulk = QJsonDocument::fromJson(body).object();
        QList<QByteArray> queries;
        for (const QJsonValue& value : bulk.value(QStringLiteral("requests")).toArray()) {
            QByteArray one = value.toString().toUtf8();
            if (one.startsWith('?'))
                one.remove(0, 1);
            queries.append(one);
        }
        if (queries.isEmpty())
            return QHttpServerResponse(QByteArrayLiteral("no requests in the bulk body"),
                                       QHttpServerResponse::StatusCode::BadRequest);
        return track(queries, true, bulk.value(QStringLiteral("token_auth")).toString());
    }
    if (request.method() == QHttpServerRequest::Method::Post && !body.isEmpty())
        return track({body}, false, QString());
    ++_probes;
    return QHttpServerResponse(QByteArrayLiteral("text/plain"), MATOMO_GREETING);
}

bool AnalyticsCollector::isValidHit(const Params& hit)
{
    return !hit.value(QStringLiteral("idsite")).isEmpty() &&
           hit.value(QStringLiteral("rec")) == QLatin1String("1");
}

std::optional<QHttpServerResponse> AnalyticsCollector::track(const QList<QByteArray>& queries, bool bulk,
                                                             const QString& token)
{
    Request request;
    request.bulk = bulk;
    request.tokenAuth = token;
    for (const QByteArray& query : queries) {
        Params hit;
        for (const auto& [key, value] : FormDecoder::decode(query))
            hit.insert(key, value);
        request.hits.append(hit);
    }
    if (_failTimes != 0) {
        if (_failTimes > 0)
            --_failTimes;
        request.status = _failStatus;
        _requests.append(request);
        emit requestHandled();
        return QHttpServerResponse(QByteArrayLiteral("collector told to fail"),
                                   static_cast<QHttpServerResponse::StatusCode>(_failStatus));
    }
    int invalid = 0;
    for (const Params& hit : request.hits) {
        const QString id = hit.value(QStringLiteral("tag_id"));
        if (!isValidHit(hit))
            ++invalid;
        else if (!id.isEmpty() && _seenIds.contains(id))
            ++_duplicates;
        else
            _hits.append(hit);
        if (!id.isEmpty())
            _seenIds.insert(id);
    }
    if (hangsUpNow()) {
        ++_hungUp;
        request.status = 0;
        _requests.append(request);
        emit requestHandled();
        return std::nullopt;
    }
    if (_loseTimes > 0) {
        --_loseTimes;
        request.status = 502;
        _requests.append(request);
        emit requestHandled();
        return QHttpServerResponse(QHttpServerResponse::StatusCode::BadGateway);
    }
    request.status = bulk ? 200 : 204;
    _requests.append(request);
    emit requestHandled();
    if (!bulk)
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NoContent);
    return QHttpServerResponse(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                           {QStringLiteral("tracked"), request.hits.size() - invalid},
                                           {QStringLiteral("invalid"), invalid}});
}
