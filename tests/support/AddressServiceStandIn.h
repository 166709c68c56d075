#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <utility>

/// A loopback stand-in for the address-validation service: answers every POST to
/// "/validate" with the reply set last and keeps what each request carried.
class AddressServiceStandIn : public QObject {
    Q_OBJECT
public:
    using Fields = QList<std::pair<QString, QString>>;
    struct Request {
        QString query;
        QByteArray contentType;
        Fields fields;
    };

    explicit AddressServiceStandIn(QObject* parent = nullptr);
    QUrl url() const;
    void setReply(const QByteArray& body, int status = 200);
    /// The next request is answered with a 302 redirect to `to` (and kept like any other).
    void redirectNextTo(const QUrl& to) { _redirect = to; }
    const QList<Request>& requests() const { return _requests; }
    /// The value of `name` in the last request; empty when none came.
    QString lastField(const QString& name) const;

private:
    QHttpServer _server;
    quint16 _port = 0;
    QByteArray _body;
    int _status = 200;
    QUrl _redirect;
    QList<Request> _requests;
};
