#pragma once

#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

/// A loopback server that accepts connections and never answers, for timeouts.
class SilentServer : public QObject {
    Q_OBJECT
public:
    explicit SilentServer(QObject* parent = nullptr);
    QUrl url(const QString& path = QStringLiteral("/")) const;
    int connections() const { return _connections; }

private:
    QTcpServer _server;
    QList<QTcpSocket*> _sockets;
    int _connections = 0;
};
