#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

/// A loopback HTTP server that misbehaves on purpose, to show the app's limits hold:
/// - Endless: a 200 answer that never ends (sent as fast as the client takes it, with
///   `announced` as its Content-Length when that is not negative), bounded at `cap` bytes
///   so a test that goes wrong still ends;
/// - Drip: a 200 answer of `announced` bytes, of which one more goes out each time the
///   test calls drip().
class HostileServer : public QObject {
    Q_OBJECT
public:
    enum class Mode { Endless, Drip };

    explicit HostileServer(Mode mode, qint64 announced = -1, qint64 cap = qint64(256) << 20,
                           QObject* parent = nullptr);
    ~HostileServer() override;
    QUrl url(const QString& path = QStringLiteral("/answer")) const;
    /// Drip: the answer is `body` (its bytes in order, on one connection) rather than filler.
    void setBody(QByteArray body) { _body = std::move(body); }
    /// Sends `bytes` more bytes of the answer on every open connection (Drip).
    void drip(int bytes = 1);
    /// Bytes of answer bodies sent so far, over all connections.
    qint64 sent() const { return _sent; }
    int connections() const { return _connections; }
    /// Connections whose answer is under way (the client has not hung up).
    int answering() const { return int(_answering.size()); }

private:
    void answer(QTcpSocket* socket);
    void feed(QTcpSocket* socket);

    QTcpServer _server;
    Mode _mode;
    qint64 _announced;
    qint64 _cap;
    QByteArray _body;
    qint64 _sent = 0;
    int _connections = 0;
    QList<QTcpSocket*> _answering;
};
