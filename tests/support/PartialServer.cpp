/*
 * Answers each request with a truncated response, then closes or keeps the connection as the
 * chosen ending says.
 */
#include "support/PartialServer.h"

#include <QTcpSocket>

PartialServer::PartialServer(QByteArray body, qint64 sent, Ending ending, QObject* parent)
    : QObject(parent), _body(std::move(body)), _sent(sent), _ending(ending)
{
    // No port is given, so the system picks a free one, which url() reads back.
    _server.listen(QHostAddress::LocalHost);
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // The request's headers end with an empty line; its content does not matter.
                if (socket->readAll().contains("\r\n\r\n"))
                    answer(socket);
            });
        }
    });
}

QUrl PartialServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_server.serverPort()).arg(path));
}

void PartialServer::answer(QTcpSocket* socket)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: " +
                  QByteArray::number(_body.size()) + "\r\n\r\n");
    // With a body of 1000 bytes and 400 to send, the client is left waiting for 600.
    socket->write(_body.left(_sent));
    socket->flush();
    // disconnectFromHost() closes only after pending data is written, so the partial body still
    // goes out.
    if (_ending == Ending::Close)
        socket->disconnectFromHost();
    else
        _held.append(socket);
}
