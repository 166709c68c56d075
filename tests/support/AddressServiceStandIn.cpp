#include "support/AddressServiceStandIn.h"

#include "support/FormDecoder.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>

AddressServiceStandIn::AddressServiceStandIn(QObject* parent) : QObject(parent)
{
    _server.route(QStringLiteral("/validate"), [this](const QHttpServerRequest& request) {
        _requests.append(
            {request.url().query(), request.value("Content-Type"), FormDecoder::decode(request.body())});
        const QUrl redirect = std::exchange(_redirect, QUrl());
        QHttpServerResponse response(QByteArrayLiteral("text/xml"), redirect.isEmpty() ? _body : QByteArray(),
                                     redirect.isEmpty() ? QHttpServerResponse::StatusCode(_status)
                                                        : QHttpServerResponse::StatusCode::Found);
        if (!redirect.isEmpty())
            response.setHeader(QByteArrayLiteral("Location"), redirect.toEncoded());
        // No kept-alive connection outlives the stand-in: a later server on the same port
        // would otherwise receive a request on a connection it never accepted.
        response.setHeader(QByteArrayLiteral("Connection"), QByteArrayLiteral("close"));
        return response;
    });
    _port = _server.listen(QHostAddress::LocalHost);
}

QUrl AddressServiceStandIn::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/validate").arg(_port));
}

void AddressServiceStandIn::setReply(const QByteArray& body, int status)
{
    _body = body;
    _status = status;
}

QString AddressServiceStandIn::lastField(const QString& name) const
{
    if (_requests.isEmpty())
        return {};
    for (const auto& [key, value] : _requests.last().fields)
        if (key == name)
            return value;
    return {};
}
