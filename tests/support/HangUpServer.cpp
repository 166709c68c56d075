#include "support/HangUpServer.h"

#include <QTcpSocket>

HangUpServer::HangUpServer(QObject* parent) : QObject(parent)
{
    _server.listen(QHostAddress::LocalHost);
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            ++_connections;
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                _pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QUrl HangUpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_server.serverPort()).arg(path));
}

void HangUpServer::read(QTcpSocket* socket)
{
    QByteArray& data = _pending[socket];
    data += socket->readAll();
    const qsizetype headersEnd = data.indexOf("\r\n\r\n");
    if (headersEnd < 0)
        return;
    qint64 length = 0;
    for (const QByteArray& line : data.left(headersEnd).split('\n'))
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(int(sizeof("content-length:")) - 1).trimmed().toLongLong();
    if (data.size() - headersEnd - 4 < length)
        return;
    ++_requests;
    ++_bodies[data.mid(headersEnd + 4, length)];
    _pending.remove(socket);
    socket->disconnectFromHost();
    emit requestTaken();
}
