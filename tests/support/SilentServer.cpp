/*
 * Accepts connections and discards whatever arrives, so clients wait until they give up.
 */
#include "SilentServer.h"

#include <QTcpSocket>

SilentServer::SilentServer(QObject* parent) : QObject(parent)
{
    _server.listen(QHostAddress::LocalHost);
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            // Counts accepted connections, not requests; a client that reconnects after a timeout
            // raises it again.
            ++_connections;
            connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
            _sockets.append(socket);
        }
    });
}

QUrl SilentServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_server.serverPort()).arg(path));
}
