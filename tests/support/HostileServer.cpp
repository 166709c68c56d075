#include "support/HostileServer.h"

#include <QTcpSocket>

namespace {
constexpr qint64 CHUNK = 64 * 1024;
}

HostileServer::HostileServer(Mode mode, qint64 announced, qint64 cap, QObject* parent)
    : QObject(parent), _mode(mode), _announced(announced), _cap(cap)
{
    _server.listen(QHostAddress::LocalHost);
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            ++_connections;
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // The request's headers end with an empty line; its content does not matter.
                if (socket->readAll().contains("\r\n\r\n") && !_answering.contains(socket))
                    answer(socket);
            });
            connect(socket, &QTcpSocket::disconnected, socket,
                    [this, socket] { _answering.removeAll(socket); });
        }
    });
}

HostileServer::~HostileServer()
{
    // The sockets go first, silently: their handlers use members that are about to go.
    for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        delete socket;
    }
}

QUrl HostileServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_server.serverPort()).arg(path));
}

void HostileServer::answer(QTcpSocket* socket)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
    if (_announced >= 0)
        head += "Content-Length: " + QByteArray::number(_announced) + "\r\n";
    else
        head += "Connection: close\r\n";
    socket->write(head + "\r\n");
    _answering.append(socket);
    if (_mode == Mode::Endless) {
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { feed(socket); });
        feed(socket);
    }
}

void HostileServer::feed(QTcpSocket* socket)
{
    // Only as much as the client takes: the kernel's buffers hold the rest back.
    while (_sent < _cap && socket->bytesToWrite() < 4 * CHUNK) {
        socket->write(QByteArray(CHUNK, 'z'));
        _sent += CHUNK;
    }
}

void HostileServer::drip(int bytes)
{
    for (QTcpSocket* socket : std::as_const(_answering)) {
        const QByteArray part = _body.isEmpty() ? QByteArray(bytes, 'd') : _body.mid(_sent, bytes);
        socket->write(part);
        socket->flush();
        _sent += part.size();
    }
}
